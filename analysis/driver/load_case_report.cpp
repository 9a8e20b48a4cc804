// Result report of a load case: fixed blocks written between the calls of the
// calculation sequence, each with the line counts of its layout.
#include "analysis/driver/load_case_report.hpp"

#include <cmath>
#include <string_view>
#include <vector>

#include "analysis/core/paging.hpp"
#include "platform/fields.hpp"

namespace {

// Turns the results held in AnalysisState into the German text of the report; nothing is
// calculated here beyond ratios, edge stresses, degrees and the secant modulus. Small helpers
// append finished lines to a Lines vector, and the public writers string them together in printing
// order. Most writers then hand the vector to write_block together with a line count worked out by
// hand, so a changed layout needs a changed count. The gross section, the load and the stiffnesses
// go straight to the unit NDA and settle their paging separately. The stiffness heading has to
// come first in its group, because it counts the lines for the writers that follow it.
constexpr std::string_view TEXGZT = "  GRENZZUSTAND DER TRAGFÄHIGKEIT";
// The law texts are padded with blanks to exactly 40 characters so that they fill the A40 field of
// the headings; a new text should keep that width.
constexpr std::string_view PR1045 = " MIT PARABEL-RECHTECK-DIAGRAMM und Fcd  ";
constexpr std::string_view HYPFCM = " MIT HYPERBEL-VERLAUF und MAXIMUM = Fcm ";
constexpr std::string_view HYPFCD = " MIT HYPERBEL-VERLAUF und MAXIMUM = Fcd ";
constexpr std::string_view HYPFCR = " MIT RECHNERISCHEN WERKSTOFFMITTELWERTEN";
constexpr std::string_view UHFB_FCM = " MIT LINEAREM VERLAUF und MAXIMUM = Fcm ";
constexpr std::string_view UHFB_FCD = " MIT LINEAREM VERLAUF und MAXIMUM = Fcd ";
// Eight characters, matching the A8 fields, while the two moment names below fit the A4 fields. A
// longer name would not fit the columns of the tables.
constexpr std::string_view TEXMED = "M_Ed,res";
constexpr std::string_view TEXMGR = "M_gr";
constexpr std::string_view TEXMRD = "M_Rd";

using Lines = std::vector<std::string>;

// Keeps the order of both vectors. The two arguments must be different vectors, since inserting a
// vector's own range into itself is undefined.
void append(Lines& to, const Lines& from) {
    to.insert(to.end(), from.begin(), from.end());
}

// Chooses between the MN and the kN layouts. The values themselves are not converted, so they must
// already be in the unit that KEH stands for; the layouts differ in unit text and decimals, and
// where a pair shares one argument list both must take the values in the same order.
bool mn_form(const AnalysisState& s) {
    return s.einh.KEH == 1;
}

float degrees(const AnalysisState& s, float radians) {
    return radians * (180.0f / s.steu.PI);
}

// The layouts print this text in two columns (A2) and complete it themselves, with "m" for a
// moment or "/m^2" for a modulus.
std::string unit_text(const AnalysisState& s) {
    return std::string(s.einh.NDK.str());
}

// Concrete stress of a law p1..p4 at the strain eps. The laws hold for
// compression; an edge stretched (a state with the whole section in tension)
// is cracked and carries nothing, as the inner forces count it, rather than
// the polynomial continued into tension.
float stress(const Arr1<float, 4>& p, float eps) {
    // Strains are negative in compression. A strain of exactly 0 passes this test and gives 0
    // through the polynomial anyway, as the law has no constant term.
    if (eps > 0.0f) return 0.0f;
    // With p = (2, 1, 0, 0) and eps = -1 this gives -2 + 1 = -1, a compressive stress with a
    // negative sign.
    return p(1) * eps + p(2) * eps * eps + p(3) * eps * eps * eps + p(4) * eps * eps * eps * eps;
}

// ---------------------------------------------------------------- the family of result blocks

// L1 and L2 headings; nothing when the law text is left out.
void heading_L1(Lines& l, std::string_view law) {
    // An empty text drops the blank lines of the heading along with its title, because all of them
    // come from the one layout below.
    if (law.empty()) return;
    append(l, fields::write("// 6X A32 A40", {std::string(TEXGZT), std::string(law)}));
}

void heading_L2(Lines& l, std::string_view law) {
    if (law.empty()) return;
    append(l,
           fields::write(R"~(// 7X "ERGEBNISSE FÜR VERFORMUNGSZUSTAND" A40)~", {std::string(law)}));
}

// Adds one line when there are tendons. The limit-state blocks repeat the test NV > 0 in their
// line counts, so both places must change together.
void prestress_L3(const AnalysisState& s, Lines& l, float factor) {
    if (s.dims.NV <= 0) return;
    append(l, fields::write(
                  R"~(11X ">>> Einwirkungsfaktor für Vorspannung  gamma_p,fav =" F6.3 " <<<")~",
                  {factor}));
}

// Two lines: the required ratio and a rule of 74 signs. The name of the moment must fit four
// columns, as M_Rd and M_gr do.
void requirement_L4(Lines& l, std::string_view moment, float SFR) {
    append(
        l,
        fields::write(
            R"~(9X ">>> Das Verhältnis " A4 "/" A8 " muss mindestens" F5.2 " betragen <<<" / 6X 74("="))~",
            {std::string(moment), std::string(TEXMED), SFR}));
}

// One line, written by the callers when KSFR is 1; they add 1 to their line count under the same
// condition.
void missed_safety_L6(Lines& l) {
    append(
        l,
        fields::write(
            R"~(6X ">>> Geforderte Sicherheit für den Grenzzustand ist nicht vorhanden !!! <<<")~"));
}

// Two lines in either unit. The caller passes the finished ratio, while the acting moment and the
// normal force are read from VERF and LAST here, so these must still belong to the load case being
// reported.
void moments_L7(const AnalysisState& s, Lines& l, std::string_view moment, float value,
                float ratio) {
    const std::string_view kn =
        R"~(6X A8 " =" F11.3 " kNm   " A4 " =" F11.3 " kNm   " A4 "/" A8 " =" F7.3 / 13X "N =" F11.3 " kN")~";
    const std::string_view mn =
        R"~(6X A8 " =" F11.6 " MNm   " A4 " =" F11.6 " MNm   " A4 "/" A8 " =" F7.3 / 13X "N =" F11.6 " MN")~";
    append(l, fields::write(mn_form(s) ? mn : kn,
                            {std::string(TEXMED), s.verf.RM, std::string(moment), value,
                             std::string(moment), std::string(TEXMED), ratio, s.last.ANK}));
}

// Three lines, the first of them blank: the number of steps, then the strains at the compressed
// concrete edge, in the steel and at the other concrete edge, in the order of the labels.
void iterations_L10(Lines& l, int steps, float rd, float rz, float rbz) {
    append(
        l,
        fields::write(
            R"~(/ 6X "nach" I5 " Iterationen:" / 6X "VERZERRUNGEN eps_c2=" 1P E12.4 5X "eps_s1=" E11.4 "  eps_ct=" E11.4)~",
            {steps, rd, rz, rbz}));
}

// The stress comes from the caller because the limit states evaluate different laws: A for the
// ultimate state, B for the limit moment and the deformation state.
void edge_stress_L11(const AnalysisState& s, Lines& l, float sigma) {
    append(l, fields::write(mn_form(s) ? R"~(6X "BETONRANDSPANNUNG  =" F8.3 " MN/m^2")~"
                                       : R"~(6X "BETONRANDSPANNUNG  =" F8.0 " kN/m^2")~",
                            {sigma}));
}

// The variant for a section compressed throughout: the stresses of both edges share one line,
// followed by the strain that belongs to the second stress.
void edge_stresses_L12(const AnalysisState& s, Lines& l, float top, float bottom, float eps) {
    append(
        l,
        fields::write(
            mn_form(s)
                ? R"~(6X "BETONRANDSPANNUNG  =" F8.3 " MN/m^2 und" F8.3 "  bei eps_c1 =" 1P E11.3)~"
                : R"~(6X "BETONRANDSPANNUNG  =" F8.0 " kN/m^2 und" F8.0 "  bei eps_c1 =" 1P E11.3)~",
            {top, bottom, eps}));
}

// L13 or L14: forces and the resisting moments of a limit state.
void forces_L13(const AnalysisState& s, Lines& l, float fc, float fs, float fct,
                std::string_view moment, float my, float mz) {
    const std::string m(moment);
    // The test is for exactly zero: without a concrete tensile force its column is left out. The
    // two cases need separate calls because the layouts take six and seven values. Both print two
    // lines, so the line count of the block does not depend on this choice.
    if (fct == 0.0f) {
        const std::string_view kn =
            R"~(6X "KRÄFTE ........  Fc=" F11.3 " kN" 7X "Fs=" F10.3 " kN" / 6X "TRAGMOMENTE  " A4 ",y=" F11.3 " kNm  " A4 ",z=" F10.3 " kNm")~";
        const std::string_view mn =
            R"~(6X "KRÄFTE ........  Fc=" F11.6 " MN" 7X "Fs=" F10.6 " MN" / 6X "TRAGMOMENTE  " A4 ",y =" F11.6 " MNm  " A4 ",z=" F10.6 " MNm")~";
        append(l, fields::write(mn_form(s) ? mn : kn, {fc, fs, m, my, m, mz}));
        return;
    }
    const std::string_view kn =
        R"~(6X "KRÄFTE ........  Fc=" F11.3 " kN" 7X "Fs=" F10.3 " kN   Fct=" F8.3 " kN" / 6X "TRAGMOMENTE  " A4 ",y=" F11.3 " kNm  " A4 ",z=" F10.3 " kNm")~";
    const std::string_view mn =
        R"~(6X "KRÄFTE ........  Fc=" F11.6 " MN" 7X "Fs=" F10.6 " MN   Fct=" F8.6 " MN" / 6X "TRAGMOMENTE  " A4 ",y=" F11.6 " MNm  " A4 ",z=" F10.6 " MNm")~";
    append(l, fields::write(mn_form(s) ? mn : kn, {fc, fs, fct, m, my, m, mz}));
}

// L15 or L16: forces and inner moments of the deformation state.
void forces_L15(const AnalysisState& s, Lines& l) {
    const rec::VERF& v = s.verf;
    // The same choice as in forces_L13, here on ZB and with four or five values. The moments carry
    // the label M_EqS, and the forces are read straight from VERF.
    if (v.ZB == 0.0f) {
        const std::string_view kn =
            R"~(6X "KRÄFTE ........  Fc=" F11.3 " kN" 7X "Fs=" F10.3 " kN" / 6X "TRAGMOMENTE M_EqS,y=" F11.3 " kNm;MEqS,z=" F10.3 " kNm")~";
        const std::string_view mn =
            R"~(6X "KRÄFTE ........  Fc=" F11.6 " MN" 7X "Fs=" F10.6 " MN" / 6X "TRAGMOMENTE M_EqS,y=" F11.6 " MNm;MEqS,z=" F10.6 " MNm")~";
        append(l, fields::write(mn_form(s) ? mn : kn, {v.DB, v.Z, v.TMX, v.TMY}));
        return;
    }
    const std::string_view kn =
        R"~(6X "KRÄFTE ........  Fc=" F11.3 " kN" 7X "Fs=" F10.3 " kN   Fct=" F8.3 " kN" / 6X "TRAGMOMENTE M_EqS,y=" F11.3 " kNm;MEqS,z=" F10.3 " kNm")~";
    const std::string_view mn =
        R"~(6X "KRÄFTE ........  Fc=" F11.6 " MN" 7X "Fs=" F10.6 " MN   Fct=" F8.6 " MN" / 6X "TRAGMOMENTE M_EqS,y=" F11.6 " MNm;MEqS,z=" F10.6 " MNm")~";
    append(l, fields::write(mn_form(s) ? mn : kn, {v.DB, v.Z, v.ZB, v.TMX, v.TMY}));
}

void angles_L17(const AnalysisState& s, Lines& l, int steps, float beta, float gamma) {
    append(
        l,
        fields::write(
            R"~(/ 6X "Winkel nach" I4 " Änderungen in Bogenmass und Grad :" / 6X "BETA =" F9.6 "(" F6.1 ")  GAMMA =" F9.6 "(" F6.1 ")")~",
            {steps, beta, degrees(s, beta), gamma, degrees(s, gamma)}));
}

void relaxed_angle_L18(const AnalysisState& s, Lines& l, float tolerance, float DIFWZ) {
    // An exact comparison is enough, because the question is whether the iteration changed the
    // tolerance at all, not by how much. The blocks use the same comparison to count this line; a
    // test with a margin here would put the count out of step.
    if (tolerance == DIFWZ) return;
    // The tolerance is held multiplied by FAKW, so it is divided by it for printing.
    append(l, fields::write(R"~(6X "MAX. WINKELABWEICHUNG AUF  " F10.6 "  GEÄNDERT")~",
                            {tolerance / s.steu.FAKW}));
}

}  // namespace

// ---------------------------------------------------------------- section values and load

void write_banner(AnalysisState& s) {
    // The banner is 4 lines high: two blank lines, the title and the stars. The 18 equals these 4
    // plus the 14 lines that write_gross_section counts, so the banner is not parted from the
    // table below it.
    write_block(s, 18,
                fields::write(R"~(// 21X "* ERGEBNISAUSGABE DER BERECHNUNGEN *" / 21X 36("*"))~"),
                4);
}

void write_gross_section(AnalysisState& s) {
    const rec::QUER& q = s.quer;
    const rec::TVID& t = s.tvid;
    Lines l = fields::write(
        R"~(/ 6X "QUERSCHNITTSWERTE DES BETONS OHNE BEWEHRUNG  ( Dimensionen [m] )" / 6X 43("="))~");
    append(
        l,
        fields::write(
            R"~(/ 6X "- BEZOGEN AUF EINGABEACHSEN" / 8X "BETON  -    FLÄCHE" 6X "Ac =" 1P E12.5 / 8X "STATISCHE  MOMENTE" 6X "Sy =" E12.5 5X "Sz =" E12.5 / 8X "TRÄGHEITSMOMENTE" 8X "Iy =" E12.5 5X "Iz =" E12.5 / 31X "Iyz =" E12.5 / 8X "BETON - SCHWERPUNKT   ys,c =" F7.4 8X "zs,c =" F7.4 /)~",
            {q.F, q.Y1, q.X1, q.Y2, q.X2, q.X1Y1, t.XSB, t.YSB}));
    append(
        l,
        fields::write(
            R"~(6X "- BEZOGEN AUF SCHWERPUNKT UND RICHTUNG DER EINGABEACHSEN" / 8X "TRÄGHEITSMOMENTE" 8X "Iy =" 1P E12.5 5X "Iz =" E12.5 / 31X "Iyz =" E12.5 // 6X "- BEZOGEN AUF HAUPTACHSEN (WINKEL PHI =" F7.3 " =" F5.1 " GRAD)" / 8X "HAUPTTRÄGHEITSMOMENTE Iy,c =" 1P E12.5 "   Iz,c =" E12.5)~",
            {t.TXB, t.TYB, t.TXYB, t.PHIB, degrees(s, t.PHIB), t.TXBH, t.TYBH}));
    s.units.write(s.einaus.NDA, l);
    page_count(s, 14);
}

void write_ideal_section(AnalysisState& s, Span1<const float> EF, Span1<const float> EV) {
    const rec::TVID& t = s.tvid;
    const rec::BIEG& b = s.bieg;
    const std::string ndk = unit_text(s);
    // The first element is read only when a bar, or below a tendon, exists; otherwise 0 is printed
    // and the layout stays the same.
    const float es = s.dims.NF > 0 ? EF(1) : 0.0f;
    const float ep = s.dims.NV > 0 ? EV(1) : 0.0f;
    Lines l = fields::write(
        R"~(// 6X "IDEELLE QUERSCHNITTSWERTE   (Dimensionen [m])" / 6X 25("=") / 6X "BETON -     E-MODUL Ec =" 1P E12.5 1X A2 "/m^2" / 6X "BETONSTAHL- E-MODUL Es =" E12.5 1X A2 "/m^2" 5X "Es/Ec-1 =" F6.2 / 6X "SPANNSTAHL- E-MODUL Ep =" 1P E12.5 1X A2 "/m^2" 5X "Ep/Ec-1 =" F6.2)~",
        {s.werk.EB, ndk, es, ndk, t.FNS, ep, ndk, t.FNZ});
    append(
        l,
        fields::write(
            R"~(/ 6X "- BEZOGEN AUF EINGABEACHSEN (Angabe Bewehrungsanteile OHNE Faktor (n-1))" / 8X "BETONSTAHL :  FLÄCHE" 5X "As =" 1P E12.5 / 19X "STAT. MOMENTE Sy =" E12.5 5X "Sz =" E12.5 / 8X "SPANNSTAHL :  FLÄCHE     Ap =" E12.5 / 19X "STAT. MOMENTE Sy =" E12.5 5X "Sz =" E12.5)~",
            {t.AS, t.SXS, t.SYS, t.AZ, t.SXZ, t.SYZ}));
    append(
        l,
        fields::write(
            R"~(8X "IDEELLE  -  FLÄCHE       Ai =" 1P E12.5 / 8X "STATISCHE  MOMENTE     Sy,i =" E12.5 "   Sz,i =" E12.5 / 8X "IDEELLER SCHWERPUNKT   ys,i =" F7.4 8X "zs,i =" F7.4 /)~",
            {b.AID, b.SXID, b.SYID, b.XSID, b.YSID}));
    append(
        l,
        fields::write(
            R"~(6X "- BEZOGEN AUF IDEELLEN SCHWERPUNKT UND RICHTUNG DER EINGABEACHSEN" / 8X "(Angabe Bewehrungsanteile OHNE Faktor (n-1))" / 8X "BETONSTAHL :" / 14X "TRÄGHEITSMOMENTE Iy,s =" 1P E12.5 "   Iz,s =" E12.5 / 30X "Iyz,s =" E12.5 / 8X "SPANNSTAHL :" / 14X "TRÄGHEITSMOMENTE Iy,p =" 1P E12.5 3X "Iz,p =" E12.5 / 30X "Iyz,p =" E12.5)~",
            {b.TXS, b.TYS, b.TXYS, b.TXZ, b.TYZ, b.TXYZ}));
    append(
        l,
        fields::write(
            R"~(8X "IDEELLER QUERSCHNITT :" / 8X "TRÄGHEITSMOMENTE" 7X "Iy,i =" 1P E12.5 "   Iz,i =" E12.5 / 30X "Iyz,i =" E12.5 // 6X "- BEZOGEN AUF HAUPTACHSEN (WINKEL PHI =" F7.3 " =" F5.1 " GRAD)" / 8X "HAUPTTRÄGHEITSMOMENTE  Iy,i =" 1P E12.5 "   Iz,i =" E12.5)~",
            {b.TXID, b.TYID, b.TXYID, b.PHI, degrees(s, b.PHI), b.TXSH, b.TYSH}));
    write_block(s, 30, l);
}

void write_explanation(AnalysisState& s) {
    // The 12 lines are two blank lines, the title with its rule, one blank line and seven lines of
    // explanation.
    write_block(
        s, 12,
        fields::write(
            R"~(// 6X "BERECHNUNG BELASTUNGSABHÄNGIGER WERTE" / 6X 37("=") // 6X "+++ ERLÄUTERUNGEN ZUR ERGEBNISAUSGABE (Winkel positiv im Uhrzeigersinn) +++" / 6X "ALFA  = Winkel zwischen der y-Achse und" / 14X "dem resultierenden äusseren Momentenvektor M_Ed,res" / 6X "BETA  = Neigungswinkel der Nulllinie bezogen auf die y-Achse" / 6X "GAMMA = Winkel zwischen der Nulllinie und" / 14X "dem resultierenden inneren Momentenvektor M_Rd bzw. M_EqS" / 6X "Tragmomente M_...,y und M_...,z sind auf um BETA gedrehte Achsen bezogen.")~"));
}

void write_load(AnalysisState& s, int KERL) {
    const rec::LAST& L = s.last;
    // The page change must come before the output, as this block is written directly and counted
    // afterwards. With KSGR = 66, a first load case at KSU = 34 stays on the page (34 + 32 = 66),
    // while KSU = 35 moves on. A KERL other than 0 always starts a new page.
    if (s.einaus.KSU + 32 > s.einaus.KSGR || KERL != 0) SEITNR(s);
    Lines l = fields::write(
        KERL <= 9 ? R"~(// 6X "ÄUSSERE BELASTUNG My,Mz,N - Lastfall" I2 / 6X 38("=") /)~"
                  : R"~(// 6X "ÄUSSERE BELASTUNG My,Mz,N - Lastfall" I3 / 6X 39("=") /)~",
        {KERL});
    const std::string_view kn =
        R"~(6X "MOMENTE My =" F11.3 " kNm" 5X "Mz =" F11.3 " kNm" // 6X "Die NORMALKRAFT  N =" F11.3 " kN   mit vorgegebenem" / 6X "ANGRIFFSPUNKT   yn =" F8.4 " m   zn =" F8.4 " m  wird in" / 6X "den geom. Schwerpunkt (ys =" F8.4 " m  , zs =" F8.4 " m) verschoben." // 6X "Die RESULTIERENDE MOMENTENBELASTUNG beträgt dann:" / 6X "My,res =" F11.3 " kNm" 5X "Mz,res =" F11.3 " kNm")~";
    const std::string_view mn =
        R"~(6X "MOMENTE My =" F11.6 " MNm" 5X "Mz =" F11.6 " MNm" // 6X "Die NORMALKRAFT  N =" F11.6 " MN   mit vorgegebenem" / 6X "ANGRIFFSPUNKT   yn =" F8.4 " m   zn =" F8.4 " m  wird in" / 6X "den geom. Schwerpunkt (ys =" F8.4 " m  , zs =" F8.4 " m) verschoben." // 6X "Die RESULTIERENDE MOMENTENBELASTUNG beträgt dann:" / 6X "My,res =" F11.6 " MNm" 5X "Mz,res =" F11.6 " MNm")~";
    append(l, fields::write(mn_form(s) ? mn : kn,
                            {L.AMX, L.AMY, L.ANK, L.XNK, L.YNK, L.XGS, L.YGS, L.RMX, L.RMY}));
    s.units.write(s.einaus.NDA, l);
    page_count(s, 15);
}

void write_results_not_computable(AnalysisState& s) {
    // Three lines, the message between two blank lines. It depends on no result, so it can be
    // written when the values of the load case are unusable.
    write_block(
        s, 3,
        fields::write(
            R"~(/ 6X "*** ERGEBNISWERTE NICHT BERECHENBAR - BERECHNUNG ABGEBROCHEN ***" /)~"));
}

void write_outline_without_area(AnalysisState& s) {
    write_block(s, 3,
                fields::write(
                    R"~(/ 6X "*** BETONQUERSCHNITT OHNE FLÄCHE - BERECHNUNG ABGEBROCHEN ***" /)~"));
}

// ---------------------------------------------------------------- limit states

std::string ultimate_law_text(float SFR, int IKLS, float STW) {
    // A factor other than 1 decides before IKLS and STW are looked at. So SFR = 1.75 with STW = 2
    // names the mean material values, and with STW = 0 the heading is left out.
    if (SFR != 1.0f) return STW > 0.0f ? std::string(HYPFCR) : std::string();
    // From here on SFR is exactly 1. IKLS above 15 outranks STW: IKLS = 16 names the linear law
    // whatever STW says.
    if (IKLS > 15) return std::string(UHFB_FCD);
    if (STW == 0.0f || STW == -1.0f) return std::string(PR1045);
    if (STW == 1.0f) return std::string(HYPFCM);
    if (STW == 2.0f || STW == -2.0f) return std::string(HYPFCD);
    return std::string();
}

std::string deformation_law_text(float SFR, int IKLS, float STW) {
    // Unlike in ultimate_law_text, IKLS comes first here, ahead of the safety factor. For IKLS up
    // to 15, STW = 2 with SFR = 1 names the hyperbola with Fcm, where the ultimate state names
    // Fcd.
    if (IKLS > 15) return std::string(UHFB_FCM);
    if (STW >= 0.0f && SFR == 1.0f) return std::string(HYPFCM);
    if (STW >= 0.0f && SFR > 1.0f) return std::string(HYPFCR);
    if (STW == -1.0f) return std::string(PR1045);
    if (STW == -2.0f) return std::string(HYPFCD);
    return std::string();
}

std::string stiffness_law_text(float SFR, float STW) {
    // The choice rests on the sign of STW first and on SFR after that; IKLS is not consulted. A
    // factor below 1 with STW of 0 or more leaves the title out.
    if (STW < 0.0f) return std::string(PR1045);
    if (SFR == 1.0f) return std::string(HYPFCM);
    if (SFR > 1.0f) return std::string(HYPFCR);
    return std::string();
}

void write_ultimate_block(AnalysisState& s, const SequenceValues& q) {
    const rec::BRCH& b = s.brch;
    // The 16 lines are heading 3, requirement 2, moments 2, iterations 3, edge stress 1, forces 2
    // and angles 3. Tendons and a changed angle tolerance add one each, so a prestressed section
    // with a changed tolerance takes 18.
    const int n = 16 + (s.dims.NV > 0 ? 1 : 0) + (b.DIFWU != q.DIFWZ ? 1 : 0);
    Lines l;
    heading_L1(l, ultimate_law_text(q.SFR, s.bekl.IKLS, s.steu.STW));
    // GAMVU is the prestress factor of the ultimate state; prestress_factors() in mirelo.cpp sets
    // it to the given factor, or to 1 when that is 0. The other two states print GAMVV, which is
    // set to 1 there.
    prestress_L3(s, l, s.last.GAMVU);
    requirement_L4(l, TEXMRD, q.SFR);
    moments_L7(s, l, TEXMRD, b.BRUCHM, b.BRUCHM / s.verf.RM);
    iterations_L10(l, b.LGU, b.RDU, b.RZU, b.RFU);
    // The ultimate state uses law A at its own edge strain RDU; the strain of another state would
    // give a stress that does not match the forces printed below.
    edge_stress_L11(s, l, stress(s.werk.A, b.RDU));
    forces_L13(s, l, b.DBU, b.ZU, b.ZFU, TEXMRD, b.BRMX, b.BRMY);
    angles_L17(s, l, b.LWU, b.BETU, b.GAMU);
    relaxed_angle_L18(s, l, b.DIFWU, q.DIFWZ);
    write_block(s, n, l);
}

void write_limit_moment_block(AnalysisState& s, const SequenceValues& q) {
    const rec::GREN& g = s.gren;
    // The same sum as in write_ultimate_block, with the tolerance DIFG of this iteration in place
    // of DIFWU.
    const int n = 16 + (s.dims.NV > 0 ? 1 : 0) + (g.DIFG != q.DIFWZ ? 1 : 0);
    Lines l;
    // The law depends on IKLS alone, not on SFR or STW, so this heading is always present.
    heading_L1(l, s.bekl.IKLS > 15 ? UHFB_FCM : HYPFCM);
    prestress_L3(s, l, s.last.GAMVV);
    requirement_L4(l, TEXMGR, q.SFR);
    moments_L7(s, l, TEXMGR, g.GRENZM, g.GRENZM / s.verf.RM);
    iterations_L10(l, g.LGV, g.GRD, g.GRZ, g.GBZ);
    edge_stress_L11(s, l, stress(s.werk.B, g.GRD));
    forces_L13(s, l, g.GDB, g.GZ, g.GZB, TEXMGR, g.GRMX, g.GRMY);
    angles_L17(s, l, g.LWV, g.BETG, g.GAMG);
    relaxed_angle_L18(s, l, g.DIFG, q.DIFWZ);
    write_block(s, n, l);
}

void write_deformation_block(AnalysisState& s, const SequenceValues& q) {
    const rec::VERF& v = s.verf;
    const int n = 17 + (s.dims.NV > 0 ? 1 : 0) + (v.LR > 5 ? 2 : 0) +
                  (s.steu.DIFW != q.DIFWZ ? 1 : 0) + (v.RZM < 0.0f ? 1 : 0) + (q.KSFR == 1 ? 1 : 0);
    Lines l;
    heading_L2(l, deformation_law_text(q.SFR, s.bekl.IKLS, s.steu.STW));
    prestress_L3(s, l, s.last.GAMVV);
    append(
        l,
        fields::write(
            R"~(10X ">>> Das Verhältnis M_EqS/M_Ed,res sollte genau" F5.2 " betragen <<<" / 6X 74("="))~",
            {q.SFR}));
    // The warning stands between the requirement and the moments it refers to.
    if (q.KSFR == 1) missed_safety_L6(l);
    const std::string_view kn =
        R"~(6X A8 " =" F11.3 " kNm  M_EqS =" F11.3 " kNm   M_EqS/" A8 "=" F7.3 / 13X "N =" F11.3 " kN")~";
    const std::string_view mn =
        R"~(6X A8 " =" F11.6 " MNm  M_EqS =" F11.6 " MNm   M_EqS/" A8 "=" F7.3 / 13X "N =" F11.6 " MN")~";
    append(l, fields::write(mn_form(s) ? mn : kn, {std::string(TEXMED), v.RM, v.TM,
                                                   std::string(TEXMED), v.TM / v.RM, s.last.ANK}));
    if (v.LR != 5) {
        // The remaining error as a share of the acting moment, without its sign: RM = 200 and TM =
        // 190 print 5.00%.
        append(l, fields::write(
                      R"~(/ 6X "*** MOMENTENGLEICHGEWICHT NUR AUF" F6.2 "% GENAU MÖGLICH ***")~",
                      {100.0f * std::fabs((v.RM - v.TM) / v.RM)}));
    }
    iterations_L10(l, v.LG, v.RD, v.RZ, v.RBZ);
    // A strain RZM of 0 or more means that the far edge is not compressed, so one edge stress is
    // enough. Below 0 the whole section is in compression and both edges are shown.
    if (v.RZM >= 0.0f) {
        edge_stress_L11(s, l, stress(s.werk.B, v.RD));
    } else {
        edge_stresses_L12(s, l, stress(s.werk.B, v.RD), stress(s.werk.B, v.RZM), v.RZM);
    }
    forces_L15(s, l);
    angles_L17(s, l, v.LW, v.BETA, v.GAMA);
    relaxed_angle_L18(s, l, s.steu.DIFW, q.DIFWZ);
    write_block(s, n, l);
}

// The limit moment printed here is read from VERF.TM, not from GREN.GRENZM, so TM must hold it at
// the time of the call. The 10 lines include the blank lines at the end of both layouts.
void write_moment_above_limit(AnalysisState& s) {
    Lines l = fields::write(
        R"~(// 6X "ITERATION VERFORMUNGSZUSTAND" / 6X 28("=") // 6X "VORHANDENES MOMENT IST GRÖSSER ALS GRENZTRAGMOMENT" /)~");
    append(l,
           fields::write(mn_form(s) ? R"~(10X "M_Ed,res =" F11.6 5X "M_gr =" F11.6 2X A2 "m" //)~"
                                    : R"~(10X "M_Ed,res =" F11.3 5X "M_gr =" F11.3 2X A2 "m" //)~",
                         {s.verf.RM, s.verf.TM, unit_text(s)}));
    write_block(s, 10, l);
}

// ---------------------------------------------------------------- stiffnesses

float secant_modulus_ESEC(const rec::WERK& werk, float STW, float RD, float RZM) {
    const Arr1<float, 4>& c = STW == 0.0f ? werk.B : werk.A;
    // The slope of the chord between both edge strains, (stress(RD) - stress(RZM)) / (RD - RZM),
    // with the division already carried out term by term. Equal edge strains, as under pure
    // compression, therefore cause no division by zero. With c = (2, 1, 0, 0), RD = -1 and RZM =
    // -0.5 it gives 2 - 1.5 = 0.5, the same as (-1 + 0.75) / (-0.5).
    if (RZM < 0.0f) {
        return c(1) + c(2) * (RD + RZM) + c(3) * (RD * RD + RD * RZM + RZM * RZM) +
               c(4) * (RD * RD * RD + RD * RD * RZM + RD * RZM * RZM + RZM * RZM * RZM);
    }
    // With the far edge not compressed the chord starts at zero strain, so this is stress(RD) / RD
    // with RD cancelled. At RD = 0 it yields the initial modulus c(1) instead of 0/0.
    return c(1) + c(2) * RD + c(3) * RD * RD + c(4) * RD * RD * RD;
}

void write_stiffness_heading(AnalysisState& s, const SequenceValues& q) {
    const int n = 39 + (q.KSFR == 1 ? 1 : 0);
    // Room is made and counted for the whole stiffness section before its first line is written.
    // The later writers of this group leave the paging alone, so calling them without this heading
    // would leave the line count behind.
    page_test(s, n);
    page_count(s, n);
    Lines l;
    const std::string law = stiffness_law_text(q.SFR, s.steu.STW);
    if (!law.empty()) {
        // The rule is as long as the title: 17 characters of the word plus the 40 of the law text
        // give 57.
        l = fields::write(R"~(// 6X "QUERSCHNITTSWERTE" A40 / 6X 57("="))~", {law});
    }
    if (q.KSFR == 1) missed_safety_L6(l);
    append(l,
           fields::write(
               R"~(/ 6X "+++++ BERECHNUNG MIT TANGENTENMODUL (Dimensionen " A2 " und m) +++++")~",
               {unit_text(s)}));
    s.units.write(s.einaus.NDA, l);
}

// Runs once for the tangent and once for the secant modulus, and must be called before the next
// run replaces the values. PHI is the same field of BIEG that write_ideal_section prints, so that
// table too has to be written before the stiffness run sets it anew.
void write_stiffness_values(AnalysisState& s) {
    const rec::BIEG& b = s.bieg;
    Lines l = fields::write(
        R"~(6X "- BEZOGEN AUF EINGABEACHSEN" / 8X "ELASTISCHE  FLÄCHE" 7X "EA =" 1P E12.5 / 8X "ELAST.STATISCHE MOMENTE ESy =" E12.5 5X "ESz =" E12.5 / 8X "BIEGESTEIFIGKEITEN" 6X "EIy =" E12.5 5X "EIz =" E12.5 / 31X "EIyz =" E12.5 / 8X "ELASTISCHER SCHWERPUNKT  yS =" F7.4 6X "zS =" F7.4 /)~",
        {b.EFL(), b.ESX(), b.ESY(), b.EIX(), b.EIY(), b.EIXY(), b.XS(), b.YS()});
    append(
        l,
        fields::write(
            R"~(6X "- BEZOGEN AUF HAUPTACHSEN (WINKEL PHI =" F7.3 1X "=" F5.1 " GRAD)" / 8X "HAUPTBIEGESTEIFIGKEITEN EIy =" 1P E12.5 5X "EIz =" E12.5 / 8X "INTEGRAL SIGMA*(y^2+z^2)*dA =" E12.5 / 8X "ANTEILE  Ac =" E12.5 "  As =" E12.5 "  Ap =" E12.5)~",
            {b.PHI, degrees(s, b.PHI), b.EIXSH(), b.EIYSH(), b.SINTB() + b.SINTE() + b.SINTV(),
             b.SINTB(), b.SINTE(), b.SINTV()}));
    s.units.write(s.einaus.NDA, l);
}

void write_secant_heading(AnalysisState& s) {
    s.units.write(
        s.einaus.NDA,
        fields::write(
            R"~(/ 6X "+++++ BERECHNUNG MIT SEKANTENMODUL (Dimensionen " A2 " und m) +++++")~",
            {unit_text(s)}));
}

void write_secant_summary(AnalysisState& s) {
    // Takes the edge strains from VERF, so the deformation state of this load case must still be
    // there. The modulus is formed here only for printing and is not stored in the state.
    const float esec = secant_modulus_ESEC(s.werk, s.steu.STW, s.verf.RD, s.verf.RZM);
    const std::string ndk = unit_text(s);
    Lines l = fields::write(
        R"~(/ 6X "SEKANTENMODUL DES BETONS  Esec =" 1P E12.5 1X A2 "/m^2" / 6X "( z.B. zur Bestimmung der Torsionssteifigkeiten )")~",
        {esec, ndk});
    append(
        l,
        fields::write(
            R"~(6X "* Tangentensteifigkeiten bezogen auf Hauptachsen mit Sekantenmodul *" / 8X "Biegesteifigkeiten    EIy,t =" 1P E12.5 "   EIz,t =" E12.5)~",
            {s.bieg.EIXST(), s.bieg.EIYST()}));
    s.units.write(s.einaus.NDA, l);
}
