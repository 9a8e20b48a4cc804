// Step protocol and progress line of the equilibrium iteration. Forces and moments
// carry 8 decimals when the force unit is MN; a page break inside the protocol is
// followed by the header of the phase.
#include "analysis/equilibrium/iteration_protocol.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "analysis/core/paging.hpp"
#include "analysis/equilibrium/equilibrium_reports.hpp"
#include "platform/fields.hpp"

namespace {

// Chooses number formats only: each pair of formats keeps the field width and changes the
// decimals, as F12.4 against F12.8, so the columns stay aligned with either force unit.
bool mn(const AnalysisState& s) {
    return s.einh.KEH == 1;
}

// Both lists are static and built at the first call, so the returned reference stays valid for the
// whole run. LBR 0 gives the ultimate state, any other value the deformation state. A caller that
// wants to add lines has to take a copy, as protocol_header does.
const std::vector<std::string>& phase_header(int LBR) {
    static const std::vector<std::string> ultimate{
        "", "           ***** Iterationsschritte für den Bruchzustand *****"};
    static const std::vector<std::string> deformation{
        "", "           **** Iterationsschritte für Verformungszustand ****"};
    return LBR == 0 ? ultimate : deformation;
}

// Page test of a protocol block: a new page begins with the phase header.
void protocol_page_test(AnalysisState& s, int LBR, int n) {
    page_test(s, n, phase_header(LBR));
}

// Both counts are cast to an unsigned size, so they must not be negative. rule(6, 73, 'X') gives 6
// blanks and 73 X, a line of 79 characters.
std::string rule(int indent, int n, char c) {
    return std::string(static_cast<std::size_t>(indent), ' ') +
           std::string(static_cast<std::size_t>(n), c);
}

}  // namespace

// The state s is kept by the caller and changed here. At 1 the protocol is on and stays on. A
// value of 2 or more drops to 0 and answers false once, so g is tested from the next call on. At 0
// a positive g switches on when LG reaches it, a negative g at once, and g = 0 leaves it off.
bool protocol_switch(int& s, int g, int LG, int LW) {
    if (s == 1) return true;
    if (s >= 2) {
        s = 0;
        return false;
    }
    if (s == 0) {
        if ((g > 0 && LG >= g) || g < 0) {
            s = 1;
            return true;
        }
        return false;
    }
    // A negative s waits for an angle step: with s = -3 the sum is -1 at LW = 2, still off, and 0
    // at LW = 3, where s becomes 1 and the protocol stays on.
    if (s + LW >= 0) {
        s = 1;
        return true;
    }
    return false;
}

// The plain page test is used because the block brings the phase header itself; protocol_page_test
// would print it twice on a new page. The test asks for 16 + F lines but only 11 + F are written
// and counted: the five more are the size of one protocol_force_step block, so the header is not
// left alone at the foot of a page.
void protocol_header(AnalysisState& s, const PlaneWork& w, int LBR) {
    const int F = w.LFS;
    page_test(s, 16 + F);
    std::vector<std::string> lines = phase_header(LBR);
    lines.push_back("");
    lines.push_back(rule(6, 73, 'X'));
    lines.push_back(fields::line("(20X,'Neigungswinkel:     für M_res',13X,'für Nulllinie')"));
    lines.push_back(fields::line("(6X,'LW =',I5,20X,'ALFA =',F12.7,7X,'BETA =',F12.7)",
                                 {s.verf.LW, s.verf.ALFA, s.verf.BETA}));
    lines.push_back(fields::line(
        "(6X,'Querschnittshöhe h =',F6.3,';  Lage der untersten Bewehrung  d =',F6.3,' [m]')",
        {w.HH, s.idex.DD}));
    lines.push_back("      r = senkrechter Abstand der Nulllinie vom Koordinatennullpunkt");
    lines.push_back(fields::line(
        "(6X,'x = Höhe der Druckzone (R)',11X,'x_t = Höhe der mitwirkenden Zugzone')"));
    lines.push_back(
        "      h_t = Höhe der gesamten Zugzone     e_c1 = max. Rand-Dehnung der Zugzone");
    // This is the one line that F adds to both line counts, so they fit only while LFS is 0 or 1.
    if (F == 1)
        lines.push_back(fields::line(
            "(6X,'e_cfu = UHFB Richtlinie Gl.(R.6.0b) mit w_u =',F5.2,' [mm]')", {s.uhfb.WU}));
    lines.push_back(rule(6, 73, 'X'));
    s.units.write(s.einaus.NDA, lines);
    page_count(s, 11 + F);
}

namespace {

// The reference point of the calculation in the turned system: the protocol
// gives positions and moments of the turned system about the input origin.
struct TurnedReference {
    float ty = 0.0f;
    float tz = 0.0f;
};
// Turns the reference point by BETA as the section is turned. BETA = 0 gives (reference_y,
// reference_z); a quarter turn gives ty = reference_z and tz = -reference_y, apart from rounding.
TurnedReference turned_reference(const AnalysisState& s) {
    const float c = std::cos(s.verf.BETA);
    const float sn = std::sin(s.verf.BETA);
    return {c * s.reference_y + sn * s.reference_z, c * s.reference_z - sn * s.reference_y};
}
// The neutral-axis ordinate about the input origin; a uniform strain has none.
float input_DY(const AnalysisState& s) {
    const float DY = s.verf.DY;
    // A magnitude of 1.0e9 or more marks the missing axis and goes out unchanged; below it the
    // turned offset is added.
    return std::fabs(DY) < 1.0e9f ? DY + turned_reference(s).tz : DY;
}

}  // namespace

// Prints the values that the last plane evaluation left in VERF, IDEX and w, so it has to be
// called before the next plane overwrites them. Both branches below add two lines to the three
// common ones, which keeps the fixed count of 5 right with and without a fibre strip.
void protocol_force_step(AnalysisState& s, const PlaneWork& w, int LBR, int L) {
    const rec::VERF& v = s.verf;
    protocol_page_test(s, LBR, 5);
    std::vector<std::string> lines{
        "",
        fields::line("(6X,'L =',I5,'   e_c2 =',1P,E12.4,'   e_s1 =',E12.4,'     e_ct =',E12.4)",
                     {L, v.RD, v.RZ, v.RBZ}),
        fields::line("(20X,'x =',F12.4,'    h_t =',F12.4,'      x_t =',F12.4)",
                     {s.idex.R, w.DFS1, v.DYZ})};
    if (w.LFS == 1) {
        lines.push_back(fields::line("(20X,'r =',F12.4,'   e_c1 =',1P,E12.4,'    e_cfu =',E12.4)",
                                     {input_DY(s), w.RFS1, w.ECFU}));
        lines.push_back(
            fields::line(mn(s) ? "(19X,'Fc =',F12.8,'     Fs =',F12.8,'      Fct =',F12.8)"
                               : "(19X,'Fc =',F12.4,'     Fs =',F12.4,'      Fct =',F12.4)",
                         {v.DB, v.Z, v.ZB}));
    } else {
        lines.push_back(
            fields::line("(20X,'r =',F12.4,'   e_c1 =',1P,E12.4)", {input_DY(s), w.RFS1}));
        lines.push_back(fields::line(
            mn(s) ? "(19X,'Fc =',F12.8,5X,'Fs =',F12.8)" : "(19X,'Fc =',F12.4,5X,'Fs =',F12.4)",
            {v.DB, v.Z}));
    }
    s.units.write(s.einaus.NDA, lines);
    page_count(s, 5);
}

// Positions are moved to the input origin by adding the turned offset, and the moment of each
// force by adding force times offset. With DB = -2, tz = 0.5 and BMX = 3, Myc is printed as 3 - 2
// * 0.5 = 2. The work values themselves stay unchanged.
void protocol_angle_step(AnalysisState& s, const PlaneWork& w, int LBR, float DWI, float DIFWI) {
    const rec::VERF& v = s.verf;
    const rec::LAST& ld = s.last;
    protocol_page_test(s, LBR, 13);
    const bool m8 = mn(s);
    // Each label is exactly 8 characters long to fill its A8 field in the sum line.
    const std::string ty = LBR == 0 ? "M_Rd,y =" : "M_EqS,y=";
    const std::string tz = LBR == 0 ? "M_Rd,z =" : "M_EqS,z=";
    // Length of the inner moment vector; components of 3 and 4 give 5. It does not depend on the
    // angle the axes are turned by.
    const float M = std::sqrt(v.TMX * v.TMX + v.TMY * v.TMY);
    const TurnedReference r = turned_reference(s);
    std::vector<std::string> lines{
        "",
        fields::line("(22X,'Winkel M_EqS',7X,'Winkeldifferenz  < Iterationsgrenze')"),
        fields::line("(19X,'GAMA =',F12.7,'   DWI =',F12.7,'  DIFW =',F12.7)",
                     {v.GAMA, DWI, DIFWI}),
        "       äußere Lastmomente und Normalkraft:",
        fields::line(m8 ? "(22X,'N =',F12.8,'   y_N =',F10.3,5X,'z_N =',F10.3)"
                        : "(22X,'N =',F12.5,'   y_N =',F10.3,5X,'z_N =',F10.3)",
                     {ld.ANK, w.XNN + r.ty, w.YNN + r.tz}),
        fields::line(
            m8 ? "(20X,'M_y =',F12.8,'   M_z =',F12.8)" : "(20X,'M_y =',F12.5,'   M_z =',F12.5)",
            {ld.RMX, ld.RMY}),
        "       innere Biegemomente (Bezugsachsen y und z um BETA gedreht)",
        fields::line(m8 ? "(12X,'aus Fc: Myc =',F12.8,7X,'Mzc =',F12.8)"
                        : "(12X,'aus Fc: Myc =',F12.5,7X,'Mzc =',F12.5)",
                     {w.BMX + v.DB * r.tz, w.BMY + v.DB * r.ty}),
        fields::line(m8 ? "(12X,'aus Fs: Mys =',F12.8,7X,'Mzs =',F12.8)"
                        : "(12X,'aus Fs: Mys =',F12.5,7X,'Mzs =',F12.5)",
                     {w.ZMX + v.Z * r.tz, w.ZMY + v.Z * r.ty}),
        fields::line(m8 ? "(11X,'aus Fct: Myct=',F12.8,7X,'Mzct=',F12.8)"
                        : "(11X,'aus Fct: Myct=',F12.5,7X,'Mzct=',F12.5)",
                     {w.ZBX + v.ZB * r.tz, w.ZBY + v.ZB * r.ty}),
        fields::line("(7X,'Summe M:  ',A8,F12.5,4X,A8,F12.5)", {ty, v.TMX, tz, v.TMY}),
        "       resultierende Biegemomente:",
        moment_line(s, LBR, M)};
    s.units.write(s.einaus.NDA, lines);
    page_count(s, 13);
}

// The four lines are tested as one block before they are written, so that the frame and its moment
// stay together on a page.
void protocol_framed_moment(AnalysisState& s, int LBR, float moment) {
    protocol_page_test(s, LBR, 4);
    s.units.write(s.einaus.NDA,
                  std::vector<std::string>{"", rule(8, 69, '='), moment_line(s, LBR, moment),
                                           rule(8, 69, '=')});
    page_count(s, 4);
}

void protocol_moment_check(AnalysisState& s, int LBR, float moment) {
    protocol_page_test(s, LBR, 2);
    s.units.write(s.einaus.NDA, moment_line(s, LBR, moment));
    page_count(s, 2);
}

void protocol_best_bookkeeping(AnalysisState& s, int LBR, float moment, bool marker) {
    protocol_page_test(s, LBR, 2);
    s.units.write(s.einaus.NDA, std::vector<std::string>{"", moment_line(s, LBR, moment)});
    page_count(s, 2);
    if (marker) s.units.write(s.einaus.NDA, "  ISN871  <<<<");
}

// The step number comes from the caller, but ALFA and BETA are read from VERF, so the angles of
// that step must be back in VERF before the call. A page break here brings no phase header.
void protocol_best_angle(AnalysisState& s, int LLW) {
    page_test(s, 8);
    s.units.write(s.einaus.NDA, std::vector<std::string>{
                                    "", rule(8, 69, 'X'),
                                    fields::line("(8X,'LW =',I5,'  ALFA =',F12.7,'  BETA =',F12.7)",
                                                 {LLW, s.verf.ALFA, s.verf.BETA}),
                                    rule(8, 69, 'X')});
    page_count(s, 4);
}

// T0 and TTT belong to the caller and carry over between calls. An early return leaves T0 alone,
// so short intervals add up: with T0 = 100 a call at 125 prints nothing, and one at 131 adds 31 to
// TTT.
void progress_line(AnalysisState& s, int LBR, double& T0, double& TTT) {
    const double T1 = s.clock->cpu_seconds();
    if (T1 - T0 < 30.0) return;
    TTT = TTT + (T1 - T0);
    const char* text = LBR == 0 ? "Iteration    Bruchzustand     Rechenzeit"
                                : "Iteration Verformungszustand  Rechenzeit";
    s.units.write(s.einaus.KRW, fields::line("(1X,A40,F8.0,' sec :')",
                                             {std::string(text), static_cast<float>(TTT)}));
    s.units.write(s.einaus.KRW,
                  fields::line("(' Winkel-It.  Schritt',I6,' ; Kräfte-It.  Schritt',I6)",
                               {s.verf.LW, s.verf.LG}));
    // The clock is read again instead of reusing T1, so the processor time spent on writing the
    // lines is not counted in TTT.
    T0 = s.clock->cpu_seconds();
}
