// Torsion result tables of the compressed body: the corners handed to the
// torsion calculation and those computed, per part the method (rectangle
// formula or potential theory) with shear centre and resistance, the share of a
// small secondary flange, the total resistance and the shear centre of the
// composite section.
#include "analysis/torsion/result_tables.hpp"

#include <string_view>

#include "analysis/core/paging.hpp"
#include "analysis/core/scroll.hpp"
#include "platform/fields.hpp"
#include "platform/numeric.hpp"

namespace {

void put(AnalysisState& s, std::string_view format, const fields::Values& v = {}) {
    s.units.write(s.einaus.NDA, fields::write(format, v));
}

void scroll(AnalysisState& s) {
    if (s.einaus.NDA == s.einaus.KRW) SCROLL();
}

Arr1<float, 10>& part_x(rec::ALDI& a, int J) {
    return J == 1 ? a.XZ1 : (J == 2 ? a.XZ2 : a.XZ3);
}
Arr1<float, 10>& part_y(rec::ALDI& a, int J) {
    return J == 1 ? a.YZ1 : (J == 2 ? a.YZ2 : a.YZ3);
}

constexpr std::string_view kWideRow = "(I22,2F12.3)";
constexpr std::string_view kNarrowRow = "(I12,2F12.3)";

// Corners 1..n as rows of the given form; no corner gives one empty line.
template <typename AX, typename AY>
void corner_rows(AnalysisState& s, std::string_view form, const AX& x, const AY& y, int n) {
    if (n <= 0) {
        put(s, "()");
        return;
    }
    for (int i = 1; i <= n; ++i) put(s, form, {i, x(i), y(i)});
}

// Narrow row of body corner i, without its end of line, for the placement of
// the leading flange's result items beside it.
std::string narrow_row(AnalysisState& s, int i) {
    return fields::line(kNarrowRow, {i, s.aldi.X0(i), s.aldi.Y0(i)});
}

// Rectangle block of a body, web or secondary flange.
void rectangle_block(AnalysisState& s, float B, float D, float yM, float zM, float TW) {
    put(s, "()");
    put(s, "(16X,'RECHTECK  B/D =',F6.3,' /',F6.3)", {B, D});
    put(s, "(6X,'SCHUBMITTELPUNKT  yM/zM =',F7.4,' /',F7.4)", {yM, zM});
    put(s, "(8X,'TORSIONSWIDERSTAND TW =',1P,E13.5,' (BEIWERT*B*D^3)')", {TW});
}

// Potential-theory block of a web or secondary flange.
void part_potential_block(AnalysisState& s, float yM, float zM, float TWS, float TWM) {
    put(s, "()");
    put(s, "(6X,'SCHUBMITTELPUNKT  yM/zM =',F7.4,' /',F7.4)", {yM, zM});
    put(s, "(6X,'TORSIONSWIDERSTAND  TWS =',1P,E13.5)", {TWS});
    put(s, "(26X,'TWM =',1P,E13.5)", {TWM});
}

// Body in one piece (layout 0) or held as the web alone (layout 2).
void single_body(AnalysisState& s, int J_ERST, int ND0) {
    rec::ALDI& a = s.aldi;
    const rec::KOTO& k = s.koto;
    const rec::TOST& t = s.tost;
    const rec::TOWE& w = s.towe;
    const int extra = J_ERST == 0 ? 21 : 18;
    if (s.einaus.KSU + ND0 + k.NND + extra > s.einaus.KSGR) SEITNR(s);

    // The body held as the web alone is printed with the web's own values:
    // the last solution of the solver may belong to another part (a flange
    // tried before or after it).
    const bool web = J_ERST != 0;
    const float TWS = web ? w.TWS(2) : t.TWS;
    const float TWM = web ? w.TWM(2) : t.TWM;
    const float yM = web ? w.XMM(2) : t.XME;
    const float zM = web ? w.YMM(2) : t.YME;
    const bool potential = TWS > 0.0f || TWM > 0.0f;
    if (potential) {
        put(s, "(//,11X,'TORSIONSWIDERSTAND NACH DER POTENTIALTHEORIE',/,11X,44('-'))");
    } else {
        put(s, "(//,13X,'TORSIONSWIDERSTAND MIT DER RECHTECKFORMEL',/,13X,41('-'))");
    }
    put(s, "(/,17X,'KOORDINATEN DES BETONDRUCKKÖRPERS',/,30X,'yD',10X,'zD')");
    corner_rows(s, kWideRow, a.X0, a.Y0, ND0);
    scroll(s);

    put(s, "(//,20X,'BERECHNETER BETONDRUCKKÖRPER',/,30X,'yD',10X,'zD')");
    float B = 0.0f;
    float D = 0.0f;
    if (J_ERST == 0) {
        corner_rows(s, kWideRow, k.XT, k.YT, k.NND);
        if (!potential) {
            B = k.XT(k.NND + 1);
            D = k.YT(k.NND + 1);
        }
    } else {
        const int n = itrunc(w.ZN(2));
        corner_rows(s, kWideRow, a.XZ2, a.YZ2, n);
        if (!potential) {
            B = a.XZ2(n + 1);
            D = a.YZ2(n + 1);
        }
    }
    scroll(s);

    if (potential) {
        put(s, "()");
        put(s, "(13X,'SCHUBMITTELPUNKT  yM/zM =',F7.4,' /',F7.4)", {yM, zM});
        put(s, "(13X,'TORSIONSWIDERSTAND  TWS =',1P,E13.5)", {TWS});
        put(s, "(33X,'TWM =',1P,E13.5)", {TWM});
    } else {
        rectangle_block(s, B, D, yM, zM, web ? t.TW(2) : t.TW(1));
    }
    page_count(s, ND0 + k.NND + (J_ERST == 0 ? 21 : 17));
}

// The body corners NL+1 .. NL+R beside the result items of a leading flange in
// potential-theory form, placed in the right-hand column.
void leading_potential_items(AnalysisState& s, int NL, int R) {
    const rec::TOST& t = s.tost;
    const fields::Values s2{t.XME, t.YME};
    const fields::Values s4{t.TWS};
    const fields::Values s5{t.TWM};
    constexpr std::string_view kS1 = "'SCHUBMITTELPUNKT'";
    constexpr std::string_view kS2 = "'yM/zM =',F7.4,' /',F7.4";
    constexpr std::string_view kS3 = "'TORSIONSWIDERSTAND'";
    constexpr std::string_view kS4 = "'TWS =',1P,E13.5";
    constexpr std::string_view kS5 = "'TWM =',1P,E13.5";
    // An item alone on its line, or after the narrow row of body corner k.
    auto alone = [&](std::string_view item, const fields::Values& v = {}) {
        const int indent = item == kS2 ? 43 : 45;
        put(s, "(" + std::to_string(indent) + "X," + std::string(item) + ")", v);
    };
    auto beside = [&](int k, std::string_view item, const fields::Values& v = {}) {
        const int gap = item == kS2 ? 7 : 9;
        const std::string rest =
            fields::line("(" + std::to_string(gap) + "X," + std::string(item) + ")", v);
        s.units.write(s.einaus.NDA, narrow_row(s, NL + k) + rest);
    };
    auto row = [&](int k) { s.units.write(s.einaus.NDA, narrow_row(s, NL + k)); };

    if (R <= 0) {
        put(s, "()");
        alone(kS1);
        alone(kS2, s2);
        alone(kS3);
        alone(kS4, s4);
        alone(kS5, s5);
        page_count(s, 6);
    } else if (R == 1) {
        row(1);
        put(s, "()");
        alone(kS1);
        alone(kS2, s2);
        alone(kS3);
        alone(kS4, s4);
        alone(kS5, s5);
        page_count(s, 7);
    } else if (R == 2) {
        row(1);
        beside(2, kS1);
        alone(kS2, s2);
        put(s, "()");
        alone(kS3);
        alone(kS4, s4);
        alone(kS5, s5);
        page_count(s, 7);
    } else if (R == 3) {
        row(1);
        beside(2, kS1);
        beside(3, kS2, s2);
        alone(kS3);
        alone(kS4, s4);
        alone(kS5, s5);
        page_count(s, 6);
    } else if (R == 4) {
        row(1);
        beside(2, kS1);
        beside(3, kS2, s2);
        row(4);
        alone(kS3);
        alone(kS4, s4);
        alone(kS5, s5);
        page_count(s, 7);
    } else if (R == 5) {
        row(1);
        beside(2, kS1);
        beside(3, kS2, s2);
        row(4);
        alone(kS3);
        beside(5, kS4, s4);
        alone(kS5, s5);
        page_count(s, 7);
    } else {
        row(1);
        beside(2, kS1);
        beside(3, kS2, s2);
        row(4);
        alone(kS3);
        beside(5, kS4, s4);
        beside(6, kS5, s5);
        for (int k = 7; k <= R; ++k) row(k);
        page_count(s, R + 1);
    }
}

// A flange leads: layout 1 the top flange (part 1), layout 3 the bottom flange
// (part 3); the web and the opposite (secondary) flange follow.
void flange_leads(AnalysisState& s, int J_ERST, int ND0) {
    rec::ALDI& a = s.aldi;
    rec::TOST& t = s.tost;
    const rec::TOWE& w = s.towe;
    const bool top = J_ERST == 1;
    const int L = top ? 1 : 3;
    const int S = top ? 3 : 1;

    SEITNR(s);
    const float TWG = t.TW(1) + t.TW(2) + t.TW(3);
    const int NL = itrunc(w.ZN(L));
    int NZ = itrunc(w.ZN(S));
    // The leading flange's values stand in TOST for the rest of the table.
    t.XME = w.XMM(L);
    t.YME = w.YMM(L);
    t.TWS = w.TWS(L);
    t.TWM = w.TWM(L);

    put(s, "(//,11X,'TORSIONSWIDERSTAND NACH DER POTENTIALTHEORIE',/,11X,44('-'),/)");
    if (top) {
        put(s, "(7X,'KOORDINATEN DES BETONDRUCKKÖRPERS    ','ANTEIL  OBERFLANSCH')");
    } else {
        put(s, "(7X,'KOORDINATEN DES BETONDRUCKKÖRPERS    ','ANTEIL  UNTERFLANSCH')");
    }
    put(s, "(20X,'yD',10X,'zD',17X,'yD',7X,'zD')");
    const Arr1<float, 10>& lx = part_x(a, L);
    const Arr1<float, 10>& ly = part_y(a, L);
    if (NL <= 0) put(s, "()");
    for (int i = 1; i <= NL; ++i) {
        put(s, "(I12,2F12.3,I10,2F9.3)", {i, a.X0(i), a.Y0(i), i, lx(i), ly(i)});
    }
    scroll(s);
    page_count(s, NL + 11);

    const int R = ND0 - NL;
    if (w.TWS(L) == 0.0f && w.TWM(L) == 0.0f) {
        if (R <= 0) put(s, "()");
        for (int i = NL + 1; i <= ND0; ++i) s.units.write(s.einaus.NDA, narrow_row(s, i));
        put(s, "(40X,'RECHTECK  B/D =',F6.3,' /',F6.3)", {lx(NL + 1), ly(NL + 1)});
        put(s, "(30X,'SCHUBMITTELPUNKT  yM/zM =',F7.4,' /',F7.4)", {w.XMM(L), w.YMM(L)});
        put(s, "(30X,'TORSIONSWIDERSTAND TW =',1P,E12.5,' (BEIWERT*B*D^3)')", {t.TW(L)});
        page_count(s, R + 2);
    } else {
        leading_potential_items(s, NL, R);
    }
    scroll(s);

    // Web.
    const int NS = itrunc(w.ZN(2));
    if (NS > 0) {
        put(s, "(/,6X,'ANTEIL DES STEGES',/)");
        corner_rows(s, kNarrowRow, a.XZ2, a.YZ2, NS);
        scroll(s);
        const bool potential = w.TWS(2) > 0.0f || w.TWM(2) > 0.0f;
        if (potential) {
            part_potential_block(s, w.XMM(2), w.YMM(2), w.TWS(2), w.TWM(2));
        } else {
            rectangle_block(s, a.XZ2(NS + 1), a.YZ2(NS + 1), w.XMM(2), w.YMM(2), t.TW(2));
            // A T section whose web took the rectangle formula has no second
            // flange, unless a piece of the body is held there.
            if (s.koto.NN == 8 && t.TW(S) == 0.0f) NZ = 0;
        }
        page_count(s, NS + 8);
    }

    // Secondary flange and the note on its share. An inverted T has no top
    // flange; a piece of its body held there (its own part taken) is printed.
    const bool inverted = s.koto.KOPFST != 0;
    if (NZ != 0 && (!inverted || t.TW(S) != 0.0f)) {
        if (top) {
            put(s, "(//,6X,'ANTEIL DES UNTERFLANSCHES',/)");
        } else {
            put(s, "(//,6X,'ANTEIL DES OBERFLANSCHES',/)");
        }
        const Arr1<float, 10>& sx = part_x(a, S);
        const Arr1<float, 10>& sy = part_y(a, S);
        corner_rows(s, kNarrowRow, sx, sy, NZ);
        scroll(s);
        if (w.TWS(S) == 0.0f && w.TWM(S) == 0.0f) {
            rectangle_block(s, sx(NZ + 1), sy(NZ + 1), w.XMM(S), w.YMM(S), t.TW(S));
        } else {
            part_potential_block(s, w.XMM(S), w.YMM(S), w.TWS(S), w.TWM(S));
        }
        page_count(s, NZ + 8);
        if (!inverted && nint(100.0f * w.VTWG) < 10) {
            const fields::Values v{100.0f * w.VTWG, 100.0f * w.VTWS};
            if (top) {
                put(s,
                    "(6X,'Torsionswiderstand beträgt',F5.2,'% des Oberflanschs, bzw.',F6.2,"
                    "'% des Stegs.')",
                    v);
            } else {
                put(s,
                    "(6X,'Torsionswiderstand beträgt',F5.2,'% des Unterflanschs, bzw.',F6.2,"
                    "'% des Stegs.')",
                    v);
            }
            page_count(s, 1);
            if (t.TW(3) == 0.0f || t.TW(1) == 0.0f) {
                put(s, "(6X,'Er bleibt deshalb unberücksichtigt.')");
                page_count(s, 1);
            }
        }
    }

    put(s, "(//,6X,'TORSIONSWIDERSTAND DES GESAMTQUERSCHNITTS  ','TW =',1P,E13.5)", {TWG});
    scroll(s);
    page_count(s, 3);
}

}  // namespace

void TWM_WR(AnalysisState& s, int J_ERST, int ND0) {
    if (J_ERST == 0 || J_ERST == 2) {
        single_body(s, J_ERST, ND0);
    } else {
        flange_leads(s, J_ERST, ND0);
    }
}

namespace {

// Part k holds a polygon or a value.
bool held(const AnalysisState& s, int k) {
    return s.towe.ZN(k) != 0.0f || s.tost.TW(k) != 0.0f;
}

// The layout that prints every part held, where the one chosen by the
// section type and the body's corner count would leave one out or lead with
// a part that holds nothing: one part held alone is printed as what it is (a
// body held whole as part 1 as a body in one piece, the web alone, or the
// bottom flange leading); of several parts, a flange that holds one leads
// (the one chosen first), the other flange and the web following. The count of
// the body's corners cannot choose: in the pass on the whole section it is
// that of the body of another pass.
int layout_of_parts(const AnalysisState& s, int layout) {
    const bool p1 = held(s, 1), p2 = held(s, 2), p3 = held(s, 3);
    const int n = (p1 ? 1 : 0) + (p2 ? 1 : 0) + (p3 ? 1 : 0);
    if (n == 0) return layout;
    if (n == 1) {
        if (p1) return layout == 1 || layout == 3 ? 1 : 0;
        return p2 ? 2 : 3;
    }
    if ((layout == 1 && p1) || (layout == 3 && p3)) return layout;
    return p1 && (layout != 3 || !p3) ? 1 : 3;
}

}  // namespace

void TWMEQ_WR(AnalysisState& s, int LUMK, int NB0, int ND0, int KTO) {
    if (NB0 < 8) {
        TWM_WR(s, 0, ND0);
        return;
    }
    if (NB0 == 8) {
        int layout = 0;
        if (ND0 <= 4) {
            // A body cut in the flange of a T is held as part 1: no web polygon,
            // so it is printed as a body in one piece.
            layout = s.towe.ZN(2) != 0.0f ? 2 : 0;
        } else if (s.koto.KOPFST == 0) {
            layout = 1;
        } else {
            // An inverted T body held whole as part 1 (a body in the flange
            // alone) has no bottom-flange part to lead the table.
            const bool whole = !held(s, 2) && !held(s, 3);
            layout = whole ? 0 : 3;
        }
        TWM_WR(s, layout_of_parts(s, layout), ND0);
    } else if (NB0 == 12) {
        const int layout = (LUMK == 0 && KTO == 0) ? 1 : 3;
        TWM_WR(s, layout_of_parts(s, layout), ND0);
    }
    put(s, "(6X,'SCHUBMITTELPUNKT DES GESAMTQUERSCHNITTS  yM/zM =',F7.4,' /',F7.4)",
        {s.tost.XM, s.tost.YM});
    page_count(s, 1);
}
