// Cage stiffness: COLLINS with rigid struts at 45 degrees, LEONHARDT with
// deformable and with rigid struts; the smallest total counts.
#include "analysis/torsion/cage_stiffness.hpp"

#include <algorithm>
#include <cmath>

#include "analysis/core/paging.hpp"
#include "platform/fields.hpp"

namespace {

void put(AnalysisState& s, std::string_view format, const fields::Values& v = {}) {
    s.units.write(s.einaus.NDA, fields::write(format, v));
}

bool positive(float v) {
    return v > 0.0f;  // a NaN is not
}

}  // namespace

// The cage tables ASW, ASL, AK, UK and TEF are read as they stand, so they must be filled before
// the call. GTC, GTL, GTS, SLL, VL, VW and VB are written for the parts 1 to IS only.
void TORBEW(AnalysisState& s) {
    rec::ALDI& a = s.aldi;
    rec::TBEW& t = s.tbew;
    const int NB = s.dims.NB;
    // Part count from the corner count: 8 gives 2, 12 gives 3, and any other value counts as a
    // single part.
    const int IS = NB == 8 ? 2 : NB == 12 ? 3 : 1;
    const char* const kPart[3] = {"OBERGURT", "STEG", "UNTERGURT"};

    // A part whose spacings, bar areas or core values are not all positive (an
    // empty zone of record Nr.9, or a flange too thin for its core) adds nothing.
    bool sound[4] = {false, false, false, false};
    for (int I = 1; I <= IS; ++I) {
        // Each of these values is a divisor or a factor under a root below, so the later loops
        // rely on this test and check nothing themselves.
        sound[I] = positive(t.SW(I)) && positive(t.SL(I)) && positive(a.ASW(I)) &&
                   positive(a.ASL(I)) && positive(a.AK(I)) && positive(a.UK(I)) &&
                   positive(a.TEF(I));
        if (!sound[I]) {
            // The report prints these slots even for a skipped part, so results of an earlier call
            // must not remain in them.
            a.GTC(I) = a.GTL(I) = a.GTS(I) = a.SLL(I) = 0.0f;
            a.VL(I) = a.VW(I) = a.VB(I) = 0.0f;
            page_test(s, 1);
            // Written ahead of the LTO test, so the warning appears at every output level.
            put(s, "(6X,'***> Bewehrungskorb im ',A,': Werte nicht positiv, Anteil = 0 <***')",
                {std::string(kPart[I - 1])});
            page_count(s, 1);
        }
    }

    // COLLINS.
    float GITC = 0.0f;
    for (int I = 1; I <= IS; ++I) {
        if (!sound[I]) continue;
        float WURZ = 0.0f;
        // SL has two readings: from 1 up it is a number of bars spread over UK, below 1 a spacing
        // in metres. With UK = 2.4, SL = 12 gives SLL = 0.2, the same as entering SL = 0.2.
        if (t.SL(I) >= 1.0f) {
            WURZ = std::sqrt(t.SL(I) * (a.ASW(I) * a.ASL(I) / t.SW(I)) / a.UK(I));
            a.SLL(I) = a.UK(I) / t.SL(I);
        } else {
            WURZ = std::sqrt((a.ASW(I) * a.ASL(I) / t.SW(I)) / t.SL(I));
            a.SLL(I) = t.SL(I);
        }
        // WURZ is the geometric mean of stirrup and longitudinal steel area per metre. When both
        // are equal, GTC agrees with the rigid-strut GTS below; otherwise GTC is the larger, since
        // GTS amounts to their harmonic mean.
        a.GTC(I) = 2.0f * t.ES * WURZ * a.AK(I) * a.AK(I) / a.UK(I);
        GITC += a.GTC(I);
    }

    // LEONHARDT.
    const float FSC = t.ES / s.werk.EB;
    float GITL1 = 0.0f, GITL2 = 0.0f;
    for (int I = 1; I <= IS; ++I) {
        if (!sound[I]) continue;
        if (t.SL(I) >= 1.0f) {
            // Longitudinal steel volume over core volume. With ASL = 0.0001, AK = 0.3 and UK =
            // 2.4, 12 bars give 0.004, and so does a spacing of 0.2 in the other branch.
            a.VL(I) = a.ASL(I) * t.SL(I) / a.AK(I);
        } else {
            a.VL(I) = a.UK(I) * (a.ASL(I) / t.SL(I)) / a.AK(I);
        }
        a.VW(I) = a.UK(I) * (a.ASW(I) / t.SW(I)) / a.AK(I);
        // The flexibilities of bars, stirrups and concrete struts add up as in a series; GTS
        // leaves out the strut term.
        a.VB(I) =
            1.0f / (1.0f / a.VL(I) + 1.0f / a.VW(I) + 4.0f * FSC * a.AK(I) / (a.UK(I) * a.TEF(I)));
        const float ak3 = a.AK(I) * a.AK(I) * a.AK(I);
        const float uk2 = a.UK(I) * a.UK(I);
        a.GTL(I) = 4.0f * t.ES * a.VB(I) * ak3 / uk2;
        a.GTS(I) = 4.0f * t.ES * a.VL(I) * a.VW(I) * ak3 / (uk2 * (a.VL(I) + a.VW(I)));
        GITL1 += a.GTL(I);
        GITL2 += a.GTS(I);
    }
    // The totals are compared, not the parts one by one. With no sound part all three are zero,
    // and so is TST.
    t.TST = std::min(GITC, std::min(GITL1, GITL2));

    if (s.steu.LTO < 2) return;
    // 32 is the number of lines written below, counting each slash in a format as a line break; a
    // changed report needs the new count here and in page_count.
    page_test(s, 32);
    const std::string u = s.einh.NDK.str();
    put(s, "(//,8X,'TORSIONSSTEIFIGKEIT DES BEWEHRUNGSKORBES AUS ','BÜGELN UND LÄNGSEISEN')");
    put(s, "(8X,66('-'))");
    put(s, "(8X,'Vorwerte: Elastizitätsmodul der Bewehrung Es =',1P,E10.3,' [',A,'/m^2]')",
        {t.ES, u});
    put(s, "(35X,'und des Betons Ec =',1P,E10.3,' [',A,'/m^2]')", {s.werk.EB, u});
    put(s, "(34X,'Verhältnis n=Es/Ec =',F5.2)", {FSC});
    put(s, "(/,13X,'OBERGURT',18X,'STEG',14X,'UNTERGURT')");
    put(s,
        "(8X,'Bügel:d=',F3.0,';a=',F4.1,'    Bügel:d=',F3.0,';a=',F4.1,'    Bügel:d=',F3.0,"
        "';a=',F4.1,' [mm;cm]')",
        {t.DB(1), t.SW(1) * 100.0f, t.DB(2), t.SW(2) * 100.0f, t.DB(3), t.SW(3) * 100.0f});
    // The spacing comes from SLL because SL may hold a bar count.
    put(s,
        "(8X,'Längs:d=',F3.0,';a=',F4.1,'    Längs:d=',F3.0,';a=',F4.1,'    Längs:d=',F3.0,"
        "';a=',F4.1,' [mm;cm]')",
        {t.DL(1), a.SLL(1) * 100.0f, t.DL(2), a.SLL(2) * 100.0f, t.DL(3), a.SLL(3) * 100.0f});
    put(s, "(8X,'tef1 =',F12.6,'    tef2 =',F12.6,'    tef3 =',F12.6,' [m]')",
        {a.TEF(1), a.TEF(2), a.TEF(3)});
    put(s, "(8X,'Ak1  =',F12.6,'    Ak2  =',F12.6,'    Ak3  =',F12.6,' [m^2]')",
        {a.AK(1), a.AK(2), a.AK(3)});
    put(s, "(8X,'Uk1  =',F12.6,'    Uk2  =',F12.6,'    Uk3  =',F12.6,' [m]')",
        {a.UK(1), a.UK(2), a.UK(3)});
    const char* kParts = "(8X,'GID1 =',1P,E12.5,4X,'GID2 =',E12.5,4X,'GID3 =',E12.5,' [',A,'m^2]')";
    const char* kSum = "(8X,'Summe der Einzelsteifigkeiten GID =',1P,E12.5,' [',A,'m^2]')";
    put(s, "(/,8X,'+++++ Berechnung nach COLLINS +++++')");
    put(s, "(8X,'- mit dehnstarren Betondruckstreben unter 45grad:')");
    put(s, kParts, {a.GTC(1), a.GTC(2), a.GTC(3), u});
    put(s, kSum, {GITC, u});
    put(s, "(/,8X,'+++++ Berechnung nach LEONHARDT +++++')");
    put(s, "(8X,'- mit dehnsteifen Betondruckstreben unter 45grad:')");
    put(s, kParts, {a.GTL(1), a.GTL(2), a.GTL(3), u});
    put(s, kSum, {GITL1, u});
    put(s, "(8X,'- mit dehnstarren Betondruckstreben unter 45grad:')");
    put(s, kParts, {a.GTS(1), a.GTS(2), a.GTS(3), u});
    put(s, kSum, {GITL2, u});
    put(s, "(/,8X,'+++++ Anmerkung +++++')");
    put(s, "(8X,'Bei Berücksichtigung',' des Bewehrungskorbes')");
    put(s, "(8X,'für die gesamte Torsionssteifig','keit des Querschnitts')");
    put(s, "(8X,'wird der kleinste Wert GID =',1P,E12.5,' [',A,'m^2] verwendet.')", {t.TST, u});
    page_count(s, 32);
}
