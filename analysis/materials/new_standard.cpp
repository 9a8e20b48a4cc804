// Materials of the new standards: the working concrete laws of the safety
// concept with the concrete report (BETON), and the sequence that reads the bars
// and tendons and folds the uniform safety factor into the steel (D1045N).
#include "analysis/materials/new_standard.hpp"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "analysis/core/paging.hpp"
#include "analysis/materials/bars.hpp"
#include "analysis/materials/steel_groups.hpp"
#include "analysis/materials/tendons.hpp"
#include "platform/fields.hpp"
#include "platform/numeric.hpp"

namespace {

// Source of the modulus, by KEC + 1 (or by NU for special UHPC).
constexpr std::array<const char*, 3> ERL{" Formelwert ", "Tabellenwert", "Eingabewert "};
// Table of the class values: DIN EN 1992-1-1 table 3.1, UHPC guideline table R.2.
constexpr std::array<const char*, 2> TAB{" 3.1", " R.2"};

// Takes the 1-based index KEC + 1, so KEC runs from 0 to 2; KEC = 1 gives erl(2), "Tabellenwert".
// Any other index is reported as an error instead of reading beyond the table.
const char* erl(int i) {
    if (i < 1 || i > 3) platform::throw_bad_index("ERL", i, 3);
    return ERL[static_cast<std::size_t>(i - 1)];
}

// The values are matched to the edit descriptors of the format by position, so a format and its
// value list must be changed together.
void put(AnalysisState& s, std::string_view format, const fields::Values& values = {}) {
    s.units.write(s.einaus.NDA, fields::write(format, values));
}

// Appends to the values already in v, the four coefficients of A before the four of B. The law
// formats rely on this order; the coefficients belong to the first to fourth power of the strain.
fields::Values with_laws(fields::Values v, const rec::WERK& w, bool a, bool b) {
    if (a)
        for (int i = 1; i <= 4; ++i) v.emplace_back(w.A(i));
    if (b)
        for (int i = 1; i <= 4; ++i) v.emplace_back(w.B(i));
    return v;
}

// AA goes first because the formats print the line "Grenzzustand" before the line "Verformungen".
fields::Values user_polynomials(fields::Values v, const rec::SOBE& so) {
    for (int i = 1; i <= 4; ++i) v.emplace_back(so.AA(i));
    for (int i = 1; i <= 4; ++i) v.emplace_back(so.BB(i));
    return v;
}

// Poisson's ratio, with the unit weight in the sibling program's data (R6, D6).
void poisson_line(AnalysisState& s) {
    if (s.steu.YJTV == 0) {
        put(s, R"~(5X "Querdehnungszahl =" F5.2)~", {s.steu.QDZ});
    } else if (s.einh.KEH != 2) {
        // In MN/m^3 the unit weight is a small number, 25 kN/m^3 being 0.02500, so this line needs
        // five decimals where the kN line gets by with two.
        put(s, R"~(5X "Querdehnungsza" "hl =" F5.2 6X "Eigenlast des Betons =" F8.5 " MN/m^3")~",
            {s.steu.QDZ, s.steu.GBET});
    } else {
        put(s, R"~(5X "Querdehnungsza" "hl =" F5.2 6X "Eigenlast des Betons =" F7.2 " kN/m^3")~",
            {s.steu.QDZ, s.steu.GBET});
    }
}

// The long-term factor on f_cm and E_cm (R7, D7).
void long_term_line(AnalysisState& s, float ALFM) {
    // BETON adds one line to its count J under this same condition; the two tests must stay alike
    // or the page count no longer fits the report.
    if (ALFM != 1.0f && s.steu.YJTV != 1)
        put(s, R"~(5X "Ein Dauer" "lasteinfluss ist mit dem Faktor" F5.2 " berücksichtigt !")~",
            {ALFM});
}

void tension_warning(AnalysisState& s) {
    // The limit is repeated in BETON, which reserves two lines for this warning.
    if (s.dehn.ECT > 1.0e-4f)
        put(s, R"~(/ 6X 12("*") " VERZERRUNG FÜR BETON AUF ZUG ÜBERPRÜFEN " 12("*"))~");
}

// Branch R: uniform safety factor with mean material values.
void uniform_factor(AnalysisState& s, float BN, float ALFA, float ALFM, float GCS, int KEC,
                    float EC, float ALFE, int KDIN, int IBW1, int IBW2, int J, float& BRR) {
    rec::WERK& w = s.werk;
    rec::SICH& si = s.sich;
    rec::DEHN& d = s.dehn;

    // SFBU holds the factor on the strength, SFBV the factor on the modulus.
    BRR = ALFA * si.SFBU * w.BETR / GCS;
    // The safety factor SFR enters the strength only when SFRS is set. With ALFA = 0.85, SFBU =
    // 0.85, BETR = 30 and GCS = 1, BRR is 21.675 before this line and 21.675 / 1.3 = 16.673 after
    // it for SFR = 1.3.
    if (si.SFRS != 0.0f) BRR = BRR / si.SFR;
    // Both limit states use the deformation-state law scaled to f_cR.
    for (int i = 1; i <= 4; ++i) {
        // B is scaled in place and then copied, so the previous A is lost and a second pass over
        // the same coefficients would apply BRR twice.
        w.B(i) = BRR * w.B(i);
        w.A(i) = w.B(i);
    }
    // The linear coefficient is the slope of the law at zero strain and so serves as the modulus
    // of state I; it has to be read after the scaling above.
    w.EB = w.B(1);
    // G = E / (2 (1 + nu)); a Poisson's ratio of 0.2 gives EB / 2.4.
    w.GB = w.EB / (2.0f * s.steu.QDZ + 2.0f);
    // With one law for both limit states the ultimate state also takes over the peak strain and
    // the limit strains of the deformation state.
    d.EC2 = d.EC1;
    d.EC2U = d.EC1U;
    d.ES2U = d.ES1U;

    // The same J goes to page_test before the report and to page_count after it, so a line added
    // to the output has to be added to J in BETON as well.
    page_test(s, J);
    if (KDIN == 0) {
        put(s,
            R"~(// 5X 12("*") " Werkstoffverhalten nach DIN1045-1:" "2008-08 " 13("*") / 5X "*" 66X "*" / 5X "* Berechnung mit " "rechnerischen Mittelwerten der Werkstoffkennwerte *" / 5X "*" 8X "einheitlicher Teilsicherheitsbeiwert gamma,R =" F5.2 7X "*" / 5X 68("*"))~",
            {si.SFR});
    } else {
        put(s,
            R"~(// 5X 9("*") " Werkstoffverhalten nach DIN EN 1992" "-1-1:2011-01 " 10("*") / 5X "*" 66X "*" / 5X "* Berechnung " "mit rechnerischen Mittelwerten der Werkstoffkennwerte *" / 5X "*" 8X "einheitlicher Teilsicherheitsbeiwert gamma,R =" F5.2 7X "*" / 5X 68("*"))~",
            {si.SFR});
    }

    // The class line; a special concrete has no class numbers and shows the
    // integer part of its f_ck with blanks for the cube strength.
    const bool special = BN <= 0.0f;
    // The special list is one value shorter, which is why its formats below have 3X in place of
    // the second I3. The strength is cut, not rounded: 52.5 appears as 52.
    const fields::Values cls = special ? fields::Values{itrunc(s.sobe.FCK), erl(KEC + 1), EC}
                                       : fields::Values{IBW1, IBW2, erl(KEC + 1), EC};
    if (KDIN == 0) {
        put(s,
            special
                ? R"~(/ 22X "BETON-WERKSTOFFVERHALTEN FÜR  C" I3 "/" 3X / 14X "mit " A12 " Ec0m=" F6.3 "*10^3 N/mm^2 nach " "Tabelle 9" / 14X 55("="))~"
                : R"~(/ 22X "BETON-WERKSTOFFVERHALTEN FÜR  C" I3 "/" I3 / 14X "mit " A12 " Ec0m=" F6.3 "*10^3 N/mm^2 nach " "Tabelle 9" / 14X 55("="))~",
            cls);
    } else {
        // The EN formats end with the table number, so it is appended behind the values shared
        // with the DIN 1045-1 line.
        fields::Values v = cls;
        v.emplace_back(TAB[0]);
        put(s,
            special
                ? R"~(/ 22X "BETON-WERKSTOFFVERHALTEN FÜR  C" I3 "/" 3X / 13X "mit " A12 " Ecm=" F6.3 "*10^3 N/mm^2 nach Tabelle" A4 / 13X 56("="))~"
                : R"~(/ 22X "BETON-WERKSTOFFVERHALTEN FÜR  C" I3 "/" I3 / 13X "mit " A12 " Ecm=" F6.3 "*10^3 N/mm^2 nach Tabelle" A4 / 13X 56("="))~",
            v);
    }

    if (KDIN == 0) {
        put(s,
            R"~(5X "Vorfaktor fcR =" F5.2 5X "Beiwerte: alpha =" F5.2 3X "gamma,c´ =" F6.3 / 5X "für Werkstoffverhalten: " "E-Modul EcR =" F5.2 "*Ec0m" / 29X "Beiwert für Gesteins" "körnung alfa,E =" F5.2)~",
            {si.SFBU, ALFA, GCS, si.SFBV, ALFE});
    } else {
        put(s,
            R"~(5X "Vorfaktor fcR =" F5.2 5X "Beiwert alpha =" F5.2 / 5X "für Werkstoffverhalten: E-Modul EcR =" F5.2 "*Ecm" / 29X "Beiwert für Gesteinskörnung alfa,E =" F5.2)~",
            {si.SFBU, ALFA, si.SFBV, ALFE});
    }

    // The strength line, with the divisors that apply.
    const bool kn = s.einh.KEH == 2;
    const bool by_sfr = si.SFRS != 0.0f;
    const bool by_gcs = GCS > 1.0f;
    // The format is assembled piece by piece, and each divisor adds its descriptor and its value
    // together; adding only one of them would shift every value behind it.
    std::string f = kn ? R"~(5X "Betonfestigkeit fcR =" F5.2 " *" F5.2 " *" F8.0)~"
                       : R"~(5X "Betonfestigkeit fcR =" F5.2 " *" F5.2 " *" F5.0)~";
    fields::Values v{si.SFBU, ALFA, w.BETR};
    // A GCS of 1 leaves the strength unchanged and is not shown as a divisor.
    if (by_gcs) {
        f += R"~( " /" F6.3)~";
        v.emplace_back(GCS);
    }
    if (by_sfr) {
        f += R"~( " /" F5.2)~";
        v.emplace_back(si.SFR);
    }
    // With the numbers given for BRR above, the finished line shows 0.85 * 0.85 * 30. / 1.30 =
    // 16.673 MN/m^2.
    f += kn ? R"~( " =" F8.0 " kN/m^2")~" : R"~( " =" F8.3 " MN/m^2")~";
    v.emplace_back(BRR);
    put(s, f, v);

    put(s, R"~(5X "für Zustand I: E-Modul Eco =" 1P E10.3 "  G-Modul Gco =" E10.3 1X A2 "/m^2")~",
        {w.EB, w.GB, std::string(s.einh.NDK.str())});
    poisson_line(s);
    long_term_line(s, ALFM);
    // Only A is printed, since B holds the same coefficients in this branch.
    put(s,
        R"~(/ 7X "Faktor    Eps" 8X "Eps^2" 6X "Eps^3" 6X "Eps^4" / 5X 52("-") / 5X "Sigma,R =" 1P E10.3 3(1X E10.3) " (Hyperbel mit EcR,fcR)" / 5X 52("-"))~",
        with_laws({}, w, true, false));
    put(s,
        R"~(5X "Zulässige Randverzerrungen" / 5X "Druckseite     " "ecu =" 1P E10.2 " (Spannungsmaximum bei ec1 =" E10.2 ")" / 5X "Zugseite       eu  =" E10.2 / 5X "Beton auf Zug  ect =" E10.2)~",
        {d.EC2U, d.EC1, d.ES2U, d.ECT});
    tension_warning(s);

    page_count(s, J);
    // SFBU is now contained in BRR and the coefficients, so both factors are made neutral for
    // later use. This has to wait until here because the report above still prints them.
    si.SFBU = 1.0f;
    si.SFBV = 1.0f;
}

// The heading of the concrete block under partial safety factors (D1).
void partial_heading(AnalysisState& s, float BN, int KEC, float EC, int KDIN, int IBW1, int IBW2) {
    // BN > 0 stands for a strength class, anything else for a special concrete whose values come
    // from so. KDIN then selects the wording: 0 for DIN 1045-1, 1 for DIN EN 1992-1-1, 2 and above
    // for the UHPC headings.
    rec::SOBE& so = s.sobe;
    if (BN > 0.0f) {
        int NU = 1;
        if (KDIN == 0) {
            put(s,
                R"~(// 5X 16("*") " Werkstoffverhalten nach DIN1045-1:" "2008-08 " 16("*") // 22X "BETON-WERKSTOFFVERHALTEN FÜR  C" I3 "/" I3 / 14X "mit " A12 " Ec0m=" F6.3 "*10^3 N/mm^2 nach" " Tabelle 9" / 14X 55("="))~",
                {IBW1, IBW2, erl(KEC + 1), EC});
            // This heading already contains the modulus line, so the common modulus line at the
            // end of the class branch must not follow.
            return;
        }
        // Under KDIN = 1 a class from C130 upwards also gets the UHPC heading and the table of the
        // UHPC guideline, although the code number itself is not a UHPC one.
        if (KDIN == 2 || (KDIN == 1 && IBW1 >= 130)) {
            NU = 2;
            put(s,
                R"~(// 5X "*** UHFB ***  Werkstoffverhalten nach " "DIN EN 1992-1-1:2011-01  *** UHFB ***" // 20X "BETON-" "WERKSTOFFVERHALTEN FÜR  C" I3 "/" I3 " - L0")~",
                {IBW1, IBW2});
        } else if (KDIN == 3) {
            NU = 2;
            put(s,
                R"~(// 5X "*** UHFB ***  Werkstoffverhalten nach DIN " "EN 1992-1-1:2011-01  *** UHFB ***" // 20X "BETON-WERKSTOFF" "VERHALTEN FÜR  C" I3 "/" I3 " - L" F3.1)~",
                {IBW1, IBW2, s.fasr.FLK});
        } else {
            put(s,
                R"~(// 5X 13("*") " Werkstoffverhalten nach " "DIN EN 1992-1-1:2011-01 " 13("*") // 22X "BETON-" "WERKSTOFFVERHALTEN FÜR  C" I3 "/" I3)~",
                {IBW1, IBW2});
        }
        // NU counts from 1 and TAB from 0: NU = 1 names table 3.1, NU = 2 table R.2.
        put(s, R"~(13X "mit " A12 " Ecm=" F6.3 "*10^3 N/mm^2 nach " "Tabelle" A4 / 13X 56("="))~",
            {erl(KEC + 1), EC, TAB[static_cast<std::size_t>(NU - 1)]});
        return;
    }

    // Special concrete.
    if (KDIN == 0) {
        // VS = 0 means that no coefficients were read in, so the exponent HOZ describes the law;
        // otherwise the coefficients themselves are listed.
        if (so.VS == 0.0f) {
            put(s,
                R"~(// 5X 3(9("*") " SONDERBETON ") 9("*") / 12X " Werk" "stoffverhalten in Anlehnung an DIN1045-1:2008-08 Tabelle 9" / 16X "mit fck =" F5.1 "  fcm =" F5.1 "  Ec0m=" F6.3 "*10^3  " "[N/mm^2]" / 16X "Hochzahl für Parabel-Rechteck-Diagramm n =" F5.2 / 5X 75("="))~",
                {so.FCK, so.FCM, so.ECM, so.HOZ});
        } else {
            put(s,
                R"~(// 5X 3(9("*") " SONDERBETON ") 9("*") / 16X "mit " "fck =" F5.1 "  fcm =" F5.1 "  Ec0m=" F6.3 "*10^3  [N/mm^2]" / 5X "eingelesene Koeffizienten für" / 5X "Grenzzustand:" 1P 4E15.7 / 5X "Verformungen:" 1P 4E15.7 / 5X 75("="))~",
                user_polynomials({so.FCK, so.FCM, so.ECM}, so));
        }
        return;
    }
    if (KDIN >= 2) {
        // The modulus of a special UHPC comes from the formula (VA = 1) or the input.
        int NU = 2;
        // NU is an index for erl here, not for TAB as in the class branch. A VA that truncates to
        // 0 marks the modulus as an input value.
        if (itrunc(so.VA) == 0) NU = 3;
        if (so.VS == 0.0f) {
            // Tested after VA, so a VB that truncates to 1 overrides the input value with the
            // formula value. This applies only while VS is still 0.
            if (itrunc(so.VB) == 1) NU = 1;
            put(s,
                R"~(// 5X "*** UHFB *** SONDERBETON *** UHFB *** *** " "UHFB *** SONDERBETON *** UHFB ***" / 8X "mit fck =" F5.1 "  fcm =" F5.1 "  --> " A12 " Ecm=" F6.3 "*10^3 [N/mm^2]" / 5X "ermittelte Koeffizienten für" / 5X "Grenzzustand:" 1P 4E15.7 / 5X "Verformungen:" 1P 4E15.7 / 5X 75("="))~",
                user_polynomials({so.FCK, so.FCM, erl(NU), so.ECM}, so));
            // From now on the computed coefficients count as given ones.
            so.VS = 1.0f;
        } else {
            put(s,
                R"~(// 5X "*** UHFB *** SONDERBETON *** UHFB *** *** " "UHFB *** SONDERBETON *** UHFB ***" / 8X "mit fck =" F5.1 "  fcm =" F5.1 "  --> " A12 " Ecm=" F6.3 "*10^3 [N/mm^2]" / 5X "eingelesene Koeffizienten für" / 5X "Grenzzustand:" 1P 4E15.7 / 5X "Verformungen:" 1P 4E15.7 / 5X 75("="))~",
                user_polynomials({so.FCK, so.FCM, erl(NU), so.ECM}, so));
        }
        return;
    }
    // Only KDIN = 1 gets here. VA is printed as the factor on Ecm, whereas the UHPC block above
    // reads it as a switch.
    if (so.VS == 0.0f) {
        put(s,
            R"~(// 5X 3(9("*") " SONDERBETON ") 9("*") / 8X " Werk" "stoffverhalten in Anlehnung an DIN EN 1992-1-1:2011-01" " Tabelle" A4 / 16X "mit fck =" F5.1 "  fcm =" F5.1 "  Ecm=" F6.3 "*10^3  [N/mm^2]" / 5X "Vorfaktor bei Ecm =" F5.2 "; Hochzahl für " "Parabel-Rechteck-Diagramm n =" F5.2 / 5X 75("="))~",
            {TAB[0], so.FCK, so.FCM, so.ECM, so.VA, so.HOZ});
    } else {
        put(s,
            R"~(// 5X 3(9("*") " SONDERBETON ") 9("*") / 16X "mit " "fck =" F5.1 "  fcm =" F5.1 "  Ecm=" F6.3 "*10^3  " "[N/mm^2]" / 5X "eingelesene Koeffizienten für" / 5X "Grenzzustand:" 1P 4E15.7 / 5X "Verformungen:" 1P 4E15.7 / 5X 75("="))~",
            user_polynomials({so.FCK, so.FCM, so.ECM}, so));
    }
}

// Branch D: partial safety factors.
void partial_factors(AnalysisState& s, float BN, float ALFA, float ALFM, float GCS, int KEC,
                     float EC, float ALFI, float ALFE, float PHIEFF, int KDIN, int IBW1, int IBW2,
                     int J, float& BRR) {
    // Unlike in uniform_factor, SFBU and SFBV are divisors here, and the two limit states start
    // with separate laws: A with the design strength BRR, B with the mean strength BPP.
    rec::WERK& w = s.werk;
    rec::SICH& si = s.sich;
    rec::DEHN& d = s.dehn;
    const float STW = s.steu.STW;

    // f_cd, and f_cm and E_cm for internal forces and deformations.
    BRR = ALFA * w.BETR / (si.SFBU * GCS);
    // For comparison, BRR for ALFA = 0.85, BETR = 30, SFBU = 1.5 and GCS = 1 is 25.5 / 1.5 = 17.0.
    // BPP is formed in the same way from BETP with the factors for internal forces and
    // deformations.
    const float BPP = ALFM * w.BETP / (si.SFBV * GCS);
    // The unreduced modulus is kept because the report prints it beside the result and the next
    // line overwrites w.EB.
    const float EB0 = w.EB;
    w.EB = ALFM * w.EB / (si.SFBV * GCS);
    // Scaling in place turns the stored coefficients into stresses, so this may run only once on a
    // given set.
    for (int i = 1; i <= 4; ++i) {
        w.A(i) = BRR * w.A(i);
        w.B(i) = BPP * w.B(i);
    }

    // J is this function's own copy; the additions cover lines that only this branch prints and
    // have to be complete before page_test.
    J += 2;
    if (s.sobe.VS != 0.0f) J += 1;
    if (KDIN == 0) J += 1;
    // Room for the notice of the law switch at the end of the report.
    if (STW < 0.0f || STW == 1.0f) J += 3;

    page_test(s, J);
    partial_heading(s, BN, KEC, EC, KDIN, IBW1, IBW2);
    if (KDIN == 0) {
        put(s,
            R"~(5X "Sicherheitsbeiwert gamma,c für Grenzzustand der" " Tragfähigkeit =" F5.2 / 32X "für Schnittgrößen und Verfor" "mungen =" F5.2 / 5X "alpha für fcd =" F5.2 "   alpha für " "fcm und Ecm =" F5.2 "   gamma,c´ =" F6.3 / 5X "Beiwert für" " Gesteinskörnung alfa,E =" F5.2 / 5X "Zur Bestimmung von Ecm" " aus Ec0m  alfa,i =" F6.3 " (Tab.9,Zeile 7b,Spalte 16)")~",
            {si.SFBU, si.SFBV, ALFA, ALFM, GCS, ALFE, ALFI});
    } else {
        put(s,
            R"~(5X "Sicherheitsbeiwert gamma,c für Grenzzustand" " der Tragfähigkeit =" F5.2 / 32X "für Schnittgrößen und " "Verformungen =" F5.2 / 5X "alpha für fcd =" F5.2 "   alpha" " für fcm und Ecm =" F5.2 / 5X "Beiwert für Gesteinskörnung" " alfa,E =" F5.2)~",
            {si.SFBU, si.SFBV, ALFA, ALFM, ALFE});
    }

    // Design values, with the factor gamma,c' of high-strength concrete when it applies.
    const bool kn = s.einh.KEH == 2;
    // The value lists follow the printed formulas from left to right, which is why ALFM, SFBV and
    // GCS occur more than once.
    if (GCS > 1.0f) {
        const fields::Values v{ALFA, w.BETR, si.SFBU, GCS, BRR,     ALFM, w.BETP, si.SFBV,
                               GCS,  BPP,    ALFM,    EB0, si.SFBV, GCS,  w.EB};
        // A scale factor stays in force for the descriptors behind it, as in Fortran. Without 0P
        // after the modulus the divisors in F format would be printed a hundred times too large.
        put(s,
            kn ? R"~(5X "Grenzzust. der Tragfähigkeit " "fcd=" F4.2 "*" F8.0 "/(" F4.2 "*" F4.2 ")=" F8.0 "kN/m^2" / 5X "Schnittgrössen, Verformungen fcm=" F4.2 "*" F8.0 "/(" F4.2 "*" F4.2 ")=" F8.0 "kN/m^2" / 5X "Elastizitätsmodul Ecm =" F5.2 " *" 2P E10.3 "/(" 0P F4.2 "*" F4.2 ") =" 2P E10.3 " kN/m^2")~"
               : R"~(5X "Grenzzust. der Tragfähigkeit " "fcd=" F4.2 "*" F7.2 "/(" F4.2 "*" F4.2 ")=" F7.2 " MN/m^2" / 5X "Schnittgrössen, Verformungen fcm=" F4.2 "*" F7.2 "/(" F4.2 "*" F4.2 ")=" F7.2 " MN/m^2" / 5X "Elastizitätsmodul Ecm =" F5.2 " *" 2P E10.3 "/(" 0P F4.2 "*" F4.2 ")=" 2P E10.3 " MN/m^2")~",
            v);
    } else {
        const fields::Values v{ALFA,    w.BETR, si.SFBU, BRR, ALFM,    w.BETP,
                               si.SFBV, BPP,    ALFM,    EB0, si.SFBV, w.EB};
        put(s,
            kn ? R"~(5X "Grenzzustand der Tragfähigkeit" "  fcd =" F5.2 "*" F8.0 "/" F4.2 " =" F8.0 " kN/m^2" / 5X "Schnittgrössen und Verformungen fcm =" F5.2 "*" F8.0 "/" F4.2 " =" F8.0 " kN/m^2" / 5X "Elastizitätsmodul Ecm =" F5.2 " *" 2P E10.3 " /" 0P F5.2 " =" 2P E10.3 " kN/m^2")~"
               : R"~(5X "Grenzzustand der Tragfähigkeit" "  fcd =" F5.2 "*" F7.2 " /" F5.2 " =" F7.2 " MN/m^2" / 5X "Schnittgrössen und Verformungen fcm =" F5.2 "*" F7.2 " /" F5.2 " =" F7.2 " MN/m^2" / 5X "Elastizitätsmodul Ecm =" F5.2 " *" 2P E10.3 " /" 0P F5.2 " =" 2P E10.3 " MN/m^2")~",
            v);
    }
    if (PHIEFF > 0.0f)
        put(s,
            R"~(5X "***> Berücksichtigung des " "Kriechens beim Beton: Kriechzahl phi(t,t0) =" F5.2)~",
            {PHIEFF});

    // Creep reduces the modulus of state I.
    w.EB = w.EB / (1.0f + PHIEFF);
    // Computed after the creep reduction so that G falls together with E; PHIEFF = 2 leaves a
    // third of both.
    w.GB = w.EB / (2.0f * s.steu.QDZ + 2.0f);

    // Moduli from this limit on are printed with two digits before the decimal point, smaller ones
    // with one: 3.0E7 appears as 30.00E+06 under 2P and as 3.000E+07 under 1P. FKR scales the
    // limit.
    const float big = s.einh.FKR * 1.0e6f;
    const fields::Values moduli{w.EB, w.GB, std::string(s.einh.NDK.str())};
    // Three cases are enough: for a Poisson's ratio that is not negative, G is at most half of E
    // and cannot reach the limit alone.
    if (w.EB >= big && w.GB >= big) {
        put(s,
            R"~(5X "für Zustand I: E-Modul Eco =" 2P E10.3 "  G-Modul Gco =" E10.3 1X A2 "/m^2")~",
            moduli);
    } else if (w.EB >= big) {
        put(s,
            R"~(5X "für Zustand I: E-Modul Eco =" 2P E10.3 "  G-Modul Gco =" 1P E10.3 1X A2 "/m^2")~",
            moduli);
    } else {
        put(s,
            R"~(5X "für Zustand I: E-Modul Eco =" 1P E10.3 "  G-Modul Gco =" E10.3 1X A2 "/m^2")~",
            moduli);
    }
    poisson_line(s);
    long_term_line(s, ALFM);
    put(s, R"~(/ 7X "Faktor    Eps" 8X "Eps^2" 6X "Eps^3" 6X "Eps^4" / 5X 52("-"))~");

    // The law lines show A and B before the law switch.
    const fields::Values laws = with_laws({}, w, true, true);
    // The sign of STW only tells whether the deformation state is switched too, so -2 and 2 name
    // the same design law. Values of 1 or less in magnitude stand for the parabola-rectangle law.
    const float stw = std::fabs(STW);
    // VS is read again because partial_heading may have set it to 1 for a special UHPC; its
    // computed coefficients are then labelled by limit state and not by the type of curve.
    if (s.sobe.VS != 0.0f) {
        put(s,
            R"~(5X "Sigma,d =" 1P E10.3 3(1X E10.3) " (Grenzzustand)" / 5X 52("-") / 5X "Sigma,m =" E10.3 3(1X E10.3) " (Verformungszustand)" / 5X 52("-"))~",
            laws);
    } else if (stw <= 1.0f) {
        put(s,
            R"~(5X "Sigma,d =" 1P E10.3 3(1X E10.3) " (Parabel-Rechteck,fcd)" / 5X 52("-") / 5X "Sigma,m =" E10.3 3(1X E10.3) " (Hyperbel mit Ecm,fcm)" / 5X 52("-"))~",
            laws);
    } else if (stw == 2.0f) {
        put(s,
            R"~(5X "Sigma,d =" 1P E10.3 3(1X E10.3) " (Hyperbel mit Ecd,fcd)" / 5X 52("-") / 5X "Sigma,m =" E10.3 3(1X E10.3) " (Hyperbel mit Ecm,fcm)" / 5X 52("-"))~",
            laws);
    }
    // These are the strains before the law switch below, like the coefficients above them.
    put(s,
        R"~(5X "Zulässige Randverzerrungen für Grenzzustand  " "  für Verformungen" / 19X "Druckseite   ec2u =" 1P E10.2 4X "ec1u =" E10.2 / 19X "Zugseite      esu =" E10.2 5X "euk =" E10.2 / 19X "Maximum Druck ec2 =" E10.2 5X "ec1 =" E10.2 / 19X "Beton auf Zug" 21X "ect =" E10.2)~",
        {d.EC2U, d.EC1U, d.ES2U, d.ES1U, d.EC2, d.EC1, d.ECT});
    tension_warning(s);

    // Law switch.
    if (STW < 0.0f) {
        // The deformation state uses the design law, its limit strains and steel factors.
        if (STW == -1.0f) {
            put(s,
                R"~(/ 5X 5("*") " ACHTUNG : Es wird " "auch für den Verformungszustand mit dem *****" / 5X 5("*") 11X "Parabel-Rechteck-Diagramm (Sigma,d) gerechnet   *****")~");
        } else if (STW == -2.0f) {
            put(s,
                R"~(/ 5X 5("*") " ACHTUNG : Es wird " "auch für den Verformungszustand" 6X 5("*") / 5X 5("*") 11X "mit der Hyperbel Ecd,fcd (Sigma,d) gerechnet *****")~");
        }
        // The whole set must move together: a law combined with the limit strains of the other one
        // would be evaluated outside its range. EB and GB keep the values derived from Ecm.
        for (int i = 1; i <= 4; ++i) w.B(i) = w.A(i);
        d.EC1 = d.EC2;
        d.ES1U = d.ES2U;
        d.EC1U = d.EC2U;
        si.SFSV = si.SFSU;
        si.SFVV = si.SFVU;
    } else if (STW == 1.0f) {
        // The ultimate limit state uses the realistic law.
        put(s,
            R"~(/ 5X "***** ACHTUNG : Es wird auch für den Grenz" "zustand der Tragfähigkeit mit" / 5X 5("*") 11X "dem wirk" "lichkeitsnahen Betonverhalten (Sigma,m) gerechnet")~");
        // The same exchange in the other direction. D1045N divides by SFSU and SFVU after BETON
        // has returned, so the steel strengths of the ultimate state follow this switch as well.
        // BRR stays at the design strength.
        for (int i = 1; i <= 4; ++i) w.A(i) = w.B(i);
        d.EC2 = d.EC1;
        d.EC2U = d.EC1U;
        d.ES2U = d.ES1U;
        si.SFSU = si.SFSV;
        si.SFVU = si.SFVV;
    }
    page_count(s, J);
}

}  // namespace

// Splits the class, estimates the length of the report and hands over to one of the two safety
// concepts, which scale the laws in s.werk and print the block. The law and strain records must be
// filled beforehand, and one call uses them up because the scaling is done in place.
void BETON(AnalysisState& s, float BN, float ALFA, float ALFM, float GCS, int KEC, float EC,
           float ALFI, float ALFE, float PHIEFF, int KDIN) {
    // Class numbers f_ck and cube strength of a strength class.
    int IBW1 = 0;
    int IBW2 = 0;
    if (BN > 0.0f) {
        // The cube strength takes two digits in the lower classes and three in the higher ones:
        // 3037 splits into 30 and 37, 100115 into 100 and 115. A special concrete leaves both
        // numbers at 0.
        const int IQ = BN <= 9999.0f ? 100 : 1000;
        IBW1 = itrunc(BN) / IQ;
        IBW2 = itrunc(BN) - IBW1 * IQ;
    }

    // Basic line count of the report; each following condition repeats the one under which the
    // optional line is printed.
    int J = 26;
    if (ALFM != 1.0f && s.steu.YJTV != 1) J += 1;
    // The creep line exists only under partial safety factors, hence the additional test of SFR.
    if (PHIEFF > 0.0f && s.sich.SFR <= 1.0f) J += 1;
    if (s.dehn.ECT > 1.0e-4f) J += 2;

    float BRR = 0.0f;
    // A value above 1 selects the uniform factor; exactly 1 still means partial factors. The law
    // switch STW acts only in the second branch.
    if (s.sich.SFR > 1.0f) {
        uniform_factor(s, BN, ALFA, ALFM, GCS, KEC, EC, ALFE, KDIN, IBW1, IBW2, J, BRR);
    } else {
        partial_factors(s, BN, ALFA, ALFM, GCS, KEC, EC, ALFI, ALFE, PHIEFF, KDIN, IBW1, IBW2, J,
                        BRR);
    }
    // BRR is a positive strength and is stored with its sign reversed.
    s.tbew.FCD = -BRR;
}

// The concrete comes first because BETON may change the steel factors in s.sich that the later
// steps use. Bars and tendons follow, each read and then given its material values. A negative
// console unit KRW after one of these steps means failure and ends the sequence at once, leaving
// the later results unset.
void D1045N(AnalysisState& s, int NH, Span1<int> NZ, float BN, float ALFA, float ALFM, float GCS,
            int KEC, float EC, float ALFI, float ALFE, float PHIEFF, Span1<float> XF,
            Span1<float> YF, Span1<float> FE, Span1<float> DE, Span1<float> XFA, Span1<float> YFA,
            Span1<float> XFE, Span1<float> YFE, Span1<float> XV, Span1<float> YV, Span1<float> FV,
            Span1<float> ZV, Span1<float> XVM, Span1<float> YVM, float& FCSR, Span1<float> EF,
            Span1<float> BETF, Span1<float> BFU, Span1<float> EV, Span2<float> BETV,
            Span1<float> BVU, int KDIN, int KPHI) {
    rec::SICH& si = s.sich;
    rec::DIMS& dims = s.dims;
    BETON(s, BN, ALFA, ALFM, GCS, KEC, EC, ALFI, ALFE, PHIEFF, KDIN);
    // Without bars or tendons the first moduli and the torsion defaults are defined as 0 and not
    // left over from earlier data. EF and EV therefore need at least one element even when NF and
    // NV are 0.
    EF(1) = 0.0f;
    EV(1) = 0.0f;
    s.tbew.ES = 0.0f;
    s.tbew.FYD = 0.0f;

    if (dims.NF > 0) {
        BEWSLF(s, dims.NFD, dims.NF, NH, XF, YF, FE, DE, XFA, YFA, XFE, YFE);
        if (s.einaus.KRW < 0) return;
        // EMODEA serves both kinds of steel; NZ(1) is 1 for the bars and is set to 2 before the
        // call for the tendons.
        NZ(1) = 1;
        EMODEA(s, dims.NFD, dims.NF, NZ, EF, BETF, BFU, s.dehn.EPSFSU, s.dehn.EPSFSV, 0);
        if (s.einaus.KRW < 0) return;
        if (si.SFR > 1.0f) {
            // Uniform factor: SFSV is the factor on the yield strength, SFSU the
            // ratio of tensile to yield strength.
            for (int i = 1; i <= dims.NF; ++i) {
                // The order matters, because the tensile strength is built on the yield strength
                // already raised: 500 with SFSV = 1.1 gives 550, and SFSU = 1.05 then gives 577.5.
                // The BFU supplied by EMODEA is replaced.
                BETF(i) = si.SFSV * BETF(i);
                BFU(i) = si.SFSU * BETF(i);
            }
            // Both factors are now part of the strengths. With SFSU at 1 the division for FYD
            // below returns the raised yield strength itself; under partial factors it still
            // divides, 500 / 1.15 = 434.8.
            si.SFSU = 1.0f;
            si.SFSV = 1.0f;
        }
        // The first bar's steel is the default of the torsion reinforcement.
        s.tbew.FYD = BETF(1) / si.SFSU;
        s.tbew.ES = EF(1);
    }

    if (dims.NV <= 0) return;
    BEWSPN(s, dims.NVD, dims.NV, dims.ND, XV, YV, FV, ZV, XVM, YVM, KPHI, FCSR);
    if (s.einaus.KRW < 0) return;
    NZ(1) = 2;
    // Only column 2 of BETV is passed on; column 1 is filled afterwards, depending on the safety
    // concept.
    EMODEA(s, dims.NVD, dims.NV, NZ, EV, BETV.col(2), BVU, s.dehn.EPSFVU, s.dehn.EPSFVV, KPHI);
    if (s.einaus.KRW < 0) return;
    if (si.SFR > 1.0f) {
        for (int i = 1; i <= dims.NV; ++i) {
            // Column 1 is copied after the scaling, so both columns agree. BVU is multiplied by
            // its own factor, unlike the bars, where SFSU is a ratio to the yield strength.
            BETV(i, 2) = si.SFVV * BETV(i, 2);
            BETV(i, 1) = BETV(i, 2);
            BVU(i) = si.SFVU * BVU(i);
        }
        // Neutral from here on, since the tendon strengths already contain them.
        si.SFVU = 1.0f;
        si.SFVV = 1.0f;
    } else {
        // Under partial factors column 1 takes the strength BVU while column 2 keeps what EMODEA
        // returned.
        for (int i = 1; i <= dims.NV; ++i) BETV(i, 1) = BVU(i);
        // Yield strain of the tendons for the ultimate state, from the last tendon.
        s.dehn.EPSFVU = BVU(dims.NV) / (si.SFVU * EV(dims.NV));
        // With ERED set the division by SFVU is undone, leaving BVU / EV. For 1500, 195000 and
        // SFVU = 1.15 the strain goes from 0.00669 back to 0.00769.
        if (si.ERED != 0.0f) s.dehn.EPSFVU = s.dehn.EPSFVU * si.SFVU;
    }
}
