// Torsion driver: per pass the part resistances and moduli of the body, the
// shear centre, the St. Venant stiffness GID = sum of G_k * TW_k with
// G_k = E_k / (2 (1 + nu)), the prestress term and the report blocks; after
// the passes of the cracked state the reinforcement cage and its stiffness.
#include "analysis/torsion/torsion_driver.hpp"

#include <cstdlib>
#include <string>
#include <string_view>

#include "analysis/core/paging.hpp"
#include "analysis/core/scroll.hpp"
#include "analysis/equilibrium/point_transforms.hpp"
#include "analysis/torsion/body_resistance.hpp"
#include "analysis/torsion/cage_geometry.hpp"
#include "analysis/torsion/cage_stiffness.hpp"
#include "analysis/torsion/result_tables.hpp"
#include "analysis/torsion/shear_centre.hpp"
#include "platform/fields.hpp"

namespace {

// Sends one record, or several where the format holds slashes, to the output unit NDA. The format
// strings are Fortran formats, and `v` fills their edit descriptors in order; text-only lines
// leave it empty. LAUFTO makes NDA positive again after a failure before anything else can write
// here.
void put(AnalysisState& s, std::string_view format, const fields::Values& v = {}) {
    s.units.write(s.einaus.NDA, fields::write(format, v));
}

template <typename A>
void zero(A& a) {
    a.fill(0.0f);
}

// The per-pass reset of the part values and of the work area the resistance
// and shear-centre phases use.
void reset_pass(AnalysisState& s) {
    // Clears results only. The turned ordinates a.YBD are left alone because a pass starts from
    // them; LAUFTO puts them back itself before a repeat.
    rec::TOWE& w = s.towe;
    rec::ALDI& a = s.aldi;
    zero(w.ES);
    zero(w.ET);
    zero(w.EO);
    zero(w.EU);
    zero(s.tost.TW);
    zero(w.XMM);
    zero(w.YMM);
    zero(w.TWS);
    zero(w.TWM);
    zero(w.ZN);
    w.VTWG = 0.0f;
    w.VTWS = 0.0f;
    // The tables are cleared in groups because a braced list of pointers must have one common
    // element type. A table of another type or extent needs its own loop or a direct call.
    for (auto* t : {&a.XOG, &a.XUG}) zero(*t);
    for (auto* t : {&a.YOG, &a.YUG}) zero(*t);
    zero(a.XST);
    zero(a.YST);
    for (auto* t : {&a.BR, &a.HH, &a.AK, &a.UK, &a.TEF, &a.SLL, &a.GTL, &a.ASW, &a.ASL, &a.TEH,
                    &a.GTC, &a.VL, &a.VW, &a.VB, &a.GTS}) {
        zero(*t);
    }
    for (auto* t : {&a.YYD, &a.XX0, &a.YY0, &a.X0, &a.Y0}) zero(*t);
    for (auto* t : {&a.XZ1, &a.YZ1, &a.XZ2, &a.YZ2, &a.XZ3, &a.YZ3}) zero(*t);
    for (auto* t :
         {&a.TIX, &a.TIY, &a.TIXS, &a.TIYS, &a.ETIX, &a.ETIY, &a.ETIXS, &a.ETIYS, &a.EMOD}) {
        zero(*t);
    }
    zero(a.XBD);
}

// Values of one report block, either the secant or the tangent reading of the same pass. LAUFTO
// initialises it by position, so the order of the fields matters. Index 0..2 in the arrays stands
// for part 1..3 in the tables w.ES, w.ET and t.TW.
struct Block {
    bool tangent;
    float xm, ym;       // shear centre in the input system
    float phi, xs, ys;  // principal system it is also reported in
    float GID;          // sum of the parts
    float part[3];      // GID1..3
    float E[3];         // moduli
    float G[3];         // shear moduli
};

// The block of 26 lines: shear centre, stiffness, resistances, moduli, strains.
void stiffness_block(AnalysisState& s, const Block& b, const float RO[3], const float RU[3]) {
    rec::TOST& t = s.tost;
    // Input system (no shift, no turn), then the principal system.
    KOTR_1(b.xm, b.ym, t.XME, t.YME, 0.0f, 0.0f, 0.0f);
    // XMH and YMH serve the printout alone, whereas the centre in the input system stays in t.XME
    // and t.YME for later use. With two blocks in a pass, the one written last decides what
    // remains there.
    float XMH = 0.0f, YMH = 0.0f;
    KOTR_1(t.XME, t.YME, XMH, YMH, b.phi, b.xs, b.ys);
    // The level is tested after the transform, so at LTO 1 the centre is still stored and just the
    // text is withheld.
    if (s.steu.LTO < 2) return;
    const std::string u = s.einh.NDK.str();
    // The number reserved here and counted at the end must equal the lines really written,
    // including the blank ones from slashes: 20 records with text plus 6 blank lines (two from the
    // opening `//`, one from each of four `/,`) make 26. Adding a line means changing both calls.
    page_test(s, 26);
    put(s, "(//,8X,'Torsionssteifigkeiten und Schubmittelpunkt des ','Betondruckkörpers')");
    if (b.tangent) {
        put(s, "(9X,'bereichsweise linear-elasti','sche Berechnung MIT TANGENTENMODULN')");
    } else {
        put(s, "(10X,'bereichsweise linear-elasti','sche Berechnung MIT SEKANTENMODULN')");
    }
    put(s, "(8X,20('-'),' (Dimensionen ',A,' und m) ',20('-'))", {u});
    put(s, "(/,16X,'+++++ Koordinaten des Schubmittelpunktes +++++')");
    put(s, "(27X,'Eingabesystem  Biege-HA-System')");
    put(s, "(22X,'yM =',F11.5,F17.5)", {t.XME, XMH});
    put(s, "(22X,'zM =',F11.5,F17.5)", {t.YME, YMH});
    put(s, "(8X,'nur Beton:')");
    // The scale factor 1P puts one digit before the decimal point, so 12345.6 prints as
    // 1.23456E+04. It holds for the rest of a format, which is why it stands just once in the
    // lines with three values.
    put(s, "(14X,\"ST. VENANT'SCHE TORSIONSSTEIFIGKEIT GID =\",1P,E12.5)", {b.GID});
    put(s, "(14X,53('+'))");
    put(s, "(13X,'Obergurt',18X,'Steg',14X,'Untergurt')");
    put(s, "(8X,'GID1 =',1P,E12.5,4X,'GID2 =',E12.5,4X,'GID3 =',E12.5)",
        {b.part[0], b.part[1], b.part[2]});
    put(s, "(/,8X,'Torsionswiderstand')");
    put(s, "(8X,'TW1  =',1P,E12.5,4X,'TW2  =',E12.5,4X,'TW3  =',E12.5)",
        {t.TW(1), t.TW(2), t.TW(3)});
    if (b.tangent) {
        put(s, "(/,8X,'TANGENTEN - E-Moduln  und  G-Moduln')");
        put(s, "(7X,'Etan1 =',1P,E12.5,3X,'Etan2 =',E12.5,3X,'Etan3 =',E12.5)",
            {b.E[0], b.E[1], b.E[2]});
        put(s, "(7X,'Gtan1 =',1P,E12.5,3X,'Gtan2 =',E12.5,3X,'Gtan3 =',E12.5)",
            {b.G[0], b.G[1], b.G[2]});
    } else {
        put(s, "(/,8X,'SEKANTEN - E-Moduln  und  G-Moduln')");
        put(s, "(7X,'Esek1 =',1P,E12.5,3X,'Esek2 =',E12.5,3X,'Esek3 =',E12.5)",
            {b.E[0], b.E[1], b.E[2]});
        put(s, "(7X,'Gsek1 =',1P,E12.5,3X,'Gsek2 =',E12.5,3X,'Gsek3 =',E12.5)",
            {b.G[0], b.G[1], b.G[2]});
    }
    put(s, "(/,8X,'Verzerrungen für Berechnung der Elastizitätsmoduln')");
    put(s, "(8X,'RO1  =',1P,E12.3,4X,'RO2  =',E12.3,4X,'RO3  =',E12.3)", {RO[0], RO[1], RO[2]});
    put(s, "(8X,'RU1  =',1P,E12.3,4X,'RU2  =',E12.3,4X,'RU3  =',E12.3)", {RU[0], RU[1], RU[2]});
    page_count(s, 26);
}

}  // namespace

// Runs the loop once, or twice when TORWID_0 reports a compact body through KOMPLETT and DVK is 0.
// Each pass overwrites the stiffness sums, so the cage totals at the end rest on the last pass.
// st.YJTV is changed for the duration of the call and put back at every exit; a new return has to
// do the same.
void LAUFTO(AnalysisState& s, int DVK, int LZU, int LUMK, int KERL, Span1<float> XB,
            Span1<float> YB, Span1<float> XD, Span1<float> YD, Span1<float> XBB, Span1<float> YBB,
            float XST, float YST, float PHIT) {
    rec::STEU& st = s.steu;
    rec::TOST& t = s.tost;
    rec::TOWE& w = s.towe;
    rec::ALDI& a = s.aldi;
    const int YJTV_A = st.YJTV;
    int KOMPLETT = 0;
    if (DVK != 0) st.YJTV = 1;

    // The turned ordinates of the compressed body as the equilibrium left them,
    // for a repeated pass.
    const int ND_in = s.dims.ND;
    Arr1<float, 55> ybd_in{"YBD"};
    for (int i = 1; i <= ND_in && i <= 55; ++i) ybd_in(i) = a.YBD(i);

    // The tendon stress integral exists only after the stiffness passes of the
    // cracked state; the uncracked pass has no prestress term.
    const float VINT = LZU == 1 ? 0.0f : s.bieg.SINTV();
    const bool prestress = s.dims.NV > 0 && LZU != 1;

    // Declared outside the loop because the cage summary needs them after it: secant and tangent
    // sums of the concrete, then the same two with the prestress term VINT added.
    float GIDM = 0.0f, GIDTM = 0.0f, GIDMST = 0.0f, GIDTMS = 0.0f;
    int ND0 = s.dims.ND;
    for (;;) {
        // Start of a pass.
        const float PHIDR = 0.0f, WI = 0.0f, XI = 0.0f, YI = 0.0f;
        s.LTV = 0;
        ND0 = s.dims.ND;
        const int NB0 = s.dims.NB;
        int KTO = 0, KTW = 0;
        // Must come before TORWID_0, which works on the cleared tables; on a repeat the values of
        // the first pass would otherwise still be in them.
        reset_pass(s);
        t.XST = XST;
        t.YST = YST;
        t.PHIT = PHIT;

        TORWID_0(s, LZU, LUMK, KTO, KTW, XB, YB, XD, YD, XI, YI, WI, PHIDR, KOMPLETT);
        // A negative unit number is the failure signal of TORWID_0. The sign is removed here so
        // that later output finds its unit again, and the cage is skipped as well.
        if (s.einaus.NDA < 0) {
            // The torsion of this body could not be computed (its report is
            // written): the load case has no torsion values, but the load
            // case and the example go on.
            s.einaus.NDA = std::abs(s.einaus.NDA);
            st.YJTV = YJTV_A;
            return;
        }
        // Without concrete resistance the sums with prestress shrink to VINT, and the summary
        // below adds the cage stiffness to that.
        if (KTW == 1) {
            // No part with a resistance: the cage alone.
            GIDM = GIDTM = 0.0f;
            GIDMST = GIDTMS = VINT;
            break;
        }

        // Shear centre and plot points.
        float xm1 = 0.0f, ym1 = 0.0f, xm2 = 0.0f, ym2 = 0.0f;
        // The centre with suffix 1 goes to the tangent block, the one with suffix 2 to the secant
        // block. A single call serves both when LZU is 1 or NB0 is below 8. Otherwise there are
        // two calls, and t.XM, t.YM must be copied after the first because the second overwrites
        // them.
        if (LZU == 1) {
            SCHUB_MP(s, 0);
            xm1 = xm2 = t.XM;
            ym1 = ym2 = t.YM;
            a.XSPL = XST;
            a.YSPL = YST;
        } else if (NB0 >= 8) {
            SCHUB_MP(s, 1);
            xm1 = t.XM;
            ym1 = t.YM;
            SCHUB_MP(s, 2);
            xm2 = t.XM;
            ym2 = t.YM;
            a.XSPL = s.bieg.XS();
            a.YSPL = s.bieg.YS();
        } else {
            SCHUB_MP(s, 0);
            xm1 = xm2 = t.XM;
            ym1 = ym2 = t.YM;
            a.XSPL = XST;
            a.YSPL = YST;
        }
        // The plot shows the centre of the secant reading.
        a.XMPL = xm2;
        a.YMPL = ym2;

        if (st.LTO > 2) TWMEQ_WR(s, LUMK, NB0, ND0, KTO);
        float RO[3] = {0, 0, 0}, RU[3] = {0, 0, 0};
        // The arguments alternate between RO and RU part by part, not first all RO and then all
        // RU.
        RAVER_UM(s, LUMK, KTO, RO[0], RU[0], RO[1], RU[1], RO[2], RU[2]);

        // Stiffnesses.
        const float f = 2.0f * st.QDZ + 2.0f;
        Block sec{false, xm2, ym2, PHIT, XST, YST, 0.0f, {}, {}, {}};
        Block tan{true, xm1, ym1, PHIT, XST, YST, 0.0f, {}, {}, {}};
        for (int k = 1; k <= 3; ++k) {
            const auto i = static_cast<std::size_t>(k - 1);
            sec.E[i] = w.ES(k);
            sec.G[i] = w.ES(k) / f;
            sec.part[i] = sec.G[i] * t.TW(k);
            tan.E[i] = w.ET(k);
            tan.G[i] = w.ET(k) / f;
            tan.part[i] = tan.G[i] * t.TW(k);
        }
        GIDM = sec.part[0] + sec.part[1] + sec.part[2];
        GIDTM = tan.part[0] + tan.part[1] + tan.part[2];
        GIDMST = VINT + GIDM;
        GIDTMS = VINT + GIDTM;
        sec.GID = GIDM;
        tan.GID = GIDTM;

        // With LZU 1 the secant block alone is written, in the system passed by the caller.
        // Otherwise the tangent block comes first in that system, and the secant block follows
        // after being switched to the angle and origin of the bending solution in s.bieg.
        if (st.LTO != 0) {
            if (LZU == 1) {
                stiffness_block(s, sec, RO, RU);
            } else {
                stiffness_block(s, tan, RO, RU);
                sec.phi = s.bieg.PHI;
                sec.xs = s.bieg.XS();
                sec.ys = s.bieg.YS();
                stiffness_block(s, sec, RO, RU);
            }
            if (s.einaus.KRW == s.einaus.NDA) SCROLL();
            if (prestress) {
                page_test(s, 7);
                put(s, "(//,8X,'Erweiterte Torsionssteifigkeit mit Anteil der',' Spannbewehrung')");
                put(s, "(8X,60('-'))");
                put(s, "(8X,'INTEGRAL SIGMA,p*(y^2+z^2)','*dAp =',1P,E12.5)", {VINT});
                put(s, "(8X,'TANGENTEN-Steifigkeit GID* =',1P,E12.5)", {GIDTMS});
                put(s, "(8X,'SEKANTEN-Steifigkeit  GID* =',1P,E12.5)", {GIDMST});
                page_count(s, 7);
            }
        }

        if (KOMPLETT != 0 && DVK == 0) {
            // Compact body: once more with flange and web computed apart.
            st.YJTV = 1;
            // The restored ordinates give the second pass the same starting body as the first.
            for (int i = 1; i <= ND_in && i <= 55; ++i) a.YBD(i) = ybd_in(i);
            page_test(s, 9);
            put(s, "(/,6X,73('+'))");
            put(s,
                "(6X,'Bei dem vorhandenen Betondruck','körper können Obergurt und Steg für die')");
            put(s,
                "(6X,'Berechnung der ','Torsionswerte aufgrund der kompakten Geometrie als "
                "Einheit')");
            put(s, "(6X,'betrachtet werden.')");
            put(s,
                "(6X,'Zum Vergleich folgt eine weitere ','Bestimmung der Torsionswerte mit "
                "einer')");
            put(s,
                "(6X,'getrennten ','Berechnung für Obergurt und Steg und anschließender "
                "Addition')");
            put(s,
                "(6X,'der Teilergebnisse. Diese Methode wird bei DORVEK und ','VOSKAR "
                "verwendet.')");
            put(s, "(6X,73('+'))");
            page_count(s, 9);
            // Cleared so that the second pass ends the loop, unless TORWID_0 sets it again.
            KOMPLETT = 0;
            continue;
        }
        // Runs over the ND the pass has left, before ND is put back below.
        for (int i = 1; i <= s.dims.ND; ++i) a.YBD(i) = YD(i);
        break;
    }

    // Reinforcement cage.
    s.dims.ND = ND0;
    if (s.tbew.NTOB <= 0 || st.LU == -2 || KERL == -1) {
        st.YJTV = YJTV_A;
        return;
    }
    const int ND = s.dims.ND;
    // TOB_KORB receives XD and YD as writable spans, so the caller's corners are kept here and
    // copied back afterwards.
    Arr1<float, 55> xkeep{"XD"}, ykeep{"YD"};
    for (int i = 1; i <= ND; ++i) {
        xkeep(i) = XD(i);
        ykeep(i) = YD(i);
    }
    TOB_KORB(s.dims, s.tbew, a, s.quer, s.units.console(), XB, YB, XD, YD, XBB, YBB);
    // Once the flag is set TORBEW is skipped, and the summary reads the TST already held in
    // s.tbew. This function never clears the flag.
    if (!s.cage_stiffness_set) {
        TORBEW(s);
        s.cage_stiffness_set = true;
    }
    for (int i = 1; i <= ND; ++i) {
        XD(i) = xkeep(i);
        YD(i) = ykeep(i);
    }
    if (st.LTO == 0) {
        st.YJTV = YJTV_A;
        return;
    }
    const float TST = s.tbew.TST;
    const float GIDSEK = TST + GIDM;
    const float GIDTAN = TST + GIDTM;
    const std::string u = s.einh.NDK.str();
    page_test(s, 6);
    put(s, "(//,8X,'Summe der Torsionssteifigkeiten aus Betondruck','körper und Bewehrungskorb')");
    put(s, "(8X,71('*'))");
    // This asks for tendons alone, without LZU. In the uncracked state VINT is 0, so GID and GID*
    // then show the same number.
    if (s.dims.NV > 0) {
        put(s, "(8X,' - Beton mit Tangentenmodul: GID = ',1P,E12.5,'; GID* =',E12.5,' [',A,'m^2]')",
            {GIDTAN, TST + GIDTMS, u});
        put(s,
            "(8X,' - Beton mit Sekanten','modul : GID = ',1P,E12.5,'; GID* =',E12.5,' [',A,"
            "'m^2]')",
            {GIDSEK, TST + GIDMST, u});
    } else {
        put(s, "(8X,' - Beton mit Tangentenmodul: GID = ',1P,E12.5,' [',A,'m^2]')", {GIDTAN, u});
        put(s, "(8X,' - Beton mit Sekantenmodul : GID = ',1P,E12.5,' [',A,'m^2]')", {GIDSEK, u});
    }
    page_count(s, 6);
    st.YJTV = YJTV_A;
}
