// Data-file records: their lines, their writing on NTB and the failure blocks.
#include "input/core/data_records.hpp"

#include <cstdlib>

#include "analysis/core/scroll.hpp"
#include "input/core/dialogue.hpp"
#include "input/core/paths.hpp"
#include "platform/errors.hpp"
#include "platform/files.hpp"

namespace input {

namespace {

// Builds the records of a data file as form list plus values, formats them into lines, writes
// these to unit NTB and at last gives the file its name. The builders at the end only choose forms
// and values; write_records formats and writes them, and complete_data_file must come last because
// it works on the pending lines. Failures take one of two ways: with s.data_file_check set, the
// data set is kept through s.held and KRW stays as it is; without it, KRW turns negative.
const std::string kStars60 = " " + std::string(60, '*');

// The name of the file on NTB as the user typed it: the channel's path without
// the working directory.
std::string display_name(const InputState& s, const std::string& path) {
    // The slash belongs to the prefix: with workdir "/a/b", "/a/b/x.dat" becomes "x.dat", while
    // "/a/bc/x.dat" lies elsewhere and stays whole. An empty workdir is excluded below, since the
    // bare "/" would strip the root of an absolute path.
    const std::string prefix = s.workdir + "/";
    if (!s.workdir.empty() && path.compare(0, prefix.size(), prefix) == 0)
        return path.substr(prefix.size());
    return path;
}

std::string name_line(const InputState& s, const std::string& name) {
    return " " + name + fields::line("('  auf log. Kanalnr.',I2)", {s.einaus.NTB});
}

// Callers pass lost = false for a held-back data set, which can still be corrected or renamed, so
// the line saying it cannot be saved would be untrue.
void failure_block(InputState& s, const std::vector<std::string>& lines, bool lost = true) {
    std::vector<std::string> out = {"", kStars60};
    out.insert(out.end(), lines.begin(), lines.end());
    if (lost) out.push_back(" Es kann NICHT abgespeichert werden !!!");
    out.push_back(kStars60);
    say_lines(s, out);
    SCROLL();
}

// Call this after the failure block, which is written through KRW. Taking the absolute value first
// keeps the mark on a second failure: 5 becomes -5, and -5 stays -5.
void fail(InputState& s) {
    s.units.discard(s.einaus.NTB);
    s.einaus.KRW = -std::abs(s.einaus.KRW);
}

void report_write_failure(InputState& s, const std::string& name, bool lost = true) {
    failure_block(s, {" Fehler beim Schreiben der neuen Ausgabedatei", name_line(s, name)}, lost);
}

// The main routine takes a held-back data set back; alone (tests of the
// editors) a failure ends the data set.
bool held_back(const InputState& s) {
    return static_cast<bool>(s.data_file_check);
}

}  // namespace

DataRecord empty_record(const std::string& number) {
    return {number, "(' ')", {}};
}

bool fits(const DataRecord& record) {
    return !fields::write_fitted(record.format, record.values).unfit;
}

std::vector<std::string> lines(const DataRecord& record) {
    fields::Fitted f = fields::write_fitted(record.format, record.values);
    if (f.unfit) {
        // unfit->value is an index from 0; the message counts values from 1.
        throw InternalError("record " + record.number + ": value " +
                            std::to_string(f.unfit->value + 1) + " fits no form of " +
                            record.format);
    }
    // A member of a local is not moved by a plain return, so without std::move the lines would be
    // copied.
    return std::move(f.records);
}

void report_open_failure(InputState& s, const std::string& name) {
    failure_block(s, {" Fehler beim Öffnen der neuen Ausgabedatei", name_line(s, name)});
}

bool write_records(InputState& s, const std::vector<DataRecord>& records) {
    const int NTB = s.einaus.NTB;
    const std::string name = display_name(s, s.units.final_name(NTB));
    std::vector<std::string> out;
    // All records are formatted into out before the single write below, so an unfit value in the
    // last record still leaves none of this call's lines on NTB.
    for (const DataRecord& r : records) {
        fields::Fitted f = fields::write_fitted(r.format, r.values);
        if (f.unfit) {
            const fields::Value& v = r.values[f.unfit->value];
            failure_block(
                s,
                {" Zahlenwert passt nicht in sein Feld der neuen Ausgabedatei", name_line(s, name),
                 fields::line("(' Datensatz ',A,', Spalten',I3,'-',I2,', Wert =',"
                              "1P,E13.6)",
                              {r.number, f.unfit->first_column, f.unfit->last_column, v})},
                !held_back(s));
            if (held_back(s)) {
                s.units.discard(s.einaus.NTB);
                s.held = InputState::Held::Unfit;
                // Formatting stopped midway, so there is no full set of lines to hand back; lines
                // of an earlier attempt must not remain either.
                s.held_lines.clear();
                return false;
            }
            fail(s);
            return false;
        }
        out.insert(out.end(), f.records.begin(), f.records.end());
    }
    s.units.write(NTB, out);
    // Held back, a failed write is met when the file is completed.
    if (s.units.write_failed(NTB) && !held_back(s)) {
        report_write_failure(s, name);
        fail(s);
        return false;
    }
    return true;
}

bool complete_data_file(InputState& s) {
    const int NTB = s.einaus.NTB;
    // Path and lines are fetched before discard or finish ends the work on the unit: the path is
    // needed for the message, the lines for held_lines.
    const std::string path = s.units.final_name(NTB);
    std::vector<std::string> lines = s.units.pending_lines(NTB);
    // What the analysis program refuses is never written.
    if (held_back(s) && !path.empty() && !s.data_file_check(s, lines)) {
        s.units.discard(NTB);
        s.held = InputState::Held::Refused;
        s.held_lines = std::move(lines);
        return false;
    }
    if (s.units.finish(NTB)) return true;
    const std::string name = display_name(s, path);
    // A file that took the name meanwhile is never replaced.
    if (platform::find_file(path)) {
        failure_block(s, {" Fehler beim Öffnen der neuen Ausgabedatei", name_line(s, name)},
                      !held_back(s));
    } else {
        report_write_failure(s, name, !held_back(s));
    }
    if (held_back(s)) {
        s.held = InputState::Held::Unwritten;
        s.held_lines = std::move(lines);
        return false;
    }
    s.einaus.KRW = -std::abs(s.einaus.KRW);
    return false;
}

// One positive limit is enough to write the whole line: DIFW 0 and DIFZ 0.001 give both fields.
// For YJTV 0 only these two count, so a positive UMAX alone still gives the empty line.
DataRecord record_10(int YJTV, float DIFW, float DIFZ, float UMAX, float TMAX) {
    if (YJTV == 0) {
        if (DIFW > 0.0f || DIFZ > 0.0f) return {"Nr.10", "(2F10.6)", {DIFW, DIFZ}};
    } else if (DIFW > 0.0f || DIFZ > 0.0f || UMAX > 0.0f || TMAX > 0.0f) {
        return {"Nr.10", "(2F10.6,F10.1,F10.6)", {DIFW, DIFZ, UMAX, TMAX}};
    }
    return empty_record("Nr.10");
}

DataRecord tvn_control_line(int LU, int LI, int LM, int LTO) {
    // Compared with 0 and not by sign, so a negative LI or LM also gets its line.
    if (LU == 0 && LI == 0 && LM == 0 && LTO == 0) return empty_record("Nr.11");
    return {"Nr.11", "(4I10)", {LU, LI, LM, LTO}};
}

DataRecord tvn_load_line(int KLB, int KEH, float AMX, float AMY, float ANK, float XNK, float YNK,
                         int NEX, float GAP) {
    // The MN form needs more decimals, as 1 kN is 0.001 MN. XNK and YNK keep three decimals in
    // both forms.
    const std::string loads = KEH == 1 ? "3F10.6,2F10.3,I10" : "5F10.3,I10";
    // The form list has as many fields as there are values, six here and seven with GAP; a surplus
    // value would start a second line by form reversion.
    if (KLB != 0) return {"Nr.12", "(" + loads + ")", {AMX, AMY, ANK, XNK, YNK, NEX}};
    return {"Nr.12", "(" + loads + ",F10.3)", {AMX, AMY, ANK, XNK, YNK, NEX, GAP}};
}

DataRecord dvk_control_line(int LZA, int LI, int LM) {
    if (LZA == 0 && LI == 0 && LM == 0) return empty_record("Nr.11");
    return {"Nr.11", "(3I10)", {LZA, LI, LM}};
}

DataRecord dvk_load_line(int KLB, int KEH, float TLVH, float BMG2, float BMP, float U0, float T0,
                         float SFLG, float SFLQ, float SFLP) {
    const std::string loads = KEH == 1 ? "F10.3,2F10.6" : "3F10.3";
    // Exactly 1 still counts as a length. A length such as 0.025 needs the decimals; a divisor
    // such as 300 is written without any.
    const std::string u0 = U0 <= 1.0f ? "F10.3" : "F10.0";
    const std::string factors = KLB != 0 ? "2F10.3" : "3F10.3";
    DataRecord r{"Nr.12",
                 "(" + loads + "," + u0 + ",F10.5," + factors + ")",
                 {TLVH, BMG2, BMP, U0, T0, SFLG, SFLQ}};
    // SFLP joins the values under the same condition that gives factors its third field; change
    // both together.
    if (KLB == 0) r.values.emplace_back(SFLP);
    return r;
}

}  // namespace input
