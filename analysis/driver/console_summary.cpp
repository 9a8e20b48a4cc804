// Console summary of a load case: what the engineer reads on the screen while
// the complete results go to the result file.
#include "analysis/driver/console_summary.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "analysis/equilibrium/iteration_rules.hpp"
#include "platform/fields.hpp"
#include "platform/numeric.hpp"

namespace {

using Lines = std::vector<std::string>;

void say(AnalysisState& s, const Lines& lines) {
    s.units.write(s.einaus.KRW, lines);
}

float degrees(const AnalysisState& s, float radians) {
    return radians * (180.0f / s.steu.PI);
}

// Step 2: the moments and the normal force with its point of action.
void loads(AnalysisState& s, bool mn) {
    const rec::LAST& L = s.last;
    say(s, fields::write(mn ? R"~(" MOMENTE My =" F11.6 " MNm    Mz =" F11.6 " MNm")~"
                            : R"~(" MOMENTE My =" F11.3 " kNm    Mz =" F11.3 " kNm")~",
                         {L.AMX, L.AMY}));
}

void normal_force(AnalysisState& s, bool mn) {
    const rec::LAST& L = s.last;
    if (L.ANK == 0.0f) return;
    if (L.NEX == 0) {
        say(s,
            fields::write(
                mn ? R"~(" Die NORMALKRAFT  N =" F11.6 " MN   greift im" / " geom. Schwerpunkt (ys =" F8.4 " m, zs =" F8.4 " m) an." / " Die RESULTIERENDE MOMENTENBELASTUNG bleibt unverändert und beträgt:" / " RMy =" F11.6 " MNm,   RMz =" F11.6 " MNm")~"
                   : R"~(" Die NORMALKRAFT  N =" F11.3 " kN   greift im" / " geom. Schwerpunkt (ys =" F8.4 " m, zs =" F8.4 " m) an." / " Die RESULTIERENDE MOMENTENBELASTUNG bleibt unverändert und beträgt:" / " RMy =" F11.3 " kNm,   RMz =" F11.3 " kNm")~",
                {L.ANK, L.XGS, L.YGS, L.RMX, L.RMY}));
    } else if (L.NEX == 1) {
        say(s,
            fields::write(
                mn ? R"~(" Die NORMALKRAFT  N =" F11.6 " MN   mit vorgegebenem" / " ANGRIFFSPUNKT   yn =" F8.4 " m   zn =" F8.4 " m  wird in" / " den geom. Schwerpunkt (ys =" F8.4 " m   zs =" F8.4 " m)  verschoben." / " Die RESULTIERENDE MOMENTENBELASTUNG beträgt dann:" / " RMy =" F11.6 " MNm" 5X "RMz =" F11.6 " MNm")~"
                   : R"~(" Die NORMALKRAFT  N =" F11.3 " kN   mit vorgegebenem" / " ANGRIFFSPUNKT   yn =" F8.4 " m,  zn =" F8.4 " m  wird in" / " den geom. Schwerpunkt (ys =" F8.4 " m,  zs =" F8.4 " m) verschoben." / " Die RESULTIERENDE MOMENTENBELASTUNG beträgt dann:" / " RMy =" F11.3 " kNm,    RMz =" F11.3 " kNm")~",
                {L.ANK, L.XNK, L.YNK, L.XGS, L.YGS, L.RMX, L.RMY}));
    }
}

}  // namespace

void WR_SHF(AnalysisState& s) {
    const rec::LAST& L = s.last;
    // Without a moment the ratio of two no-moment values means nothing: only
    // whether an ultimate state was found.
    if (L.RMX == 0.0f && L.RMY == 0.0f) {
        say(s, {s.brch.BRUCHM != 0.0f
                    ? " Last ohne Moment: GZT wird erreicht."
                    : " Last ohne Moment *****> ACHTUNG: GZT wird NICHT erreicht! <*****"});
        return;
    }
    const float ratio = s.brch.BRUCHM / s.verf.RM;
    // A force tolerance finer than 1/500 narrows the band; a tolerance scaled to
    // 0 is the finest of all.
    const float DIFZ = s.steu.DIFZ;
    const bool fine = DIFZ <= 0.0f || s.steu.FAKZ / DIFZ > 500.0f;
    const int lower = fine ? 99 : 98;
    const int upper = fine ? 101 : 102;
    const int K = itrunc(100.0f * ratio);
    std::string_view format = R"~(" Verhältnis M_Rd/M_Ed =" F6.3)~";
    if (K < lower) {
        format =
            R"~(" Verhältnis M_Rd/M_Ed =" F6.3 " *****> ACHTUNG: GZT wird NICHT erreicht! <*****")~";
    } else if (K <= upper) {
        format =
            R"~(" Verhältnis M_Rd/M_Ed =" F6.3 " *****> ACHTUNG: GZT wird gerade erreicht! <*****")~";
    }
    say(s, fields::write(format, {ratio}));
}

void WR_KRW(AnalysisState& s, int KERL) {
    const bool mn = s.einh.KEH == 1;
    const rec::VERF& v = s.verf;
    const rec::BRCH& b = s.brch;
    const rec::GREN& g = s.gren;
    say(s, fields::write(R"~(" Lastfall" I3 " mit folgender Belastung:")~", {KERL}));
    loads(s, mn);
    if (!s.load_case.iterated) {
        say(s, {" Für diesen Lastfall wurde kein Grenzzustand berechnet."});
        return;
    }
    normal_force(s, mn);
    say(s,
        fields::write(
            mn ? R"~(" Resultierendes Moment M_Ed =" F11.6 " MNm, Neigungswinkel =" F7.4 " (" F5.1 "Grad)" / " GZT:")~"
               : R"~(" Resultierendes Moment M_Ed =" F11.3 " kNm, Neigungswinkel =" F7.4 " (" F5.1 "Grad)" / " GZT:")~",
            {v.RM, v.ALFA, degrees(s, v.ALFA)}));
    if (s.load_case.ultimate_given_up) {
        // No plane of the ultimate strains points in the load direction: no
        // value of the load case exists to be shown.
        say(s, {" M_Rd: GRENZZUSTAND NICHT GEFUNDEN"});
        // A load without moment: the section does not carry the normal force.
        if (s.last.RMX == 0.0f && s.last.RMY == 0.0f) WR_SHF(s);
        return;
    }
    say(s,
        fields::write(
            mn ? R"~(" M_Rd =" F11.6 " MNm, Neigungswinkel der Nulllinie =" F7.4 " (" F6.1 "Grad)")~"
               : R"~(" M_Rd =" F11.3 " kNm, Neigungswinkel der Nulllinie =" F7.4 " (" F6.1 "Grad)")~",
            {b.BRUCHM, b.BETU, degrees(s, b.BETU)}));
    if (b.RFU == 0.0f) {
        say(s, fields::write(R"~(" Dehnungen: eps_c2u = " 1P E10.3 "; eps_s1 =" E10.3)~",
                             {b.RDU, b.RZU}));
    } else {
        say(s, fields::write(
                   R"~(" Dehnungen: eps_c2u = " 1P E10.3 "; eps_s1 =" E10.3 "; eps_fs = " E10.3)~",
                   {b.RDU, b.RZU, b.RFU}));
    }
    if (s.dims.NV > 0) {
        say(s, fields::write(
                   R"~(" >>> Einwirkungsfaktor für Vorspannung  gamma_p,fav =" F6.3 " <<<")~",
                   {s.last.GAMVU}));
    }
    WR_SHF(s);
    // The deformation state was computed only when the iteration was given LU 0.
    const int LU = s.load_case.LU_GLGEW;
    if (LU == 0 || LU == -1) {
        const std::string_view limit =
            mn ? R"~(" Verformungszustand:" / " M_R,grenz  =" F11.6 " MNm, Neigungswinkel Nulllinie =" F7.4 " (" F6.1 "Grad)" / " Dehnungen: eps_c2 = " 1P E10.3 "; eps_s1 =" E10.3)~"
               : R"~(" Verformungszustand:" / " M_R,grenz  =" F11.3 " kNm, Neigungswinkel Nulllinie =" F7.4 " (" F6.1 "Grad)" / " Dehnungen: eps_c2 = " 1P E10.3 "; eps_s1 =" E10.3)~";
        if (g.GRENZM == 0.0f) {
            // The limit moment was given up: no value of it exists to be shown.
            say(s, {" Verformungszustand:", " M_R,grenz: GRENZMOMENT NICHT GEFUNDEN"});
        } else {
            say(s, fields::write(limit, {g.GRENZM, g.BETG, degrees(s, g.BETG), g.GRD, g.GRZ}));
        }
        const std::string_view iterated =
            mn ? R"~(" M_iteriert =" F11.6 " MNm, Neigungswinkel Nulllinie =" F7.4 " (" F6.1 "Grad)" / " Dehnungen: eps_c2 = " 1P E10.3 "; eps_s1 =" E10.3)~"
               : R"~(" M_iteriert =" F11.3 " kNm, Neigungswinkel Nulllinie =" F7.4 " (" F6.1 "Grad)" / " Dehnungen: eps_c2 = " 1P E10.3 "; eps_s1 =" E10.3)~";
        if (s.steu.LM < 0) {
            // The search was given up: the last state it solved is no
            // deformation state of this load, and its values are not shown.
            say(s, {" M_iteriert: VERFORMUNGSZUSTAND NICHT GEFUNDEN"});
        } else {
            say(s, fields::write(iterated, {v.TM, v.BETA, degrees(s, v.BETA), v.RD, v.RZ}));
        }
    }
    // The requirement holds only where the sequence applied the factor to the load.
    const float SFR = factor_in_force(s.sich);
    if (SFR > 1.0f) {
        say(s, fields::write(
                   R"~(" *****> ACHTUNG: M_Rd muss größer" F5.2 "*M_Ed=" F11.3 " sein! <*****")~",
                   {SFR, SFR * v.RM}));
    }
    say(s, {" Für diesen Zustand ergibt sich der nebenstehende Betondruckkörper."});
}
