// Materials of DIN 1045:1988 / DIN 4227:1988: design laws, concrete report, law
// switch, and the reading of bars and tendons.
#include "analysis/materials/old_standard.hpp"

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

// Class prefix by force unit: the class number is in kp/cm^2 under Mp.
constexpr std::array<const char*, 3> BETBEZ{"Bn", " B", " B"};

// Formats the values in list order and writes them to unit NDA; the empty default list serves
// formats that hold only text.
void put(AnalysisState& s, std::string_view format, const fields::Values& values = {}) {
    s.units.write(s.einaus.NDA, fields::write(format, values));
}

// Appends the coefficients from the first to the fourth power of strain, so two laws can follow
// one another in a single value list.
void append_law(fields::Values& v, const Arr1<float, 4>& c) {
    for (int i = 1; i <= 4; ++i) v.emplace_back(c(i));
}

// The concrete block of the report.
void concrete_block(AnalysisState& s, float BN, float FBP, float FEM, float BRR, float BPP) {
    const rec::WERK& w = s.werk;
    const rec::SOBE& so = s.sobe;
    const rec::SICH& si = s.sich;
    const rec::DEHN& d = s.dehn;
    const int KEH = s.einh.KEH;

    // A positive BN is a numbered class and is cut to its whole part, so 25.0 prints as 25.
    // Otherwise VS decides between the factors a, b, c and the coefficients that were read in.
    if (BN > 0.0f) {
        const int klasse = itrunc(std::fabs(BN));
        const char* prefix = BETBEZ[static_cast<std::size_t>(KEH == 0 ? 0 : 1)];
        if (KEH == 0) {
            put(s,
                R"~(// 7X 9("*") " Werkstoffverhalten nach DIN 4227 oder DIN" "1045:1988 " 9("*") // 22X "BETON-WERKSTOFFVERHALTEN FÜR " A2 I3 / 22X 34("="))~",
                {prefix, klasse});
        } else {
            put(s,
                R"~(// 7X 9("*") " Werkstoffverhalten nach DIN 4227 oder DIN" "1045:1988 " 9("*") // 23X "BETON-WERKSTOFFVERHALTEN FÜR" A2 I2 / 23X 32("="))~",
                {prefix, klasse});
        }
    } else if (so.VS == 0.0f) {
        put(s,
            R"~(// 5X 3(9("*") " SONDERBETON ") 9("*") / 12X " Werkstoffver" "halten in Anlehnung an DIN1045:1988 und Grasser" / 13X "mit Beta,R =" F5.1 "  Beta,Wm =" F5.1 "  Ec=" F6.3 "*10^3" "  [N/mm^2]" / 13X "Faktoren: a =" F8.4 ";  b =" F8.4 ";  c =" F8.4)~",
            {so.FCK, so.FCM, so.ECM, so.VA, so.VB, so.VC});
    } else {
        fields::Values v{so.FCK, so.FCM, so.ECM};
        // AA must go in before BB, because the format prints the ultimate state first and the
        // deformation state second.
        append_law(v, so.AA);
        append_law(v, so.BB);
        put(s,
            R"~(// 5X 3(9("*") " SONDERBETON ") 9("*") / 13X "mit Beta,R =" F5.1 "  Beta,Wm =" F5.1 "  Ec=" F6.3 "*10^3  " "[N/mm^2]" / 5X "eingelesene Koeffizienten für" / 5X "Grenzzustand:" 1P 4E15.7 / 5X "Verformungen:" 1P 4E15.7)~",
            v);
    }

    put(s,
        R"~(/ 7X "Sicherheitsbeiwerte für Grenz- und Verformungs" "zustand =" F5.2 " ," F5.2 / 7X "Faktor bei der Bestimmung von Beta,P aus Beta,Wm :" F5.2)~",
        {si.SFBU, si.SFBV, FBP});

    // The order follows the two printed equations: BETR / SFBU = BRR, then FBP * BETP / SFBV =
    // BPP. They balance because D1045A scales the law coefficients and leaves BETR and BETP as
    // they were. The branches below differ only in decimals and unit text; any other KEH prints no
    // strengths.
    const fields::Values strengths{w.BETR, si.SFBU, BRR, FBP, w.BETP, si.SFBV, BPP};
    if (KEH == 0) {
        put(s,
            R"~(7X "für    Grenzzustand    Beta,R =" F7.0 "/" F4.2 " =" F7.0 " Mp/m^2" / 7X "für Verformungszustand Beta,P =" F5.2 " *" F7.0 "/" F4.2 " =" F7.0 " Mp/m^2")~",
            strengths);
    } else if (KEH == 1) {
        put(s,
            R"~(7X "für    Grenzzustand    Beta,R =" F7.2 "/" F4.2 " =" F7.2 " MN/m^2" / 7X "für Verformungszustand Beta,P =" F5.2 " *" F7.2 "/" F4.2 " =" F7.2 " MN/m^2")~",
            strengths);
    } else if (KEH == 2) {
        put(s,
            R"~(7X "für    Grenzzustand    Beta,R =" F8.0 "/" F4.2 " =" F8.0 " kN/m^2" / 7X "für Verformungszustand Beta,P =" F5.2 " *" F8.0 "/" F4.2 " =" F8.0 " kN/m^2")~",
            strengths);
    }

    // EB already contains FEM here, and GB was derived from that reduced modulus.
    put(s, R"~(7X "für Zustand I: E-Modul Eo =" 2P E10.3 "  G-Modul Go =" E10.3 1X A2 "/m^2")~",
        {w.EB, w.GB, std::string(s.einh.NDK.str())});
    if (KEH == 1) {
        put(s, R"~(7X "Querdehnungszahl =" F5.2 6X "Eigenlast des Betons" " =" F8.5 " MN/m^3")~",
            {s.steu.QDZ, s.steu.GBET});
    } else {
        put(s, R"~(7X "Querdehnungszahl =" F5.2)~", {s.steu.QDZ});
    }
    if (FEM != 1.0f)
        put(s, R"~(7X "Ein Dauerlasteinfluss ist mit dem Faktor" F5.2 "berücksichtigt !")~", {FEM});

    fields::Values laws;
    append_law(laws, w.A);
    append_law(laws, w.B);
    // VS alone picks the table, so numbered classes with VS = 0 also get the parabola-rectangle
    // and Grasser captions.
    if (so.VS == 0.0f) {
        put(s,
            R"~(/ 9X "Faktor" 4X "Eps" 8X "Eps^2" 6X "Eps^3" 6X "Eps^4" / 7X 52("-") / 7X "Sigma,d =" 1P E10.3 3(1X E10.3) " (Parabel-Rechteck" / 7X 52("-") 8X "mit Beta,R)" / 7X "Sigma,m =" E10.3 3(1X E10.3) " (Grasser-Hyperbel" / 7X 52("-") 8X "mit Beta,P)")~",
            laws);
    } else {
        put(s,
            R"~(/ 9X "Faktor" 4X "Eps" 8X "Eps^2" 6X "Eps^3" 6X "Eps^4" / 7X 52("-") / 7X "Sigma,d =" 1P E10.3 3(1X E10.3) " (Grenzzustand)" / 7X 52("-") / 7X "Sigma,m =" E10.3 3(1X E10.3) " (Verformungszustand)" / 7X 52("-"))~",
            laws);
    }

    // Strains with a 2 in their name belong to the ultimate state and those with a 1 to the
    // deformation state; they are passed in pairs to fill the two columns.
    put(s,
        R"~(7X "Zulässige Randverzerrungen für Grenzzustand   " "für Verformungen" / 21X "Druckseite   EPSD =" 1P E10.2 3X "EPSDU =" E10.2 / 21X "Zugseite" 5X "EPSZ =" E10.2 3X "EPSZV =" E10.2 / 20X "Maximum Druck EPS2 =" E10.2 3X "EPSDV =" E10.2 / 21X "Beton auf Zug" 19X "EPSBZ =" E10.2)~",
        {d.EC2U, d.EC1U, d.ES2U, d.ES1U, d.EC2, d.EC1, d.ECT});
    // The threshold must match the one in D1045A that adds two lines to J for this warning.
    if (d.ECT > 0.0001f)
        put(s, R"~(/ 7X 12("*") " VERZERRUNG FÜR BETON AUF ZUG ÜBERPRÜFEN " 12("*"))~");
}

}  // namespace

// The order of steps matters. The report needs the scaled laws before the switch copies one state
// over the other, and the switch must precede the bars because the torsion default divides by
// SFSU. A, B and EB are scaled in place, so a second call on the same WERK would scale them twice.
void D1045A(AnalysisState& s, int NH, Span1<int> NZ, float BN, float FBP, float FEM,
            Span1<float> XF, Span1<float> YF, Span1<float> FE, Span1<float> DE, Span1<float> XFA,
            Span1<float> YFA, Span1<float> XFE, Span1<float> YFE, Span1<float> XV, Span1<float> YV,
            Span1<float> FV, Span1<float> ZV, Span1<float> XVM, Span1<float> YVM, Span1<float> EF,
            Span1<float> BETF, Span1<float> BFU, Span1<float> EV, Span2<float> BETV,
            Span1<float> BVU, int KPHI) {
    rec::WERK& w = s.werk;
    rec::SICH& si = s.sich;
    rec::DEHN& d = s.dehn;
    rec::DIMS& dims = s.dims;
    const float STW = s.steu.STW;

    // The laws give stresses directly from here on.
    const float BRR = w.BETR / si.SFBU;
    const float BPP = w.BETP * FBP / si.SFBV;
    for (int k = 1; k <= 4; ++k) {
        // For example, BETR = -17.5 and SFBU = 1.75 give BRR = -10. A parabola with A(1) = -1000
        // and A(2) = -250000 becomes 10000 and 2500000, and at strain -0.001 it yields -10 + 2.5 =
        // -7.5, three quarters of the design strength.
        w.A(k) = BRR * w.A(k);
        w.B(k) = BPP * w.B(k);
    }
    w.EB = w.EB * FEM;
    // Must follow the FEM scaling so that both moduli carry it. With QDZ = 0.2 the divisor is 2.4,
    // so EB = 30000 gives GB = 12500.
    w.GB = w.EB / (2.0f * s.steu.QDZ + 2.0f);

    // J is the line count of the whole block including the switch message, which is written only
    // after concrete_block. Each condition mirrors one that prints extra lines, so a changed
    // format needs its count changed here too. STW and FEM both active give 25 + 3 + 1 = 29.
    int J = 25;
    if (STW != 0.0f) J += 3;
    if (s.sobe.VS != 0.0f) J += 1;
    if (FEM != 1.0f) J += 1;
    if (d.ECT > 0.0001f) J += 2;
    page_test(s, J);
    concrete_block(s, BN, FBP, FEM, BRR, BPP);

    // Law switch; the report above shows the laws before it.
    if (STW < 0.0f) {
        put(s,
            R"~(/ 7X 5("*") " ACHTUNG : Es wird auch für den Verformungs" "zustand mit dem *****" / 7X 5("*") 11X "Parabel-Rechteck" "-Diagramm (Sigma,d) gerechnet   *****")~");
        // Both laws are already stresses, so the copy needs no rescaling and brings the ultimate
        // partial factor with it. Limit strains and steel factors move along to keep the state
        // consistent; EB and GB stay.
        for (int k = 1; k <= 4; ++k) w.B(k) = w.A(k);
        d.EC1 = d.EC2;
        d.ES1U = d.ES2U;
        d.EC1U = d.EC2U;
        si.SFSV = si.SFSU;
        si.SFVV = si.SFVU;
    } else if (STW > 0.0f) {
        put(s,
            R"~(/ 7X "***** ACHTUNG : Es wird auch für den Grenzzustand " "der Tragfähigkeit mit" / 7X 5("*") 11X "dem wirklichkeit" "snahen Betonverhalten (Sigma,m) gerechnet")~");
        for (int k = 1; k <= 4; ++k) w.A(k) = w.B(k);
        d.EC2 = d.EC1;
        d.EC2U = d.EC1U;
        d.ES2U = d.ES1U;
        // This also changes the torsion default below: with BETF(1) = 500, SFSU = 1.75 and SFSV =
        // 1.0, FYD becomes 500 instead of about 286.
        si.SFSU = si.SFSV;
        si.SFVU = si.SFVV;
    }
    page_count(s, J);

    // Gives defined zeros when there are no bars or tendons; both arrays therefore need at least
    // one element even then.
    EF(1) = 0.0f;
    EV(1) = 0.0f;
    s.tbew.ES = 0.0f;
    s.tbew.FYD = 0.0f;
    if (dims.NF > 0) {
        BEWSLF(s, dims.NFD, dims.NF, NH, XF, YF, FE, DE, XFA, YFA, XFE, YFE);
        if (s.einaus.KRW < 0) return;
        // Bars and tendons share NZ, so its first entry is cleared before each EMODEA call.
        NZ(1) = 0;
        EMODEA(s, dims.NFD, dims.NF, NZ, EF, BETF, BFU, d.EPSFSU, d.EPSFSV, 0);
        if (s.einaus.KRW < 0) return;
        // The first bar's steel is the default of the torsion reinforcement.
        s.tbew.FYD = BETF(1) / si.SFSU;
        s.tbew.ES = EF(1);
    }

    if (dims.NV <= 0) return;
    // The loss factor serves the tendon report only.
    float FCSR = 0.0f;
    BEWSPN(s, dims.NVD, dims.NV, dims.ND, XV, YV, FV, ZV, XVM, YVM, KPHI, FCSR);
    if (s.einaus.KRW < 0) return;
    NZ(1) = 0;
    // Only column 2 of BETV is handed over here; column 1 is filled from it below.
    EMODEA(s, dims.NVD, dims.NV, NZ, EV, BETV.col(2), BVU, d.EPSFVU, d.EPSFVV, KPHI);
    if (s.einaus.KRW < 0) return;
    // Both columns end up equal for each tendon. The copy is skipped when EMODEA has flagged KRW,
    // so column 1 must not be relied on after a failed read.
    for (int i = 1; i <= dims.NV; ++i) BETV(i, 1) = BETV(i, 2);
}
