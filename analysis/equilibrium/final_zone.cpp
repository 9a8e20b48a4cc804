// The finish of the equilibrium iteration. The zone is clipped again with point
// merging, so that the outline the report, the plots and the torsion routines
// use has no slivers and no redundant points on the neutral axis.
#include "analysis/equilibrium/final_zone.hpp"

#include <cstdlib>

#include "analysis/equilibrium/clipping.hpp"
#include "analysis/equilibrium/equilibrium_reports.hpp"
#include "analysis/equilibrium/point_transforms.hpp"

bool final_compressed_zone(AnalysisState& s, const SectionViews& v, const PlaneWork& w,
                           bool after_ultimate_only) {
    rec::VERF& vf = s.verf;
    rec::IDEX& ix = s.idex;
    rec::ALDI& al = s.aldi;
    rec::DIMS& dm = s.dims;

    al.NDS = 0;
    // Uniform strain: the whole outline is compressed.
    if (!after_ultimate_only && vf.AE == 0.0f) {
        vf.RZM = vf.RD;
        dm.ND = dm.NB;
        for (int i = 1; i <= dm.NB; ++i) {
            v.XD(i) = v.XB(i);
            v.YD(i) = v.YB(i);
        }
        return true;
    }
    al.XBD.fill(0.0f);
    al.YBD.fill(0.0f);

    // Outermost tension element: the bar or tendon with the largest turned
    // ordinate, the tendon on a tie.
    float ymaxF = 0.0f;
    float ymaxV = 0.0f;
    float zmin = 0.0f;
    int imin = 0;
    ix.IMAXFY = 0;
    ix.IMAXVY = 0;
    if (dm.NF > 0) MIMA(v.YFN, dm.NF, ymaxF, zmin, ix.IMAXFY, imin);
    if (dm.NV > 0) MIMA(v.YVN, dm.NV, ymaxV, zmin, ix.IMAXVY, imin);
    if ((ymaxV < ymaxF && dm.NF > 0) || (dm.NV == 0 && dm.NF > 0)) {
        ix.NZUG = ix.IMAXFY;
        ix.KKVF = 1;
    } else {
        ix.NZUG = ix.IMAXVY;
        ix.KKVF = 0;
    }

    // The zone as the plane cuts it, for the stiffnesses: merging points up to a
    // centimetre apart drops corners of a narrow zone and with them up to a
    // quarter of its stiffness.
    if (!after_ultimate_only) {
        int nds = 0;
        BDKR2(v.XBN, v.YBN, dm.NB, vf.DY, 0.0f, 0.0f, al.XBD, al.YBD, nds, dm.NBD, kZoneCorners);
        if (nds >= 3 && nds <= kZoneCorners) {
            KOTR(al.XBD, al.YBD, al.XDS, al.YDS, nds, -vf.BETA, 0.0f, 0.0f);
            al.XDS(nds + 1) = al.XDS(1);
            al.YDS(nds + 1) = al.YDS(1);
            al.NDS = nds;
        }
    }
    // The clean zone in the turned system, then in the section's axes.
    BDKR2(v.XBN, v.YBN, dm.NB, vf.DY, 0.001f, 0.01f, al.XBD, al.YBD, dm.ND, dm.NBD, kZoneCorners);
    if (dm.ND > kZoneCorners || dm.ND + 1 > dm.NDD) {
        report_zone_overflow(s);
        s.einaus.NDA = -std::abs(s.einaus.NDA);
        return false;
    }
    float zmax = 0.0f;
    int imax = 0;
    MIMA(al.YBD, dm.ND, zmax, zmin, imax, ix.NDRK);
    KOTR(al.XBD, al.YBD, v.XD, v.YD, dm.ND, -vf.BETA, 0.0f, 0.0f);
    MIMA(v.XD, dm.ND, zmax, zmin, ix.IMAXDX, imin);
    MIMA(v.YD, dm.ND, zmax, zmin, ix.IMAXDY, ix.IMINDY);

    // The strip in the section's axes, its corner count in the last slot.
    const int last = v.YBN.size();
    v.YBN(last) = 0.0f;
    if (vf.DYZ != 0.0f) {
        KOTR(al.XBZ, al.YBZ, v.XBN, v.YBN, w.NZ, -vf.BETA, 0.0f, 0.0f);
        v.YBN(last) = static_cast<float>(w.NZ);
    }
    if (s.steu.LU > 0) return true;

    // Strain at the tension edge; a tension zone that nowhere reaches the tensile
    // strain of the concrete is effective as a whole.
    vf.RZM = vf.AE * (w.HMAX - vf.DY);
    if (vf.RZM <= 0.0f) {
        vf.RBZ = 0.0f;
        vf.DYZ = 0.0f;
    } else if (vf.RZM < s.dehn.ECT) {
        vf.RBZ = vf.RZM;
        vf.DYZ = w.HMAX - vf.DY;
    }
    return true;
}
