// Torsion by parts of the I section whose compressed body lies at the top: the
// corner counts of the body, the selection of the body shape, the bottom-flange
// polygons with their accuracy rule, the removal of the bottom flange from the
// body, the reduction of the outline to a T, and the trims before a body is
// handed to the resistance routine as a whole.
#include <cmath>
#include <limits>
#include <string_view>

#include "analysis/core/paging.hpp"
#include "analysis/core/scroll.hpp"
#include "analysis/torsion/body_resistance.hpp"
#include "analysis/torsion/by_parts.hpp"
#include "analysis/torsion/by_parts_steps.hpp"
#include "analysis/torsion/rectangle_moduli.hpp"
#include "platform/fields.hpp"
#include "platform/numeric.hpp"

namespace by_parts {

namespace {

void put(AnalysisState& s, std::string_view format, const fields::Values& v = {}) {
    s.units.write(s.einaus.NDA, fields::write(format, v));
}

// Outline corner k of the I section.
float y_(Work& w, int k) {
    return w.xb(k);
}
float z_(Work& w, int k) {
    return w.yb(k);
}

// A real step of the bottom flange: a quarter of its tip thickness.
float quarter_tip(Work& w) {
    return (z_(w, 1) - z_(w, 2)) / 4.0f;
}

// Horizontal offset of the line from corner a to corner b at the level z,
// measured from corner a: (z - z(Da)) (y(Db) - y(Da)) / (z(Db) - z(Da)).
// False when the line is level.
bool offset_at(Work& w, float z, int a, int b, float& DX) {
    const float dz = w.yd(b) - w.yd(a);
    if (dz == 0.0f) return false;
    DX = (z - w.yd(a)) * (w.xd(b) - w.xd(a)) / dz;
    return true;
}

// The body drops its first `by` corners and keeps `count`.
void shift_down(Work& w, int by, int count) {
    for (int i = 1; i <= count; ++i) w.d_copy(i, by + i);
    w.s.koto.NND = count;
}

void count_corners(Work& w) {
    const int n = w.nd();
    w.NUG = w.NOG = w.NXL = w.NXR = w.NSL = w.NSZL = w.NSR = w.NSZR = 0;
    auto at = [&](int i, int k) {
        return same(w, w.xd(i), y_(w, k)) && same(w, w.yd(i), z_(w, k));
    };
    for (int i = 1; i <= n; ++i) {
        const float y = w.xd(i), z = w.yd(i);
        if (z >= z_(w, 3) - 0.001f) ++w.NUG;
        if (z <= z_(w, 4) + 0.001f) ++w.NOG;
        if (y <= y_(w, 4) + 0.001f && !same(w, y, y_(w, 4))) ++w.NXL;
        if (y >= y_(w, 9) - 0.001f && !same(w, y, y_(w, 9))) ++w.NXR;
        // A corner at an end of a web side is not between its ends: a last
        // digit of the state beyond the end's level must not count it twice.
        if (at(i, 3) || at(i, 4)) {
            ++w.NSL;
        } else if (same(w, y, y_(w, 3)) && z > z_(w, 4) && z < z_(w, 3)) {
            ++w.NSZL;
        }
        if (at(i, 9) || at(i, 10)) {
            ++w.NSR;
        } else if (same(w, y, y_(w, 9)) && z > z_(w, 9) && z < z_(w, 10)) {
            ++w.NSZR;
        }
    }
    w.NST = w.NSR + w.NSL + w.NSZR + w.NSZL;
}

// ---------------------------------------------------------------- selection

Step layout_b1(Work& w, int IZ, int IZZ) {
    w.IZ = IZ;
    w.IZZ = IZZ;
    return Step::B1;
}
Step layout_b2(Work& w, int IZ) {
    w.IZ = IZ;
    return Step::B2;
}
Step level_trim(Work& w, int IZZ) {
    w.IZZ = IZZ;
    return Step::LevelTrim;
}

Step node_i11(Work& w) {
    const int n = w.nd();
    if (!offset_at(w, z_(w, 3), 1, n, w.DX)) return Step::NotPossible;
    if (y_(w, 10) - w.xd(1) - w.DX <= 0.0095f) {
        w.IZ = 3;
        return Step::B4;
    }
    w.b7_corners = 5;
    w.IZ = 2;
    return Step::B7;
}

Step node_i12(Work& w) {
    const int n = w.nd();
    w.IZ = 4;
    const float tip = ((y_(w, 12) - y_(w, 1)) - w.STB) / 4.0f;
    if (w.xd(n - 1) - tip - w.xd(n) >= 0.0f) return Step::B4;
    return Step::B2;
}

Step node_i14(Work& w) {
    const int n = w.nd();
    const float tip = ((y_(w, 12) - y_(w, 1)) - w.STB) / 4.0f;
    if (w.xd(n) - tip - w.xd(1) < 0.0f) return layout_b1(w, 4, 3);
    return Step::B6;
}

// Third corner on the left web line: layout B5, otherwise node I14.
Step b5_or_i14(Work& w) {
    return same(w, w.xd(3), y_(w, 3)) ? Step::B5 : node_i14(w);
}

Step node_i4b(Work& w) {
    const int n = w.nd();
    if (!offset_at(w, z_(w, 3), 1, n, w.DX)) return Step::NotPossible;
    if (y_(w, 10) - w.xd(1) - w.DX <= 0.0095f) return layout_b2(w, 2);
    w.IZ = 1;
    return Step::LevelCutC1;
}

Step node_i3(Work& w) {
    const int n = w.nd();
    if (n < 10) return layout_b2(w, 3);
    if (n == 10) {
        if (!same(w, w.xd(8), w.xd(7))) return layout_b2(w, 3);
        // I4
        if (w.yd(10) - w.yd(9) >= quarter_tip(w)) {
            w.b7_corners = 4;
            return Step::B7;
        }
        return node_i4b(w);
    }
    if (n == 11) return same(w, w.xd(9), w.xd(8)) ? node_i4b(w) : layout_b2(w, 3);
    if (n == 12) return layout_b2(w, 3);
    return Step::NotPossible;
}

Step node_i2(Work& w) {
    const int n = w.nd();
    if (same(w, w.xd(n), y_(w, 10))) return Step::ReduceToT;
    if (same(w, w.xd(n), y_(w, 12))) return node_i3(w);
    if (w.yd(n) <= z_(w, 11)) return Step::LevelTrimWeb;
    if (same(w, w.xd(n - 3), y_(w, 10))) return node_i11(w);
    return node_i12(w);
}

Step node_i7c(Work& w) {
    const int n = w.nd();
    w.IZ = w.IZZ = 2;
    if (same(w, w.yd(1), w.yd(n))) {
        // The edge from the last corner back to the first runs level along the
        // bottom flange's underside (within the section's rounding): it never
        // reaches the level of the web's bottom, so its offset there is
        // unbounded, on the side the edge runs to. Read by the last digits of
        // the two corners, the same state would lose its split at one place
        // and keep it at another.
        const float toward = (z_(w, 3) - w.yd(n)) * (w.xd(1) - w.xd(n));
        if (toward < 0.0f) return Step::B1;
        if (!(toward > 0.0f)) return Step::NotPossible;
        w.DX = std::numeric_limits<float>::max();
        return Step::RemovalR2;
    }
    if (!offset_at(w, z_(w, 3), n, 1, w.DX)) return Step::NotPossible;
    if (w.DX + w.xd(w.ND0) - y_(w, 3) - 0.0095f <= 0.0f) return Step::B1;
    return Step::RemovalR2;
}

Step node_i7a(Work& w) {
    const int n = w.nd();
    if (n == 10) {
        if (!same(w, w.xd(3), w.xd(4))) return layout_b1(w, 3, 3);
        if (w.yd(1) - w.yd(2) >= quarter_tip(w)) return Step::B5;
        return node_i7c(w);
    }
    if (n == 11) return same(w, w.xd(3), w.xd(4)) ? node_i7c(w) : layout_b1(w, 3, 3);
    return layout_b1(w, 3, 3);
}

Step node_i7b(Work& w) {
    const int n = w.nd();
    if (n < 10) {
        if (w.yd(n) < w.yd(1)) return layout_b1(w, 3, 3);
        if (w.yd(n) > w.yd(1)) return layout_b2(w, 3);
        return Step::NotPossible;
    }
    if (n == 11) {
        if (w.yd(1) < w.yd(n)) {
            w.IZ = 2;
            return Step::B8;
        }
        if (w.yd(1) > w.yd(n)) {
            w.IZ = 3;
            return Step::B8;
        }
    }
    return Step::HandOver;
}

Step node_i8(Work& w) {
    if (same(w, w.xd(11), y_(w, 10))) return b5_or_i14(w);
    return Step::HandOver;
}

Step node_i10(Work& w) {
    if (same(w, w.yd(1), w.yd(w.nd()))) return b5_or_i14(w);
    return layout_b1(w, 3, 3);
}

Step node_i7d(Work& w) {
    const int n = w.nd();
    if (n < 11) {
        if (same(w, w.yd(1), z_(w, 2))) return level_trim(w, 1);
        return node_i10(w);
    }
    if (n == 11) {
        if (!same(w, w.xd(3), y_(w, 3))) return node_i14(w);
        // A last corner on the level of the top flange's underside, within the
        // section's rounding, ends there: the same state puts that crossing
        // point a last digit above or on the level with the place where the
        // section lies.
        if (w.yd(n) > z_(w, 11) && !same(w, w.yd(n), z_(w, 11))) return Step::B5;
        if (w.yd(1) - w.yd(2) >= quarter_tip(w)) {
            w.IZ = 3;
            return Step::B8;
        }
        return level_trim(w, 2);
    }
    if (n == 12) return node_i8(w);
    if (n == 13) {
        // I8b
        if (same(w, w.xd(12), y_(w, 12))) return Step::HandOver;
        if (same(w, w.xd(12), y_(w, 10))) return b5_or_i14(w);
        w.replace_at = 8;
        return Step::CornerReplace;
    }
    return Step::OutlineCopy;
}

Step node_i7(Work& w) {
    const int n = w.nd();
    if (same(w, w.yd(n), z_(w, 12)) && n == 12) return node_i8(w);
    if (same(w, w.xd(n), y_(w, 10))) return node_i7a(w);
    if (same(w, w.xd(n), y_(w, 12))) return node_i7b(w);
    return node_i7d(w);
}

Step node_i15(Work& w) {
    const int n = w.nd();
    if (same(w, w.yd(n), w.yd(n - 1))) {
        return same(w, w.yd(5), z_(w, 10)) ? node_i11(w) : node_i12(w);
    }
    return layout_b2(w, 3);
}

Step node_i16(Work& w) {
    const int n = w.nd();
    if (n < 11) return level_trim(w, 1);
    if (n == 11) {
        if (w.yd(11) - w.yd(10) >= quarter_tip(w)) {
            w.IZ = 2;
            return Step::B8;
        }
        return level_trim(w, 1);
    }
    if (n == 12) {
        if (same(w, w.yd(3), z_(w, 3)) && same(w, w.yd(10), z_(w, 10))) return Step::HandOver;
        return Step::Rotation;
    }
    if (n == 13) return Step::Rotation;
    return Step::OutlineCopy;
}

Step node_i5(Work& w) {
    const int n = w.nd();
    if (same(w, w.xd(1), y_(w, 1))) {
        // I6
        if (same(w, w.yd(1), z_(w, 2)) && n == 12) return Step::Rotation;
        return node_i7(w);
    }
    // I9. A first corner on the top of the bottom flange's tip, within the
    // section's rounding, is read as one above it: the same state puts that
    // crossing point a last digit above, on or below the level with the
    // place where the section lies.
    if (w.yd(1) < z_(w, 3) || same(w, w.yd(1), z_(w, 3))) return node_i15(w);
    return node_i16(w);
}

Step i_setup(Work& w) {
    w.BRO = y_(w, 7) - y_(w, 6);
    w.STB = y_(w, 10) - y_(w, 3);
    count_corners(w);
    int n = w.nd();
    if (n == 8) {
        if (w.NXR == 8 && w.NXL + w.NST == 0) return Step::I12;
        if (w.NXL == 8 && w.NXR + w.NST == 0) return Step::B6;
        if (w.NXR >= 4 && w.NSR == 2 && w.NSL == 0 && w.NSZL == 0 && w.NSZR == 0) {
            return w.LUMK == 0 ? Step::I11 : Step::CutVariantB;
        }
        if (w.NXL >= 4 && w.NSL == 2 && w.NSR == 0 && w.NSZL == 0 && w.NSZR == 0) {
            return w.LUMK == 0 ? Step::B5 : Step::CutVariantA;
        }
    }
    // A body that starts inside the bottom flange and ends on its underside is
    // turned so that it starts on the underside. One that starts on the top of
    // the flange's tip, beside the web, is taken so as well: the same state
    // gives that crossing point a last digit above or below the level with the
    // place where the section lies.
    const bool below = w.yd(1) > z_(w, 3) && !same(w, w.yd(1), z_(w, 3));
    const bool on_tip = same(w, w.yd(1), z_(w, 3)) && !same(w, w.xd(1), y_(w, 3));
    if (n >= 11 && (below || on_tip) && !same(w, w.yd(n), w.yd(1)) && same(w, w.yd(n), z_(w, 1))) {
        rotate_body(w);
    }
    if (w.LUMK > 0) return Step::ReversedI;
    if ((n == 9 || n == 10) && (w.NUG == 1 || w.NUG == 2)) {
        // The body just touches the bottom flange: the extra corner is dropped.
        if (same(w, w.xd(n), y_(w, 10))) {
            shift_down(w, 1, n - 1);
        } else {
            w.s.koto.NND = n - 1;
        }
        return Step::ReduceToT;
    }
    n = w.nd();
    if (n < 7) return Step::ReduceToT;
    if (n == 7) {
        // I1
        if (same(w, w.xd(1), y_(w, 1))) return layout_b1(w, 3, 3);
        if (same(w, w.xd(7), y_(w, 12))) return layout_b2(w, 3);
        return Step::ReduceToT;
    }
    if (same(w, w.xd(1), y_(w, 3))) return node_i2(w);
    return node_i5(w);
}

// ---------------------------------------------------------------- bottom layouts

// Moduli of part 3 and the potential solution of the bottom-flange polygon; with
// the test, the accuracy rule decides, without it the part is stored at once.
// Returns Step::Return with NDA negative after a solver abort.
Step solve_bottom(Work& w, bool test, Step after) {
    moduli(w, 3);
    const Solved r = solve(w);
    if (r == Solved::TooLarge) return capacity(w);
    if (ends(r)) return Step::Return;
    if (!test) {
        if (!potential_store(w, 3)) return capacity(w);
        return after;
    }
    return r == Solved::Strict ? Step::BottomFlangeStore : Step::BottomAccuracy;
}

// B1: the first three corners, the corners at the bottom-flange level between
// them and the last corner, NUG corners in body order.
Step b1(Work& w) {
    const int n = w.nd();
    w.NZ = w.NUG;
    for (int i = 1; i <= 3 && i <= n; ++i) w.q_body(i, i);
    if (w.NZ > 3) {
        int k = 3;
        for (int c = 4; c <= n - 1; ++c) {
            if (w.yd(c) >= z_(w, 3) - 0.001f) {
                if (++k > w.NZ - 1) break;
                w.q_body(k, c);
            }
        }
        // Exactly NZ - 4 corners must lie between; otherwise no polygon.
        if (k != w.NZ - 1) return Step::NotPossible;
        w.q_body(w.NZ, n);
    }
    w.nn() = w.NZ;
    return solve_bottom(w, false, Step::RemovalR1);
}

// B2: the last NUG corners of the body at entry.
Step b2(Work& w) {
    w.NZ = w.NUG;
    if (w.NZ > w.ND0) return Step::NotPossible;
    for (int i = 1; i <= w.NZ; ++i) w.q_body(i, w.ND0 - w.NZ + i);
    w.nn() = w.NZ;
    const Step next = solve_bottom(w, false, Step::ReduceToT);
    if (next == Step::ReduceToT) w.s.koto.NND = w.nd() - w.IZ;
    return next;
}

Step b4(Work& w) {
    const int n = w.nd();
    for (int i = 1; i <= 4; ++i) w.q_body(i, n - 4 + i);
    w.nn() = 4;
    w.II = 4;
    return solve_bottom(w, true, Step::Return);
}

Step b5(Work& w) {
    const int n = w.nd();
    for (int i = 1; i <= 3; ++i) w.q_body(i, i);
    const float yend = w.xd(w.ND0);
    if (n == 10 && !same(w, w.yd(1), w.yd(n))) {
        if (!offset_at(w, z_(w, 3), n, 1, w.DX)) return Step::NotPossible;
        w.IZ = 2;
        if (w.DX + yend - y_(w, 3) - 0.0095f > 0.0f) {
            w.q_point(4, w.DX + yend, z_(w, 3));
            w.nn() = 4;
            w.II = 2;
        } else {
            w.IZZ = 2;
            return Step::B1;
        }
    } else {
        // Offset of the last edge at the level of the web bottom.
        const float dz = w.yd(n) - w.yd(n - 1);
        if (dz == 0.0f) return Step::NotPossible;
        w.DX = (w.yd(n) - z_(w, 3)) * (w.xd(n - 1) - w.xd(n)) / dz;
        w.IZ = 3;
        if (w.DX + yend - y_(w, 3) - 0.0095f > 0.0f) {
            w.q_point(4, w.DX + yend, z_(w, 3));
            w.q_body(5, n);
            w.nn() = 5;
            w.II = 2;
        } else {
            w.q_body(4, n);
            w.nn() = 4;
            w.II = 3;
        }
    }
    w.IZZ = 2;
    return solve_bottom(w, true, Step::Return);
}

Step b6(Work& w) {
    const int n = w.nd();
    for (int i = 1; i <= 3; ++i) w.q_body(i, i);
    w.q_body(4, n);
    w.nn() = 4;
    w.IZ = 4;
    w.IZZ = 3;
    w.II = 3;
    return solve_bottom(w, true, Step::Return);
}

Step b7(Work& w) {
    const int n = w.nd();
    const int NN = w.b7_corners;
    if (NN == 4) {
        if (!offset_at(w, z_(w, 3), 1, n, w.DX)) return Step::NotPossible;
        w.IZ = 1;
    } else {
        w.IZ = 2;
    }
    w.xx(1) = w.xd(1) + w.DX;
    w.yy(1) = z_(w, 3);
    w.g(1) = w.hd(n);
    for (int i = 2; i <= NN; ++i) w.q_body(i, n - NN + i);
    w.nn() = NN;
    w.II = 1;
    return solve_bottom(w, true, Step::Return);
}

Step b8(Work& w) {
    const int n = w.nd();
    const int NN = n - 6;
    int i = 0;
    for (int c = 1; c <= w.IZ; ++c) w.q_body(++i, c);
    for (int c = 7 + w.IZ; c <= n && i < NN; ++c) w.q_body(++i, c);
    w.nn() = i;
    w.IZZ = w.IZ == 3 ? 2 : 1;
    w.IZ = 3;
    w.II = 5;
    return solve_bottom(w, true, Step::Return);
}

// ---------------------------------------------------------------- removal

Step removal_r1(Work& w) {
    shift_down(w, w.IZZ, w.nd() - w.IZ);
    return Step::ReduceToT;
}

Step removal_r2(Work& w) {
    shift_down(w, w.IZZ, w.nd() - w.IZ);
    const int n = w.nd();
    const float yend = w.xd(w.ND0);
    if (w.DX + yend - w.xd(n) + 0.0105f < 0.0f) {
        // The neutral axis meets the web bottom away from the web face: that
        // point closes the body.
        const float h = w.hd(w.ND0);
        w.xd(n + 1) = w.DX + yend;
        w.yd(n + 1) = z_(w, 3);
        w.hd(n + 1) = h;
        w.s.koto.NND = n + 1;
    }
    return Step::ReduceToT;
}

Step level_cut_c1(Work& w) {
    const int n = w.nd();
    if (w.DX > 0.0105f) {
        w.s.koto.NND = n - w.IZ;
        const int m = w.nd();
        w.xd(m) = w.xd(1) + w.DX;
        w.yd(m) = z_(w, 10);
        w.hd(m) = w.DYNUL;
    } else {
        w.s.koto.NND = n - w.IZ - 1;
        const int m = w.nd();
        w.yd(m) = z_(w, 10);
        w.hd(m) = w.DYNUL;
    }
    return Step::ReduceToT;
}

Step removal(Work& w) {
    switch (w.II) {
        case 1:
            return level_cut_c1(w);
        case 2:
            return removal_r2(w);
        case 4:
            return Step::B2;
        case 3:
        case 5:
            return Step::B1;
        default:
            // Layouts of the body at the bottom have no removal at the top.
            return Step::NotPossible;
    }
}

Step reduce_to_t(Work& w) {
    reduce_outline(w);
    w.NDK = w.nd() - w.NDKOR;
    w.NMI = w.NDK - 1;
    return Step::TEntry;
}

// ---------------------------------------------------------------- hand-over

// The body from corner IZZ + 1 on, eight corners, with a level first and last
// corner at the mean depth of the first and last corner at entry.
Step level_trim_step(Work& w) {
    // The trimmed body needs eight corners after the first IZZ.
    if (w.IZZ + 8 > w.nd()) return Step::NotPossible;
    const float DX = (w.yd(1) + w.yd(w.ND0)) / 2.0f;
    shift_down(w, w.IZZ, 8);
    w.yd(1) = DX;
    w.yd(8) = DX;
    reduce_outline(w);
    return Step::HandOver;
}

Step level_trim_web(Work& w) {
    const float DX = (w.yd(1) + w.yd(w.ND0)) / 2.0f;
    w.s.koto.NND = 8;
    w.xd(8) = y_(w, 10);
    w.yd(1) = DX;
    w.yd(8) = DX;
    reduce_outline(w);
    return Step::HandOver;
}

Step corner_replace(Work& w) {
    const int k = w.replace_at;
    const int n = w.nd();
    w.xd(k) = y_(w, k);
    w.yd(k) = z_(w, k);
    for (int i = k + 1; i <= n - 1; ++i) w.d_copy(i, i + 1);
    w.s.koto.NND = n - 1;
    return Step::HandOver;
}

// A body of more than 13 corners is replaced by the twelve outline corners.
Step outline_copy(Work& w) {
    for (int i = 1; i <= 12; ++i) {
        w.xd(i) = y_(w, i);
        w.yd(i) = z_(w, i);
    }
    w.s.koto.NND = 12;
    return Step::HandOver;
}

Step rotation(Work& w) {
    if (++w.rotations > w.ND0) return Step::NotPossible;
    rotate_body(w);
    const int n = w.nd();
    if (w.s.koto.KOPFST != 0) return Step::InvertedT;
    if (n < 13) return Step::ISetup;
    if (n == 13) {
        w.replace_at = 5;
        return Step::CornerReplace;
    }
    return Step::OutlineCopy;
}

}  // namespace

// ---------------------------------------------------------------- shared

// Bottom flange not strict: three lines; up to 3.0 % it is kept, else dropped
// and the body goes as a whole to the resistance routine.
Step bottom_accuracy(Work& w) {
    AnalysisState& s = w.s;
    const rec::TOST& t = s.tost;
    const float bound = 100.0f * s.steu.DIFZ / s.steu.FAKZ;
    const float deviation = 100.0f * std::fabs(t.TWS / t.TWM - 1.0f);
    page_test(s, 6);
    put(s, "(/,11X,'Der TORSIONSWIDERSTAND DES UNTERGURTS ist im Rahmen der')");
    put(s, "(11X,'geforderten Iterationsschranke (',F4.2,'%) NUMERISCH UNGENAU.')", {bound});
    put(s, "(11X,'ABWEICHUNG zwischen TWS und TWM beträgt',F6.2,'%.')", {deviation});
    page_count(s, 6);
    if (std::isfinite(deviation) && platform::itrunc(10.0f * deviation) <= 30) {
        put(s, "(/,11X,'ES WIRD NORMAL WEITERGERECHNET.')");
        if (s.einaus.KRW == s.einaus.NDA) SCROLL();
        return Step::BottomFlangeStore;
    }
    put(s, "(/,11X,'UNTERGURTANTEIL BLEIBT DESHALB UNBERÜCKSICHTIGT.')");
    // The inverted T has no level trim: its body goes over as it stands.
    if (s.koto.KOPFST != 0) return Step::HandOver;
    w.IZZ = 2;
    return Step::LevelTrim;
}

Step run_i(Work& w, Step step) {
    switch (step) {
        case Step::ISetup:
            return i_setup(w);
        case Step::I11:
            return node_i11(w);
        case Step::I12:
            return node_i12(w);
        case Step::B1:
            return b1(w);
        case Step::B2:
            return b2(w);
        case Step::B4:
            return b4(w);
        case Step::B5:
            return b5(w);
        case Step::B6:
            return b6(w);
        case Step::B7:
            return b7(w);
        case Step::B8:
            return b8(w);
        case Step::BottomAccuracy:
            return bottom_accuracy(w);
        case Step::BottomFlangeStore:
            if (!potential_store(w, 3)) return capacity(w);
            return Step::AfterBottomFlange;
        case Step::AfterBottomFlange:
            if (w.s.koto.KOPFST != 0) return Step::InvertedWeb;
            if (w.LUMK <= 0 || w.NST == 0) return Step::Removal;
            return Step::ReversedRemoval;
        case Step::Removal:
            return removal(w);
        case Step::RemovalR1:
            return removal_r1(w);
        case Step::RemovalR2:
            return removal_r2(w);
        case Step::LevelCutC1:
            return level_cut_c1(w);
        case Step::ReduceToT:
            return reduce_to_t(w);
        case Step::LevelTrim:
            return level_trim_step(w);
        case Step::LevelTrimWeb:
            return level_trim_web(w);
        case Step::CornerReplace:
            return corner_replace(w);
        case Step::OutlineCopy:
            return outline_copy(w);
        case Step::Rotation:
            return rotation(w);
        default:
            return Step::NotPossible;
    }
}

}  // namespace by_parts
