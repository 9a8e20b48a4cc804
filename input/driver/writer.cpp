// The writer of records Nr.1 to Nr.9: the title, the control numbers, the
// outlines, the materials, the bars and tendons with their steel groups and the
// torsion reinforcement, written through the data-file channel of NTB.
#include "input/driver/writer.hpp"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/core/scroll.hpp"
#include "input/core/data_records.hpp"
#include "input/core/dialogue.hpp"
#include "input/core/paths.hpp"
#include "input/driver/material_records.hpp"
#include "platform/errors.hpp"

namespace {

using input::DataRecord;

// The group end numbers must rise from group to group, as both readers require.
void check_groups(const char* what, Span1<const int> ends, int count) {
    if (count <= 0) return;
    int previous = 0;
    for (int J = 1; J <= ends.size(); ++J) {
        const int end = ends(J);
        if (end <= 0 || end >= count) return;  // the last group
        if (end <= previous) {
            throw InternalError(std::string("steel groups of the ") + what + ": end number " +
                                std::to_string(end) + " after " + std::to_string(previous));
        }
        previous = end;
    }
}

// The steel groups: an end number line while the group ends before the last
// element, else the empty line that closes the list; each with its value line.
void add_groups(std::vector<DataRecord>& out, const char* number, Span1<const int> ends,
                Span1<const float> E, Span1<const float> fy, Span1<const float> fu, int count) {
    int previous = 0;
    for (int J = 1; J <= ends.size(); ++J) {
        const int end = ends(J);
        const bool more = end > previous && end < count;
        if (more) {
            out.push_back({number, "(I10)", {end}});
        } else {
            out.push_back(input::empty_record(number));
        }
        if (fu(J) > 0.0f) {
            out.push_back({number, "(1P,3E10.3)", {E(J), fy(J), fu(J)}});
        } else {
            out.push_back({number, "(1P,2E10.3)", {E(J), fy(J)}});
        }
        if (!more) return;
        previous = end;
    }
}

// A spacing below 1 with its decimals, a count of bars without.
std::string sl_form(float SL) {
    return SL < 1.0f ? "F10.3" : "F10.0";
}

// Torsion steel values: exponent form when given, else 0 for those of the bars.
std::string steel_form(float v) {
    return v > 0.0f ? "1P,E10.3" : "F10.0";
}

}  // namespace

void SPEICH(InputState& s, int NH, Span1<const int> NZ, Span1<const int> NN, Span1<const float> XB,
            Span1<const float> YB, Span1<const float> XBA, Span1<const float> YBA,
            Span1<const float> XF, Span1<const float> YF, Span1<const float> DE,
            Span1<const float> XFA, Span1<const float> YFA, Span1<const float> XV,
            Span1<const float> YV, Span1<const float> FV, Span1<const float> ZV, float FCSR,
            Span1<const float> EF, Span1<const float> BETF, Span1<const float> BFU,
            Span1<const float> EV, Span1<const float> BETV, Span1<const float> BVU, float BN,
            const Text<75>& PROJ, const Text<32>& NAMAUS, float EC, float PHIEFF, float ALFE,
            int KDIN) {
    const int NB = s.dims.NB;
    const int NF = s.dims.NF;
    const int NV = s.dims.NV;
    const int KEH = s.einh.KEH;
    const int NTOB = s.tbew.NTOB;
    const int NTB = s.einaus.NTB;

    // The editors and the readers keep these; a breach is a program fault.
    if (NH != 0 && NH != 1) throw InternalError("member shape NH = " + std::to_string(NH));
    if (KEH < 0 || KEH > 2) throw InternalError("force unit KEH = " + std::to_string(KEH));
    if (NB < 0 || NB + 1 > s.dims.NBD || NF < 0 || NF > s.dims.NFD || NV < 0 || NV > s.dims.NVD) {
        throw InternalError("counts NB, NF, NV = " + std::to_string(NB) + ", " +
                            std::to_string(NF) + ", " + std::to_string(NV));
    }
    check_groups("bars", NN, NF);
    check_groups("tendons", NZ, NV);

    std::vector<DataRecord> records;
    records.push_back({"Nr.1", "(A)", {input::trimmed(PROJ.str())}});
    records.push_back(
        {"Nr.2",
         "(4I10,2I5,I10,2I5,2F5.3)",
         {NB, NF, NV, NH, 0, KEH, NTOB, s.steu.LWGS, s.steu.LTAB, s.steu.STKR, s.steu.FKMZ}});

    // Outlines, four corners a line; the mid section starts on a line of its own.
    fields::Values start;
    for (int I = 1; I <= NB; ++I) {
        start.emplace_back(XBA(I));
        start.emplace_back(YBA(I));
    }
    records.push_back({"Nr.3", "(8F10.3)", start});
    if (NH == 1) {
        fields::Values mid;
        for (int I = 1; I <= NB; ++I) {
            mid.emplace_back(XB(I));
            mid.emplace_back(YB(I));
        }
        records.push_back({"Nr.3", "(8F10.3)", mid});
    }

    const std::vector<DataRecord> materials = material_records(s, BN, KDIN, EC, PHIEFF, ALFE);
    records.insert(records.end(), materials.begin(), materials.end());

    // Bars two a line; a diameter that is not whole keeps its decimal.
    if (NF > 0) {
        for (int I = 1; I <= NF; I += 2) {
            std::string format = "(";
            fields::Values v;
            for (int K = I; K <= NF && K <= I + 1; ++K) {
                if (K > I) format += ",";
                format += DE(K) == std::trunc(DE(K)) ? "2F10.3,F10.0" : "2F10.3,F10.1";
                v.emplace_back(XFA(K));
                v.emplace_back(YFA(K));
                v.emplace_back(DE(K));
            }
            records.push_back({"Nr.7", format + ")", v});
        }
        if (NH == 1) {
            fields::Values mid;
            for (int I = 1; I <= NF; ++I) {
                mid.emplace_back(XF(I));
                mid.emplace_back(YF(I));
            }
            records.push_back({"Nr.7", "(8F10.3)", mid});
        }
        add_groups(records, "Nr.7", NN, EF, BETF, BFU, NF);
    }

    // Tendons two a line, the forces with six decimals in MN, else three.
    if (NV > 0) {
        fields::Values v;
        for (int I = 1; I <= NV; ++I) {
            v.emplace_back(XV(I));
            v.emplace_back(YV(I));
            v.emplace_back(FV(I));
            v.emplace_back(ZV(I));
        }
        records.push_back(
            {"Nr.8",
             KEH == 1 ? "(2F10.4,F10.3,F10.6,2F10.4,F10.3,F10.6)" : "(2F10.4,2F10.3,2F10.4,2F10.3)",
             v});
        if (PHIEFF < 0.0f) records.push_back({"Nr.8", "(F10.8)", {FCSR}});
        add_groups(records, "Nr.8", NZ, EV, BETV, BVU, NV);
    }

    // Torsion reinforcement: zone 1, then zones 2 and 3 when set per zone.
    if (NTOB > 0) {
        rec::TBEW t = s.tbew;
        records.push_back({"Nr.9",
                           "(F10.0,F10.3,F10.0," + sl_form(t.SL(1)) + ",F10.3," +
                               steel_form(t.EMB()) + "," + steel_form(t.FYK()) + ")",
                           {t.DB(1), t.SW(1), t.DL(1), t.SL(1), t.CNOM(), t.EMB(), t.FYK()}});
        if (NTOB > 1) {
            const std::string zone2 = "F10.0,F10.3,F10.0," + sl_form(t.SL(2));
            if (NB == 8) {
                records.push_back(
                    {"Nr.9", "(" + zone2 + ")", {t.DB(2), t.SW(2), t.DL(2), t.SL(2)}});
            } else {
                records.push_back(
                    {"Nr.9",
                     "(" + zone2 + ",F10.0,F10.3,F10.0," + sl_form(t.SL(3)) + ")",
                     {t.DB(2), t.SW(2), t.DL(2), t.SL(2), t.DB(3), t.SW(3), t.DL(3), t.SL(3)}});
            }
        }
    }

    const std::string name = input::trimmed(NAMAUS.str());
    input::say_lines(s, {"", " *****>> Es wird eine neue Datendatei  " + name,
                         fields::line("(9X,'im aktuellen Directory auf log. Kanalnr.',I2,"
                                      "' angelegt !')",
                                      {NTB})});
    SCROLL();

    if (!s.units.open_new(NTB, input::on_disk(s, name))) {
        // Under the main routine the lines are kept and go to another name at the end.
        if (s.data_file_check) {
            s.units.open_held(NTB, input::on_disk(s, name));
            input::write_records(s, records);
            return;
        }
        input::report_open_failure(s, name);
        s.einaus.KRW = -std::abs(s.einaus.KRW);
        return;
    }
    input::write_records(s, records);
}
