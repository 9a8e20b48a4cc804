// Steel properties and E-modulus groups.
#include "analysis/materials/steel_groups.hpp"

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/core/paging.hpp"
#include "analysis/core/record_io.hpp"
#include "analysis/core/scroll.hpp"
#include "analysis/core/value_bounds.hpp"
#include "platform/fields.hpp"

namespace {

constexpr std::string_view kGroupEndFault =
    "(/,' ***> Fehlerhafte Angabe bei der Anzahl der vorstehen','den Bewehrung',/,"
    "6X,'Die Zahl muss eine INTEGER-Zahl sein',' !!!',/,"
    "6X,'siehe Benutzeranleitung Kap.',I2,', nach Nr.8',20X,'<***',/)";
constexpr std::string_view kGroupValuesFault =
    "(/,' ***> Fehlerhafte Eingabe von E-Modul, Fliess- und',/,"
    "'      Bruchspannung der vorstehenden Bewehrung',/,"
    "6X,'siehe Benutzeranleitung Kap.',I2,', nach Nr.8    <***',/)";
constexpr std::string_view kOrderFault =
    "(//,' ***> FEHLER bei unterschiedlicher E-MODUL EINGABE ','der BEWEHRUNGEN <***',/,"
    "6X,'Angabe der Stabnummern muss in',' aufsteigender Reihenfolge sein',/,"
    "6X,'siehe Benutzeranleitung Kap.',I2,', nach Nr.8',/)";

// The echo of a faulty group line: heading and line without an empty line before.
constexpr EchoLayout kEchoGroups{false, 1, 0};

// Labels of reinforcing steel (mode 1) and prestressing steel (mode 2).
constexpr std::array<const char*, 2> FSK{"    fyk ", " fp0,1k "};
constexpr std::array<const char*, 2> FUK{" ftk", " fpk"};
constexpr std::array<const char*, 2> FSD{"    fyd ", " fp0,1d "};
constexpr std::array<const char*, 2> FSV{"    fy  ", " fp0,1  "};
constexpr std::array<const char*, 2> FSR{"   fyR =", " fp0,1R="};
constexpr std::array<const char*, 2> FUR{"   ftR =", "   fpR ="};

// Group lines.
constexpr std::string_view kOldOne =
    "(I15,7X,'E-Modul =',1P,E10.3,1X,A2,'/m**2 , Beta,s =',E10.3,1X,A2,'/m**2')";
constexpr std::string_view kOldRange =
    "(I12,' bis',I3,'   E-Modul =',1P,E10.3,1X,A2,'/m**2 , Beta,s =',E10.3,1X,A2,'/m**2')";
constexpr std::string_view kNewOne =
    "(I12,'  E-Modul =',1P,E10.3,',',A8,'=',E10.3,',',A4,' =',E10.3,' [',A2,'/m**2]')";
constexpr std::string_view kNewRange =
    "(I7,' -',I3,'  E-Modul =',1P,E10.3,',',A8,'=',E10.3,',',A4,' =',E10.3,' [',A2,'/m**2]')";

// Design values with partial safety factors.
constexpr std::string_view kFactors =
    "(/,6X,'Sicherheitsbeiwert gamma,s für Grenzzustand der ','Tragfähigkeit =',F5.2,/,"
    "33X,'für Schnittgrößen und ','Verformungen =',F5.2)";
constexpr std::string_view kModulusKeptOne = "(I12,' : Der E-Modul bleibt unverändert')";
constexpr std::string_view kModulusKeptRange = "(I7,' -',I3,' : Der E-Modul bleibt unverändert')";
constexpr std::string_view kModulusDividedOne =
    "(I12,' : Der E-Modul wird durch',F5.2,' geteilt :',1P,E10.3,1X,A2,'/m**2')";
constexpr std::string_view kModulusDividedRange =
    "(I7,' -',I3,' : Der E-Modul wird durch',F5.2,' geteilt :',1P,E10.3,1X,A2,'/m**2')";
constexpr std::string_view kOldDesign =
    "(6X,'Beta,s =',1P,E10.3,' /',0P,F5.2,' =',1P,E10.3,1X,A2,'/m**2, Fliessdehnung =',0P,"
    "F5.2,' o/oo')";
constexpr std::string_view kNewDesign =
    "(5X,A8,'=',1P,E10.3,' /',0P,F5.2,' =',1P,E10.3,1X,A2,'/m**2, Fliessdehnung =',0P,F5.2,"
    "' o/oo')";

// Design values under the uniform safety factor.
constexpr std::string_view kUniformFactors =
    "(/,6X,'Vorfaktoren für Fliessspannung =',F5.2,' , für Grenzspannung =',F5.2,/,"
    "6X,'Der E-Modul bleibt unverändert')";
constexpr std::string_view kUniformOnStress =
    "(5X,A8,0P,F5.2,' *',1P,E10.3,' =',E10.3,1X,A2,'/m**2, Fliessdehnung =',0P,F5.2,' o/oo',/,"
    "5X,A8,0P,F5.2,' *',1P,E10.3,' =',E10.3,1X,A2,'/m**2')";
constexpr std::string_view kUniformOnStrength =
    "(5X,A8,0P,F5.2,' *',1P,E10.3,' /',0P,F5.2,' =',1P,E10.3,1X,A2,'/m**2, Fliessdehnung =',0P,"
    "F5.2,' o/oo',/,5X,A8,0P,F5.2,' *',1P,E10.3,' /',0P,F5.2,' =',1P,E10.3,1X,A2,'/m**2')";

void append(std::vector<std::string>& out, const std::vector<std::string>& lines) {
    out.insert(out.end(), lines.begin(), lines.end());
}

bool all_finite(std::initializer_list<float> values) {
    for (const float v : values) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

}  // namespace

void EMODEA(AnalysisState& s, int, int NANZ, Span1<int> NZ, Span1<float> EMOD, Span1<float> BETS,
            Span1<float> BETU, float& EU, float& EV, int KPHI) {
    const rec::SICH& sich = s.sich;
    const std::string NDK = s.einh.NDK.str();
    const int LA = NZ(1);
    // Reinforcing steel has factors of its own; the old standard uses the tendon
    // factors for bars as well.
    const float SFU = LA == 1 ? sich.SFSU : sich.SFVU;
    const float SFV = LA == 1 ? sich.SFSV : sich.SFVV;
    const auto label = [LA](const std::array<const char*, 2>& table) {
        return std::string(table[LA == 2 ? 1 : 0]);
    };

    // Groups: each pair of lines gives the last element of the group and its values.
    platform::DataFile& f = data_file(s);
    Arr1<std::size_t, 50> values_line;  // the line of each group's values
    const auto refuse_group = [&](int g) {
        report_faulty_line_at(s, f, values_line(g), chapter_message(s, kGroupValuesFault),
                              kEchoGroups);
    };
    int NA = 1;
    int J = 0;
    int NN = 0;
    do {
        platform::ReadResult r = platform::read_record(f, "(I10)", {&NN});
        if (r.status == platform::ReadStatus::Fault && KPHI != 0 && J == 0) {
            // An older file without the loss-factor line: the line taken as the
            // loss factor was the first group end number, and the line that failed
            // is the first group values line. Read the group end from that line.
            f.back(2);
            r = platform::read_record(f, "(I10)", {&NN});
            if (r.status != platform::ReadStatus::Ok) {
                echo_faulty_line(s, f, kEchoGroups);
                SCROLL();
                flag_input_error(s);
                return;
            }
        }
        if (r.status != platform::ReadStatus::Ok) {
            report_read_failure(s, f, r, chapter_message(s, kGroupEndFault), kEchoGroups);
            return;
        }
        // An empty or zero end number, or one beyond the count, closes the list.
        if (NN <= 0 || NN > NANZ) NN = NANZ;
        if (NN < NA) {
            report_faulty_line(s, f, chapter_message(s, kOrderFault), kEchoGroups);
            return;
        }
        values_line(J + 1) = f.position();
        r = platform::read_record(f, "(3F10.0)", {&EMOD(NN), &BETS(NN), &BETU(NN)});
        if (r.status != platform::ReadStatus::Ok) {
            report_read_failure(s, f, r, chapter_message(s, kGroupValuesFault), kEchoGroups);
            return;
        }
        // A steel without modulus, or with one too small for its stress, has no
        // yield strain.
        if (!yield_strain_finite(EMOD(NN), BETS(NN))) {
            report_faulty_line(s, f, chapter_message(s, kGroupValuesFault), kEchoGroups);
            return;
        }
        if (BETU(NN) == 0.0f || BETU(NN) < BETS(NN)) BETU(NN) = BETS(NN);
        for (int i = NA; i < NN; ++i) {
            EMOD(i) = EMOD(NN);
            BETS(i) = BETS(NN);
            BETU(i) = BETU(NN);
        }
        ++J;
        NZ(J) = NN;
        NA = NN + 1;
    } while (NN < NANZ);

    // Steel block: the group lines, then the design values. The old standard
    // always has SFR = 1, so the uniform factor concerns the new standards only.
    const bool uniform = sich.SFR > 1.0f && LA != 0;
    std::vector<std::string> out;
    NA = 1;
    for (int g = 1; g <= J; ++g) {
        NN = NZ(g);
        if (LA == 0) {
            if (NA == NN) {
                append(out, fields::write(kOldOne, {NN, EMOD(NN), NDK, BETS(NN), NDK}));
            } else {
                append(out, fields::write(kOldRange, {NA, NN, EMOD(NN), NDK, BETS(NN), NDK}));
            }
        } else {
            const fields::Values tail{EMOD(NN), label(FSK), BETS(NN), label(FUK), BETU(NN), NDK};
            fields::Values v;
            if (NA != NN) v.emplace_back(NA);
            v.emplace_back(NN);
            v.insert(v.end(), tail.begin(), tail.end());
            append(out, fields::write(NA == NN ? kNewOne : kNewRange, v));
        }
        NA = NN + 1;
    }

    int IZ = 0;
    if (uniform) {
        IZ = J + 5;
        append(out, fields::write(kUniformFactors, {SFV, SFU}));
        // Only the last group is evaluated.
        NN = NANZ;
        float R1 = SFV * BETS(NN);
        // For a bar the ultimate stress is SFU times the factored yield stress.
        const float R3 = LA == 1 ? R1 : BETU(NN);
        float R2 = SFU * R3;
        if (sich.SFRS == 0.0f) {
            EV = R1 / EMOD(NN);
            EU = EV;
            const float FK = 1000.0f * EV;
            if (!all_finite({R1, R2, FK})) {
                refuse_group(J);
                return;
            }
            append(out, fields::write(kUniformOnStress, {label(FSR), SFV, BETS(NN), R1, NDK, FK,
                                                         label(FUR), SFU, R3, R2, NDK}));
        } else {
            R1 = R1 / sich.SFR;
            R2 = R2 / sich.SFR;
            EV = R1 / EMOD(NN);
            EU = EV;
            const float FK = 1000.0f * EV;
            if (!all_finite({R1, R2, FK})) {
                refuse_group(J);
                return;
            }
            append(out,
                   fields::write(kUniformOnStrength, {label(FSR), SFV, BETS(NN), sich.SFR, R1, NDK,
                                                      FK, label(FUR), SFU, R3, sich.SFR, R2, NDK}));
        }
    } else {
        const int I = SFU == SFV ? 2 : 3;
        IZ = I * J + J + 3;
        append(out, fields::write(kFactors, {SFU, SFV}));
        EU = 0.0f;
        EV = 0.0f;
        NA = 1;
        for (int g = 1; g <= J; ++g) {
            NN = NZ(g);
            float R1 = BETS(NN) / SFU;
            float R2 = sich.ERED != 0.0f ? EMOD(NN) / SFU : EMOD(NN);
            const float EUN = R1 / R2;
            float EVN = BETS(NN) / EMOD(NN);
            if (sich.ERED == 0.0f) EVN = EVN / SFV;
            float FK = 1000.0f * EUN;
            // The strain of the deformation state, shown when its factor differs.
            const float FKV = 1000.0f * (BETS(NN) / SFV) / EMOD(NN);
            if (!all_finite({R1, R2, EUN, EVN, FK, FKV})) {
                refuse_group(g);
                return;
            }
            if (sich.ERED == 0.0f) {
                append(out, NA == NN ? fields::write(kModulusKeptOne, {NN})
                                     : fields::write(kModulusKeptRange, {NA, NN}));
            } else {
                append(out, NA == NN ? fields::write(kModulusDividedOne, {NN, SFU, R2, NDK})
                                     : fields::write(kModulusDividedRange, {NA, NN, SFU, R2, NDK}));
            }
            if (LA == 0) {
                append(out, fields::write(kOldDesign, {BETS(NN), SFU, R1, NDK, FK}));
            } else {
                append(out, fields::write(kNewDesign, {label(FSD), BETS(NN), SFU, R1, NDK, FK}));
                if (SFU != SFV) {
                    R1 = BETS(NN) / SFV;
                    FK = 1000.0f * R1 / EMOD(NN);
                    append(out,
                           fields::write(kNewDesign, {label(FSV), BETS(NN), SFV, R1, NDK, FK}));
                }
            }
            if (EUN > EU) EU = EUN;
            if (EVN > EV) EV = EVN;
            NA = NN + 1;
        }
    }
    write_block(s, IZ, out);
}
