// The state for the by-parts torsion tests: outline and body as the clipping
// leaves them, and a solver that answers from a script and records every
// polygon it is handed.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/torsion/by_parts.hpp"
#include "torsion_harness.hpp"

namespace by_parts_test {

using torsion_test::Corner;
using torsion_test::Harness;

struct Script {
    struct Answer {
        float TWS, TWM, XME, YME;
    };
    std::vector<Answer> answers;
    bool always_off = false;  // estimates always 10 % apart
    // The answer once the script is used up (strict by default).
    Answer after{1.0e-3f, 1.0e-3f, 0.0f, 0.0f};
    std::vector<std::vector<Corner>> polygons;
};
inline Script* g_script = nullptr;

inline void scripted_solver(AnalysisState& s) {
    std::vector<Corner> poly;
    for (int i = 1; i <= s.koor.NN; ++i) poly.push_back({s.koor.XX(i), s.koor.YY(i)});
    g_script->polygons.push_back(poly);
    Script::Answer a = g_script->after;
    if (g_script->always_off) {
        a = {1.1e-3f, 1.0e-3f, 0.0f, 0.0f};
    } else if (g_script->polygons.size() <= g_script->answers.size()) {
        a = g_script->answers[g_script->polygons.size() - 1];
    }
    s.tost.TWS = a.TWS;
    s.tost.TWM = a.TWM;
    s.tost.XME = a.XME;
    s.tost.YME = a.YME;
}

// A state as the clipping leaves it: outline and body in KOTO, the turned
// ordinates equal to z (no turn), a strain-free plane, the driver's reset done.
struct Parts {
    Harness h;
    Script script;
    int KOMPLETT = -1;

    Parts(const std::vector<Corner>& outline, const std::vector<Corner>& body) {
        AnalysisState& s = h.s();
        rec::KOTO& k = s.koto;
        int i = 0;
        for (const Corner& c : outline) {
            ++i;
            k.XR(i) = c.y;
            k.YR(i) = c.z;
        }
        k.NN = i;
        s.dims.NB = i;
        i = 0;
        for (const Corner& c : body) {
            ++i;
            k.XT(i) = c.y;
            k.YT(i) = c.z;
            s.aldi.YBD(i) = c.z;
        }
        k.NND = i;
        s.dims.ND = i;
        s.steu.DIFZ = 10.0f;
        s.steu.FAKZ = 1000.0f;
        s.werk.EB = 3.0e7f;
        s.werk.B(1) = 2.8e7f;
    }
    void use_script() {
        g_script = &script;
        h.s().torpot_seam = scripted_solver;
    }
    void run(int LUMK) { TORWID_2(h.s(), LUMK, 0, 0.0f, KOMPLETT); }
};

inline void near_rel(float actual, double expected, double rel, const std::string& what) {
    EXPECT_NEAR(actual, expected, rel * std::fabs(expected)) << what;
}

}  // namespace by_parts_test
