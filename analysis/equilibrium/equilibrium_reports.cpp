// Report lines of the equilibrium iteration. Forces and moments carry 8 decimals
// when the force unit is MN, 4 or 5 otherwise; strains are in exponent form.
#include "analysis/equilibrium/equilibrium_reports.hpp"

#include <cmath>
#include <cstdlib>
#include <string>

#include "analysis/core/paging.hpp"
#include "analysis/core/scroll.hpp"
#include "analysis/equilibrium/iteration_rules.hpp"
#include "platform/fields.hpp"

namespace {

// Formats the state of the equilibrium iteration into German report lines and sends them to the
// result unit NDA, the console unit KRW or both, without changing the values it prints. Reports
// that belong to a member step pass through write_counted, which hands a line count to
// write_block, or through write_uncounted, which writes straight to NDA; both put the member-model
// header in front when ITS is not 0. Several abort reports also leave a short console line when
// the two units differ. The test here picks the format variant: KEH 1 stands for MN and gets more
// decimals.
bool mn(const AnalysisState& s) {
    return s.einh.KEH == 1;
}

// Result output on the console itself (the screen mode).
bool screen_mode(const AnalysisState& s) {
    // The signs of the unit numbers are ignored, so KRW = 6 and NDA = -6 count as the same device.
    return std::abs(s.einaus.KRW) == std::abs(s.einaus.NDA);
}

// The short note after an abort, on the console in file mode only.
void console_note(AnalysisState& s) {
    // In screen mode the report itself already stands on the console, so the note is left out
    // there.
    if (!screen_mode(s))
        s.units.write(s.einaus.KRW, "  UP GLGEW Gleichgewichtsiteration abgebrochen");
}

// Takes the place of the whole report block when report_centric_curvature or report_new_limits is
// called with DVK > 0.
void console_problem_line(AnalysisState& s) {
    s.units.write(s.einaus.KRW, " Probleme bei Gleichgewichts-Iteration in GLGEW");
}

// Header lines followed by the block, announced and counted with the header's 7 lines.
void write_counted(AnalysisState& s, const MemberStep& m, int n, std::vector<std::string> lines,
                   int header_lines = 7) {
    std::vector<std::string> all = member_model_header(m);
    // This test must match the one in member_model_header, which returns no lines for ITS = 0. A
    // block of n = 5 is thus passed on as 5 without a header and as 12 with one. The figure n
    // comes from the caller and is not taken from lines.size(), so adding a line to a report means
    // raising its n too.
    const int extra = m.ITS != 0 ? header_lines : 0;
    all.insert(all.end(), lines.begin(), lines.end());
    write_block(s, n + extra, all, n + extra);
}

// No line count is passed on here, unlike in write_counted.
void write_uncounted(AnalysisState& s, const MemberStep& m, const std::vector<std::string>& lines) {
    s.units.write(s.einaus.NDA, member_model_header(m));
    s.units.write(s.einaus.NDA, lines);
}

}  // namespace

void write_load_line(AnalysisState& s) {
    const float factor = factor_in_force(s.sich);
    float RESM = s.verf.RM;
    // Takes the resistance factor back out of the moment: RM = 1.5 with a factor of 1.2 prints
    // 1.25. Only the local copy changes, and a factor of 1 or less, zero included, never becomes a
    // divisor.
    if (factor > 1.0f) RESM = RESM / factor;
    // ALFA is held in radians and printed in both units: 0.5236 appears with 30.0 degrees beside
    // it.
    const float WA = s.verf.ALFA * 180.0f / s.steu.PI;
    // Six decimals in MNm and three in kNm resolve the same smallest step, since 0.000001 MNm is
    // 0.001 kNm.
    const char* head = mn(s) ? "(6X,'Das resultierende Moment beträgt M_Ed,res =',F11.6,' MNm')"
                             : "(6X,'Das resultierende Moment beträgt M_Ed,res =',F11.3,' kNm')";
    s.units.write(s.einaus.NDA, fields::line(head, {RESM}));
    s.units.write(s.einaus.NDA,
                  fields::line("(6X,'mit einem Neigungswinkel zur y-Achse ALFA =',F9.6,'(',F6.1,"
                               "'grad)')",
                               {s.verf.ALFA, WA}));
}

// The seven entries, blank ones included, are the default header_lines of write_counted; changing
// their number means changing that default as well. The empty result for ITS = 0 lets callers put
// the header in front without a test of their own.
std::vector<std::string> member_model_header(const MemberStep& m) {
    if (m.ITS == 0) return {};
    return {"",
            "",
            fields::line("(11X,'ITERATION QUERSCHNITTSWERTE - THEORIE 2. ORDNUNG   SCHRITT',I3)",
                         {m.ITS}),
            std::string(11, ' ') + std::string(61, '='),
            "",
            fields::line("(11X,'KNOTEN - NR.',I3,5X,'ELEMENT - NR.',I3)", {m.KNR, m.IEL}),
            std::string(11, ' ') + std::string(36, '-')};
}

std::string moment_line(const AnalysisState& s, int LBR, float moment) {
    // Both texts are exactly 8 characters long to fill the A8 field, so the moment stands in the
    // same column in every phase.
    const char* text = LBR == 0 ? "  M_Rd =" : " M_EqS =";
    return fields::line(
        mn(s) ? "(18X,'M_res =',F12.8,4X,A8,F12.8)" : "(18X,'M_res =',F12.5,4X,A8,F12.5)",
        {s.verf.RM, std::string(text), moment});
}

void report_above_limit_moment(AnalysisState& s, const MemberStep& m, float PROZ, float GRENZM,
                               bool just_exceeded, int DVK) {
    const rec::VERF& v = s.verf;
    const char* f1 =
        mn(s) ? "(6X,'Vorhandenes Moment M_Ed,res =',F12.8,'   ist um',F7.3,' % GRÖSSER')"
              : "(6X,'Vorhandenes Moment M_Ed,res =',F12.5,'   ist um',F7.3,' % GRÖSSER')";
    // The text for A20, "GRENZTRAGMOMENT M_Gr", has exactly 20 characters and fills its field.
    const char* f2 = mn(s) ? "(6X,'als    ',A20,' =',F12.8,'   mit Hyperbel-Verlauf und f_cm')"
                           : "(6X,'als    ',A20,' =',F12.5,'   mit Hyperbel-Verlauf und f_cm')";
    // By the Fortran format rules 1P also governs the later E fields of the same format, so
    // -0.0035 prints as -3.5000E-03. It would multiply an F field by ten, which is why BETA has a
    // format of its own.
    std::vector<std::string> lines = {
        fields::line(f1, {v.RM, PROZ}),
        fields::line(f2, {std::string("GRENZTRAGMOMENT M_Gr"), GRENZM}),
        fields::line("(6X,'Verzerrungszustand   eps_c2 =',1P,E12.4,5X,'eps_s1 =',E12.4)",
                     {v.RD, v.RZ}),
        fields::line("(6X,'Drehung der Nulllinie  BETA =',F11.7)", {v.BETA}), ""};
    // This way out skips the result unit, the member header and the line count, and calls SCROLL
    // whatever the screen mode.
    if (DVK == 2) {
        s.units.write(s.einaus.KRW, lines);
        SCROLL();
        return;
    }
    // The list holds five entries in both cases; only the announced figure differs.
    write_counted(s, m, just_exceeded ? 3 : 5, lines);
    if (screen_mode(s)) SCROLL();
}

void report_above_ultimate_moment(AnalysisState& s, const MemberStep& m, float PROZ) {
    const rec::VERF& v = s.verf;
    const rec::BRCH& b = s.brch;
    const std::string txg = "GRENZTRAGMOMENT M_Gr";
    std::vector<std::string> lines;
    // With a factor above 1 the acting moment is compared with BRUCHM alone. Otherwise the limits
    // for f_cm and f_cd are set side by side.
    if (factor_in_force(s.sich) > 1.0f) {
        const char* f1 =
            mn(s) ? "(6X,'Vorhandenes Moment M_Ed,res =',F12.8,'   ist um',F7.3,' % GRÖSSER')"
                  : "(6X,'Vorhandenes Moment M_Ed,res =',F12.5,'   ist um',F7.3,' % GRÖSSER')";
        const char* f2 = mn(s) ? "(6X,'als    ',A20,' =',F12.8,'   mit P-R-Diagramm und f_cd')"
                               : "(6X,'als    ',A20,' =',F12.5,'   mit P-R-Diagramm und f_cd')";
        // Strains and angle come from BRCH, so they describe the state that belongs to BRUCHM and
        // not the current plane in VERF.
        lines = {fields::line(f1, {v.RM, PROZ}), fields::line(f2, {txg, b.BRUCHM}),
                 fields::line("(6X,'Verzerrungszustand   eps_c2 =',1P,E12.4,5X,'eps_s1 =',E12.4)",
                              {b.RDU, b.RZU}),
                 fields::line("(6X,'Drehung der Nulllinie  BETA =',F11.7)", {b.BETU}), ""};
        write_counted(s, m, 5, lines);
    } else {
        // The first M_Gr is GRENZM with the strains and angle of VERF, the second is BRUCHM with
        // those of BRCH. The lines below keep this left and right order.
        const char* f5 = mn(s) ? "(6X,'M_Ed,res =',F12.8,'  M_Gr =',F12.8,4X,'M_Gr =',F12.8)"
                               : "(6X,'M_Ed,res =',F12.5,'  M_Gr =',F12.5,4X,'M_Gr =',F12.5)";
        lines = {fields::line("(6X,'Vorhandenes Moment M_Ed,res ist um',F7.3,'% GRÖSSER')", {PROZ}),
                 fields::line("(6X,'als ',A20,' mit P-R-Diagramm und f_cd')", {txg}),
                 "",
                 fields::line("(30X,'Hyperbel mit f_cm',7X,'P-R mit f_cd')"),
                 fields::line(f5, {v.RM, s.gren.GRENZM, b.BRUCHM}),
                 fields::line("(6X,'Verzerrungszustand    eps_c2 =',1P,E12.5,'  eps_c2 =',E12.5)",
                              {v.RD, b.RDU}),
                 fields::line("(28X,'eps_s1 =',1P,E12.5,'  eps_s1 =',E12.5)", {v.RZ, b.RZU}),
                 fields::line("(6X,'Drehung der Nulllinie   BETA =',F12.7,'    BETA =',F12.7)",
                              {v.BETA, b.BETU})};
        // The 8 counts every entry above, the blank one included.
        write_counted(s, m, 8, lines);
    }
    if (screen_mode(s)) SCROLL();
}

// Writes to NDA without a member header or a count, and calls SCROLL in both modes.
void report_zone_overflow(AnalysisState& s) {
    s.units.write(
        s.einaus.NDA,
        std::vector<std::string>{
            "", "", "", "      UP GLGEW --> BDKR1-BDKR3 :",
            "      DIMENSIONIERUNG FÜR ECKPUNKTE DES BETONDRUCKKÖRPERS ZU KLEIN", "", "", ""});
    if (!screen_mode(s))
        s.units.write(s.einaus.KRW, " Abbruch in UP GLGEW-BDKR2 - Dimensionierung zu klein");
    SCROLL();
}

void report_centric_curvature(AnalysisState& s, const MemberStep& m, int DVK) {
    // With DVK > 0 nothing reaches the result unit.
    if (DVK > 0) {
        console_problem_line(s);
        return;
    }
    const rec::VERF& v = s.verf;
    const rec::RAND& r = s.rand;
    // The "ist" strains are the current ones of VERF, the "soll" strains the targets of RAND.
    write_counted(
        s, m, 7,
        {"", "           ABBRUCH DER ITERATION NACH KRÜMMUNGSWECHSEL", "",
         "           FAST ZENTRISCHER DRUCK - GLEICHGEWICHTSITERATION PROBLEMATISCH.", "",
         fields::line("(11X,'RANDVERZERRUNGEN..',5X,'e_c2 =',1P,E12.4,5X,'e_s1 =',E12.4,'  (ist)')",
                      {v.RD, v.RZ}),
         fields::line("(33X,'e_c =',1P,E12.4,4X,'e_s =',E12.4,'  (soll)')", {r.RDD, r.RDZ})});
}

void report_new_limits(AnalysisState& s, const MemberStep& m, int DVK) {
    if (DVK > 0) {
        console_problem_line(s);
        return;
    }
    const rec::RAND& r = s.rand;
    // Both strains are printed beside their limits, EC1 and ES1U, because the report is not told
    // which one was exceeded.
    write_counted(
        s, m, 10,
        {"", "           ABBRUCH DER ITERATION NACH KRÜMMUNGSWECHSEL", "",
         "           EINE DER NEUEN GRENZRANDVERZERRUNGEN WIRD GRÖSSER ALS ZULÄSSIG.", "",
         fields::line("(20X,'e_c =',1P,E14.4,5X,'e_c,gr =',E14.4)", {r.RDD, s.dehn.EC1}), "",
         fields::line("(20X,'e_s =',1P,E14.4,5X,'e_s,gr =',E14.4)", {r.RDZ, s.dehn.ES1U}), "", ""});
}

void report_steel_strain_range(AnalysisState& s, const MemberStep& m, int L) {
    const rec::VERF& v = s.verf;
    const rec::RAND& r = s.rand;
    // The step is printed as a sum of two counters: LG = 12 with L = 3 appears as "12 + 3".
    write_uncounted(
        s, m,
        {"",
         fields::line("(11X,'ITERATION DER ZUGVERZERRUNGEN ABGEBROCHEN NACH SCHRITT',I5,' +',I3)",
                      {v.LG, L}),
         "",
         fields::line("(11X,'RANDVERZERRUNGEN..',5X,'e_c2 =',1P,E12.4,5X,'e_s1 =',E12.4,'  (ist)')",
                      {v.RD, v.RZ}),
         fields::line("(35X,'e_c =',1P,E12.4,4X,'e_s =',E12.4,'  (soll)')", {r.RDD, r.RDZ}), ""});
    console_note(s);
    SCROLL();
}

// Works like report_steel_strain_range but prints only the strains reached, with no target line.
void report_limit_state_given_up(AnalysisState& s, const MemberStep& m, int L) {
    const rec::VERF& v = s.verf;
    write_uncounted(
        s, m,
        {"",
         fields::line("(11X,'ITERATION GRENZZUSTAND ABGEBROCHEN NACH SCHRITT',I5,' +',I3)",
                      {v.LG, L}),
         "",
         fields::line("(11X,'RANDVERZERRUNGEN..',5X,'e_c2 =',1P,E12.4,5X,'e_s1 =',E12.4)",
                      {v.RD, v.RZ})});
    console_note(s);
    SCROLL();
}

void report_deformation_not_found(AnalysisState& s, const MemberStep& m, int steps, float moment) {
    // An inner moment that has no finite value (the search ended on a plane it
    // could not evaluate) is named as undetermined, in the columns of the number.
    if (!std::isfinite(moment)) {
        // A11 is as wide as the F11.6 and F11.3 of the numeric form below, and "unbestimmt" with
        // its 10 characters fits into it.
        const char* form =
            mn(s) ? "(6X,'VERFORMUNGSZUSTAND NICHT GEFUNDEN: SCHRITT',I6,'  M_EqS =',A11,"
                    "'  M_Ed,res =',F11.6)"
                  : "(6X,'VERFORMUNGSZUSTAND NICHT GEFUNDEN: SCHRITT',I6,'  M_EqS =',A11,"
                    "'  M_Ed,res =',F11.3)";
        write_counted(s, m, 2,
                      {"", fields::line(form, {steps, std::string("unbestimmt"), s.verf.RM})});
        return;
    }
    const char* form =
        mn(s) ? "(6X,'VERFORMUNGSZUSTAND NICHT GEFUNDEN: SCHRITT',I6,'  M_EqS =',F11.6,"
                "'  M_Ed,res =',F11.6)"
              : "(6X,'VERFORMUNGSZUSTAND NICHT GEFUNDEN: SCHRITT',I6,'  M_EqS =',F11.3,"
                "'  M_Ed,res =',F11.3)";
    // The count of 2 covers the blank line and the report line. No console note or SCROLL follows.
    write_counted(s, m, 2, {"", fields::line(form, {steps, moment, s.verf.RM})});
}

void report_carried_limit(AnalysisState& s, const MemberStep& m, int LBR) {
    const rec::VERF& v = s.verf;
    // LBR only chooses the label in moment_line; the inner moment printed is TM of VERF.
    write_counted(
        s, m, 12,
        {"", "           ABBRUCH DER ITERATION NACH KRÜMMUNGSWECHSEL", "",
         fields::line("(11X,'DIE NEUE GRENZRANDVERZERRUNG',1P,E14.4,'  WIRD GRÖSSER ALS')",
                      {s.rand.RDD}),
         "", "           ZULÄSSIG. LETZTER STAND DER RECHNUNG ..", "",
         fields::line("(31X,'e_c2 =',1P,E12.4,5X,'e_s1 =',E12.4)", {v.RD, v.RZ}), "",
         moment_line(s, LBR, v.TM), "", ""});
}

void report_angle_exhausted(AnalysisState& s, const MemberStep& m, int LBR, float DWI, float DIFWI,
                            float moment) {
    const rec::VERF& v = s.verf;
    std::vector<std::string> lines = {
        "", "           WINKELITERATION ABGEBROCHEN - KLEINSTE SCHRITTWEITE = 0.001 GRAD",
        "           LETZTER STAND DER RECHNUNG :",
        fields::line("(16X,'WINKEL     ALFA =',F12.7,5X,'BETA =',F12.7)", {v.ALFA, v.BETA}),
        fields::line("(11X,'WINKELDIFFERENZ  IST =',F12.7,5X,'SOLL =',F12.7)", {DWI, DIFWI})};
    // The header is counted as 10 lines here in place of the default 7, so with ITS not 0 the
    // block is passed on as 15.
    write_counted(s, m, 5, lines, 10);
    if (LBR != 0) {
        const char* f = mn(s) ? "(16X,'MOMENTE     IST =',F12.8,5X,'SOLL =',F12.8)"
                              : "(16X,'MOMENTE     IST =',F12.5,5X,'SOLL =',F12.5)";
        // The moments and strains form a second block with a count of its own, so the 5 above
        // holds for every phase.
        write_block(
            s, 2,
            {fields::line(f, {moment, v.RM}),
             fields::line("(11X,'RANDVERZERRUNGEN  RD =',1P,E12.4,7X,'RZ =',E12.4)", {v.RD, v.RZ})},
            2);
    }
}
