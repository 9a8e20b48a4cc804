// The calculation sequence of one load case. The control number LU selects the
// parts: section values (with the torsion of the uncracked section), the
// ultimate limit state, the limit moment, the deformation state with its
// stiffnesses, and the torsion of the compressed body.
#include "analysis/driver/lauf.hpp"

#include <cmath>
#include <cstdlib>

#include "analysis/core/paging.hpp"
#include "analysis/driver/load_case_report.hpp"
#include "analysis/driver/near_section.hpp"
#include "analysis/equilibrium/equilibrium_reports.hpp"
#include "analysis/equilibrium/glgew.hpp"
#include "analysis/equilibrium/iteration_rules.hpp"
#include "analysis/equilibrium/polygon_moments.hpp"
#include "analysis/equilibrium/section_values.hpp"
#include "analysis/equilibrium/stiffnesses.hpp"
#include "analysis/torsion/torsion_driver.hpp"

namespace {

void abandon(AnalysisState& s) {
    s.einaus.NDA = -std::abs(s.einaus.NDA);
}

// While the equilibrium and the stiffnesses run, the centroid of the load case
// and the strain plane are relative to the reference point; on every way out of
// the load case they are given back in the input axes.
class RelativePlane {
public:
    RelativePlane(AnalysisState& s, const NearSection& n, Span1<float> XD, Span1<float> YD,
                  Span1<float> XBZ, Span1<float> YBZ)
        : s_(s), n_(n), XD_(XD), YD_(YD), XBZ_(XBZ), YBZ_(YBZ) {}
    RelativePlane(const RelativePlane&) = delete;
    RelativePlane& operator=(const RelativePlane&) = delete;
    ~RelativePlane() { to_input(); }

    // Centroid of the load case in the input axes, and relative to the point as
    // computed there: the input-axes value far from the origin is rounded to a
    // grid that would move the normal force off the centroid of the section.
    void centroid(float XGS, float YGS, float xrel, float yrel) {
        XGS_ = XGS;
        YGS_ = YGS;
        xrel_ = xrel;
        yrel_ = yrel;
    }
    void relative() {
        s_.last.XGS = xrel_;
        s_.last.YGS = yrel_;
        s_.reference_y = n_.ry;
        s_.reference_z = n_.rz;
        active_ = true;
    }
    void to_input() {
        if (!active_) return;
        active_ = false;
        s_.last.XGS = XGS_;
        s_.last.YGS = YGS_;
        s_.reference_y = 0.0f;
        s_.reference_z = 0.0f;
        plane_to_input(s_, n_.ry, n_.rz, XD_, YD_, XBZ_, YBZ_);
    }

private:
    AnalysisState& s_;
    const NearSection& n_;
    Span1<float> XD_, YD_, XBZ_, YBZ_;
    float XGS_ = 0.0f, YGS_ = 0.0f, xrel_ = 0.0f, yrel_ = 0.0f;
    bool active_ = false;
};

}  // namespace

bool safety_missed(float SFR, float FAKZ, float DIFZ, float ratio) {
    const float required = SFR * (FAKZ - DIFZ);
    const float reached = FAKZ * ratio;
    return std::trunc(static_cast<double>(required)) > std::trunc(static_cast<double>(reached));
}

void LAUF(AnalysisState& s, Span1<float> XB, Span1<float> YB, Span1<float> XF, Span1<float> YF,
          Span1<float> FE, Span1<float> XV, Span1<float> YV, Span1<float> FV, Span1<float> ZV,
          Span1<float> XD, Span1<float> YD, Span1<float> XBZ, Span1<float> YBZ, Span1<float> XDZ,
          Span1<float> YDZ, Span1<float> XFZ, Span1<float> YFZ, Span1<float> XVZ, Span1<float> YVZ,
          Span1<float> EF, Span1<float> BETF, Span1<float> BFU, Span2<float> EMF, Span1<float> SIGE,
          Span1<float> EV, Span2<float> BETV, Span1<float> BVU, Span2<float> EMV, Span1<float> SIGV,
          int KERL, int DVK) {
    rec::STEU& st = s.steu;
    rec::LAST& L = s.last;
    rec::VERF& vf = s.verf;
    rec::EINAUS& e = s.einaus;
    const rec::DIMS& dims = s.dims;

    const int LUQ = st.LU;
    vf.RBZ = 0.0f;
    // The calculation works on the section relative to a point of it.
    NearSection n;
    move_near(s, XB, YB, XF, YF, XV, YV, n);
    RelativePlane plane(s, n, XD, YD, XBZ, YBZ);
    s.near_body.ND = 0;
    s.load_case.iterated = false;
    s.load_case.LU_GLGEW = LUQ;
    // Nothing held yet (a load case or example given up before may have left
    // its reports).
    s.load_case.held_limit.clear();
    s.load_case.held_deformation.clear();
    if (KERL == 0) write_banner(s);

    // Centroid and principal angle handed to the torsion of the compressed body.
    float XST = 0.0f;
    float YST = 0.0f;
    float PHIT = 0.0f;
    int LUMK = 0;

    // Section values with the torsion of the uncracked section.
    const bool section_values = std::abs(LUQ) != 1;
    if (section_values) {
        page_test(s, 14);
        ZUSTD1(s, n.XB, n.YB, n.XF, n.YF, FE, n.XV, n.YV, FV, EF, EV);
        section_values_to_input(s, n.ry, n.rz);
        if (outline_without_area(s.quer.F, XB, YB, dims.NB)) {
            write_outline_without_area(s);
            abandon(s);
            return;
        }
        write_gross_section(s);
        if (s.werk.EB > 0.0f) write_ideal_section(s, EF, EV);
        if (st.LTO != 0) {
            LUMK = 0;
            XST = s.bieg.XSID;
            YST = s.bieg.YSID;
            PHIT = s.bieg.PHI;
            LAUFTO(s, DVK, 1, LUMK, -1, XB, YB, XD, YD, XDZ, YDZ, s.bieg.XSID, s.bieg.YSID,
                   s.bieg.PHI);
            if (e.NDA < 0) return;
        }
    } else if (LUQ == -1 && st.LTO != 0) {
        // No section values are reported, but the torsion of the compressed body
        // needs axes even when no stiffness run replaces them: those of state I.
        ZUSTD1(s, n.XB, n.YB, n.XF, n.YF, FE, n.XV, n.YV, FV, EF, EV);
        section_values_to_input(s, n.ry, n.rz);
        XST = s.bieg.XSID;
        YST = s.bieg.YSID;
        PHIT = s.bieg.PHI;
    }

    if (s.werk.EB == 0.0f || LUQ < -1 || (dims.NF <= 0 && dims.NV <= 0)) return;
    if (KERL == 0) write_explanation(s);

    // Centroid of the outline and the resulting load there.
    YPSI(s.quer, n.XB, n.YB, dims.NB + 1, 0);
    if (!section_values && outline_without_area(s.quer.F, XB, YB, dims.NB)) {
        write_outline_without_area(s);
        abandon(s);
        return;
    }
    const float xrel = s.quer.X1 / s.quer.F;
    const float yrel = s.quer.Y1 / s.quer.F;
    L.XGS = xrel + n.ry;
    L.YGS = yrel + n.rz;
    plane.centroid(L.XGS, L.YGS, xrel, yrel);
    if (L.NEX == 0) {
        L.XNK = L.XGS;
        L.YNK = L.YGS;
    }
    // The lever arm of the normal force about the centroid, formed relative to
    // the reference point: the centroid in the input axes is rounded to the
    // grid of its coordinates, which far from the origin would move the lever
    // arm by that grid. The point of the normal force less the reference point
    // is exact, since both lie close together.
    float ey = 0.0f;
    float ez = 0.0f;
    if (L.NEX != 0) {
        ey = (L.XNK - n.ry) - xrel;
        ez = (L.YNK - n.rz) - yrel;
    }
    L.RMX = L.AMX + L.ANK * ez;
    L.RMY = L.AMY - L.ANK * ey;
    write_load(s, KERL);

    // Factor of the global safety concept, and the iteration.
    SequenceValues q;
    q.SFR = factor_in_force(s.sich);
    vf.LR = 0;
    vf.LG = 0;
    vf.LW = 0;
    q.KSFR = 0;
    q.DIFWZ = st.DIFW;
    if (q.SFR > 1.0f) {
        L.RMX *= q.SFR;
        L.RMY *= q.SFR;
    }
    // A pure normal force without tendons has no deformation state to follow.
    if (L.RMX == 0.0f && L.RMY == 0.0f && dims.NV <= 0) st.LU = 1;
    if (st.LU == -1) st.LU = 0;
    const int LU = st.LU;
    s.load_case.LU_GLGEW = LU;
    s.load_case.iterated = true;
    // In file output the reports of the limit-moment and deformation searches
    // are written where their blocks stand.
    s.load_case.hold_reports = std::abs(e.NDA) != std::abs(e.KRW);
    plane.relative();
    GLGEW(s, n.XB, n.YB, n.XF, n.YF, FE, n.XV, n.YV, FV, ZV, XD, YD, XBZ, YBZ, XFZ, YFZ, XVZ, YVZ,
          EF, BETF, BFU, EMF, SIGE, EV, BETV, BVU, EMV, SIGV, LUMK, 0, 0, 0, DVK);
    st.LU = LUQ;
    if (e.NDA < 0 || s.brch.BRUCHM == 0.0f) {
        write_held(s, s.load_case.held_limit);
        write_held(s, s.load_case.held_deformation);
    }
    if (e.NDA < 0) return;

    bool stiffnesses = false;
    if (s.brch.BRUCHM != 0.0f) {
        const float ratio = s.brch.BRUCHM / vf.RM;
        if (q.SFR > 1.0f && safety_missed(q.SFR, st.FAKZ, st.DIFZ, ratio)) q.KSFR = 1;
        write_ultimate_block(s, q);
        // A limit moment that was given up has its report instead of a block.
        write_held(s, s.load_case.held_limit);
        if (LU == 0 && q.SFR == 1.0f && (st.STW == 0.0f || st.STW == 2.0f) &&
            s.gren.GRENZM != 0.0f) {
            write_limit_moment_block(s, q);
        }
        write_held(s, s.load_case.held_deformation);

        // How the deformation state ended; the branches follow the LU that the
        // iteration was given.
        if (st.LM > 0) {
            write_moment_above_limit(s);
            abandon(s);
            if (st.LU == 0) st.LU = 2;
            return;
        }
        if (st.LM == 0 && LU <= 0) {
            if (vf.LR < 5) {
                // A deformation search that ended without its state: the load
                // case ends as one whose state was not found, the next follows.
                report_deformation_not_found(s, MemberStep{0, 0, 0}, vf.LG, vf.TM);
                st.LM = -1;
            } else {
                write_deformation_block(s, q);
                if (st.DIFW != q.DIFWZ) st.DIFW = q.DIFWZ;
                stiffnesses = true;
            }
        }
    }

    // Stiffnesses with tangent, then secant moduli, of the zone as the final
    // plane cuts it.
    if (stiffnesses) {
        rec::ALDI& al = s.aldi;
        const int nd = s.dims.ND;
        const bool exact = al.NDS >= 3;
        Span1<float> ZX = exact ? Span1<float>(al.XDS) : XD;
        Span1<float> ZY = exact ? Span1<float>(al.YDS) : YD;
        if (exact) s.dims.ND = al.NDS;
        write_stiffness_heading(s, q);
        if (std::fabs(vf.AE) <= 2.5e-6f) vf.AE = 0.0f;
        vf.LR = 1;
        BIEST(s, ZX, ZY, n.XF, n.YF, FE, n.XV, n.YV, FV, XDZ, YDZ, XFZ, YFZ, XVZ, YVZ, EMF, SIGE,
              EMV, SIGV);
        stiffnesses_to_input(s.bieg, n.ry, n.rz);
        write_stiffness_values(s);
        XST = s.bieg.XS();
        YST = s.bieg.YS();
        PHIT = s.bieg.PHI;
        vf.LR = 2;
        write_secant_heading(s);
        BIEST(s, ZX, ZY, n.XF, n.YF, FE, n.XV, n.YV, FV, XDZ, YDZ, XFZ, YFZ, XVZ, YVZ, EMF, SIGE,
              EMV, SIGV);
        s.dims.ND = nd;
        stiffnesses_to_input(s.bieg, n.ry, n.rz);
        write_stiffness_values(s);
        write_secant_summary(s);
    }
    plane.to_input();

    // Torsion of the compressed body, only of a deformation state that was found.
    if (LUQ > 0 || e.NDA < 0 || st.LTO == 0 || st.LM < 0) return;
    LAUFTO(s, DVK, 0, LUMK, KERL, XB, YB, XD, YD, XDZ, YDZ, XST, YST, PHIT);
}
