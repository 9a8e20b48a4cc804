// The lines of the data files: each record with its manual number, its form list
// and its values, written through the data-file channel of unit NTB so that no
// field is ever too narrow for its value and no file is left half-written.
#pragma once

#include <string>
#include <vector>

#include "input/core/state.hpp"
#include "platform/fields.hpp"

namespace input {

// One record of a data file: its manual number as the messages cite it
// ("Nr.2" ... "Nr.12"), its form list and its values.
struct DataRecord {
    std::string number;
    std::string format;
    fields::Values values;
};

// The empty line of a record: a line holding one blank, read as all zeros.
DataRecord empty_record(const std::string& number);

// True when every value of the record has a form in its field.
bool fits(const DataRecord& record);

// The lines of the record, one or more by form reversion, each value in the
// widest form its field holds. A value that fits no form is an InternalError.
std::vector<std::string> lines(const DataRecord& record);

// Writes the records to NTB. A value that fits no form (checked before any line
// is written) or a failed write is reported, the unfinished file is discarded,
// KRW becomes negative and the result is false.
bool write_records(InputState& s, const std::vector<DataRecord>& records);

// Gives the file being written on NTB its name (the last step of the load
// editors). A failure is reported, KRW becomes negative and the result is false;
// a unit with no unfinished file gives true.
bool complete_data_file(InputState& s);

// The failure block of a new data file that cannot be opened.
void report_open_failure(InputState& s, const std::string& name);

// Record Nr.10: the iteration limits of the target program YJTV, or the empty
// line when no limit of the line is positive.
DataRecord record_10(int YJTV, float DIFW, float DIFZ, float UMAX, float TMAX);

// Control line of an analysis data file (Nr.11).
DataRecord tvn_control_line(int LU, int LI, int LM, int LTO);

// Load line of an analysis data file (Nr.12): MN form for KEH 1, else kN form;
// KLB not 0 (old standard) drops the prestress factor GAP.
DataRecord tvn_load_line(int KLB, int KEH, float AMX, float AMY, float ANK, float XNK, float YNK,
                         int NEX, float GAP);

// Control line of a buckling data file (Nr.11).
DataRecord dvk_control_line(int LZA, int LI, int LM);

// Load line of a buckling data file (Nr.12): U0 up to 1 a length, above 1 the
// divisor of the beam length; MN form for KEH 1; KLB not 0 drops SFLP.
DataRecord dvk_load_line(int KLB, int KEH, float TLVH, float BMG2, float BMP, float U0, float T0,
                         float SFLG, float SFLQ, float SFLP);

}  // namespace input
