// Test support for the equilibrium iteration: an analysis state with a section,
// its laws, limits, tolerances and load, and the arrays the calculation sequence
// passes to the iteration. Default: force unit MN, the parabola of a concrete
// with f_cd = 17 MN/m^2 up to -0.002, bars B500 with a safety factor 1.15 and no
// hardening, force tolerance 0.001, angle tolerance 0.001 rad, ultimate limit
// state only.
#pragma once

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "analysis/core/run_arrays.hpp"
#include "analysis/equilibrium/glgew.hpp"
#include "analysis/equilibrium/polygon_moments.hpp"
#include "tests/analysis/materials/fit_fixture.hpp"

struct EquilibriumFixture {
    TestState t;
    AnalysisState& s = t.s;
    SectionArrays sec;
    WorkPolygons work;
    int LUMK = 0;
    std::filesystem::path dir;

    EquilibriumFixture() {
        s.einh.KEH = 1;
        s.einh.FKR = 0.01f;
        s.einh.NDK = "MN";
        s.werk.A(1) = 17000.0f;
        s.werk.A(2) = 4.25e6f;
        s.werk.B(1) = 17000.0f;
        s.werk.B(2) = 4.25e6f;
        s.werk.EB = 30000.0f;
        s.dehn.ES2U = 0.025f;
        s.dehn.EC2 = -0.002f;
        s.dehn.EC2U = -0.002f;
        s.dehn.ES1U = 0.025f;
        s.dehn.EC1 = -0.002f;
        s.dehn.EC1U = -0.002f;
        s.dehn.ECT = 0.0001f;
        s.sich.SFSU = 1.15f;
        s.sich.SFSV = 1.15f;
        s.sich.SFVU = 1.15f;
        s.sich.SFVV = 1.15f;
        s.sich.ERED = 0.0f;
        s.sich.SFR = 1.0f;
        s.dehn.EPSFSU = 500.0f / 1.15f / 2.0e5f;
        s.dehn.EPSFSV = s.dehn.EPSFSU;
        s.last.GAMVU = 1.0f;
        s.last.GAMVV = 1.0f;
        s.steu.LU = 1;
        s.steu.STW = 0.0f;
        s.steu.LI = 0;
        s.steu.LM = 0;
        force_tolerance(10.0f, 1.0e4f);
        angle_tolerance(10.0f, 1.0e4f);
    }
    ~EquilibriumFixture() {
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }

    void force_tolerance(float DIFZ, float FAKZ) {
        s.steu.DIFZ = DIFZ;
        s.steu.FAKZ = FAKZ;
    }
    void angle_tolerance(float DIFW, float FAKW) {
        s.steu.DIFW = DIFW;
        s.steu.FAKW = FAKW;
    }

    // The outline, corners in order; the load acts at its centroid.
    void outline(const std::vector<std::pair<float, float>>& corners) {
        s.dims.NB = static_cast<int>(corners.size());
        for (int i = 1; i <= s.dims.NB; ++i) {
            sec.XB(i) = corners[static_cast<std::size_t>(i - 1)].first;
            sec.YB(i) = corners[static_cast<std::size_t>(i - 1)].second;
        }
        rec::QUER q;
        YPSI(q, sec.XB, sec.YB, s.dims.NB + 1, 0);
        s.last.XGS = q.X1 / q.F;
        s.last.YGS = q.Y1 / q.F;
    }
    // A bar of the given diameter in millimetres, B500 without hardening.
    void bar(float y, float z, float d_mm, float BFU = 500.0f) {
        const int i = ++s.dims.NF;
        sec.XF(i) = y;
        sec.YF(i) = z;
        sec.FE(i) = 3.14159265f * d_mm * d_mm / 4.0f * 1.0e-6f;
        sec.EF(i) = 2.0e5f;
        sec.BETF(i) = 500.0f;
        sec.BFU(i) = BFU;
    }
    // A tendon: area in m^2, prestressing force, modulus and strengths.
    void tendon(float y, float z, float FV, float ZV, float EV = 1.95e5f, float yield = 1500.0f,
                float tensile = 1500.0f) {
        const int i = ++s.dims.NV;
        sec.XV(i) = y;
        sec.YV(i) = z;
        sec.FV(i) = FV;
        sec.ZV(i) = ZV;
        sec.EV(i) = EV;
        sec.BETV(i, 1) = yield;
        sec.BETV(i, 2) = yield;
        sec.BVU(i) = tensile;
    }
    void load(float RMX, float RMY, float ANK = 0.0f) {
        s.last.RMX = RMX;
        s.last.RMY = RMY;
        s.last.ANK = ANK;
    }

    // The section R1: 0.3 x 0.5, 4 bars of 20 mm at z 0.45.
    void section_R1(float BFU = 500.0f) {
        outline({{-0.15f, 0.5f}, {-0.15f, 0.0f}, {0.15f, 0.0f}, {0.15f, 0.5f}});
        for (float y : {-0.1f, -0.1f / 3.0f, 0.1f / 3.0f, 0.1f}) bar(y, 0.45f, 20.0f, BFU);
    }
    // R2: R1's outline, 2 bars of 20 mm at z 0.05 and 2 at z 0.45.
    void section_R2() {
        outline({{-0.15f, 0.5f}, {-0.15f, 0.0f}, {0.15f, 0.0f}, {0.15f, 0.5f}});
        bar(-0.1f, 0.05f, 20.0f);
        bar(0.1f, 0.05f, 20.0f);
        bar(-0.1f, 0.45f, 20.0f);
        bar(0.1f, 0.45f, 20.0f);
    }
    // S: square 0.4 centred on the origin, 4 bars of 25 mm at (+-0.15, +-0.15).
    void section_S() {
        outline({{-0.2f, 0.2f}, {-0.2f, -0.2f}, {0.2f, -0.2f}, {0.2f, 0.2f}});
        bar(-0.15f, -0.15f, 25.0f);
        bar(0.15f, -0.15f, 25.0f);
        bar(0.15f, 0.15f, 25.0f);
        bar(-0.15f, 0.15f, 25.0f);
    }
    // R3: 0.3 x 0.6 with its corner at the origin, 4 bars of 20 mm in the corners.
    void section_R3() {
        outline({{0.0f, 0.6f}, {0.0f, 0.0f}, {0.3f, 0.0f}, {0.3f, 0.6f}});
        bar(0.05f, 0.05f, 20.0f);
        bar(0.25f, 0.05f, 20.0f);
        bar(0.25f, 0.55f, 20.0f);
        bar(0.05f, 0.55f, 20.0f);
    }

    // Result output to a file (the file mode); the console then receives only notes.
    void use_result_file() {
        dir = std::filesystem::temp_directory_path() /
              ("glgew_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(dir);
        s.einaus.NDA = 4;
        s.units.open_result(4, (dir / "R.ERG").string());
    }
    std::vector<std::string> result_lines() {
        if (dir.empty()) return t.console_lines();
        s.units.close(4);
        std::ifstream f(dir / "R.ERG");
        std::vector<std::string> lines;
        for (std::string l; std::getline(f, l);) lines.push_back(l);
        return lines;
    }

    // The call the calculation sequence makes.
    void run(int DVK = 0) {
        s.verf.LR = 0;
        s.verf.LG = 0;
        s.verf.LW = 0;
        GLGEW(s, sec.XB, sec.YB, sec.XF, sec.YF, sec.FE, sec.XV, sec.YV, sec.FV, sec.ZV, work.XD,
              work.YD, work.XBZ, work.YBZ, sec.XFZ, sec.YFZ, sec.XVZ, sec.YVZ, sec.EF, sec.BETF,
              sec.BFU, sec.EMF, sec.SIGE, sec.EV, sec.BETV, sec.BVU, sec.EMV, sec.SIGV, LUMK, 0, 0,
              0, DVK);
    }
};

inline float deg(float rad) {
    return rad * 180.0f / 3.14159265f;
}
