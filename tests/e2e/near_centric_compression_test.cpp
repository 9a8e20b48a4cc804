// Deformation states of a reinforced rectangle under a large, nearly centric
// normal force and a small biaxial moment. The whole section is compressed, and
// the direction of the inner moment jumps between neighbouring neutral-axis
// angles as the force iteration settles on neighbouring steel-strain steps.
#include <cmath>
#include <string>

#include "dialogue_harness.hpp"

namespace {

// rect_near_centric.TVN: rectangle y -0.15 to 0.15, z 0.10 to 0.60, four bars of
// 20 mm, C30/37, kN, tolerances 0.5 degrees and 1 %; LU 0 (all phases); one load
// case My 27.2, Mz 12, N -1392 at the centroid, whose angle iteration used to
// circle between three angles until the whole example was abandoned.
std::vector<std::string> near_centric_lines() {
    return Dialogue::lines_of("rect_near_centric.TVN");
}

std::string field10(const std::string& text) {
    return std::string(10 - std::min<std::size_t>(10, text.size()), ' ') + text;
}

// The number that follows a label in a block of the result file.
double number_after(const std::string& block, const std::string& label) {
    const std::size_t p = block.find(label);
    if (p == std::string::npos) {
        ADD_FAILURE() << "no " << label;
        return std::nan("");
    }
    return std::stod(block.substr(p + label.size(), 20));
}

}  // namespace

// The load case itself and its neighbours (N, My changed): each ends with a
// deformation state after a bounded number of force steps (the circling run took
// more than 99,999), whose forces balance the normal force within the force
// tolerance and whose inner moment carries the acting moment within a few per
// cent. The acting moment is the resultant of My and Mz.
TEST(NearCentricCompression, DeformationStateEndsWithBalancedForces) {
    struct Case {
        const char* My;
        const char* N;
        double RM;  // sqrt(My^2 + 12^2)
    } const cases[] = {
        {"27.2", "-1392.", 29.7294},  // sqrt(739.84 + 144) = sqrt(883.84)
        {"27.2", "-1300.", 29.7294}, {"27.2", "-1450.", 29.7294},
        {"24.", "-1392.", 26.8328},  // sqrt(576 + 144) = sqrt(720)
        {"30.", "-1392.", 32.3110},  // sqrt(900 + 144) = sqrt(1044)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.My) + " " + c.N);
        std::vector<std::string> lines = near_centric_lines();
        lines[12] =
            field10(c.My) + field10("12.") + field10(c.N) + "        0.        0.         0";
        Dialogue d;
        d.write("r.TVN", lines);
        EXPECT_EQ(d.run({"", "", "r", "", "", "", "", ""}), 0);
        EXPECT_FALSE(d.has("Berechnungsabbruch"));
        const std::string erg = d.read("r.ERG");
        EXPECT_EQ(erg.find("ITERATION GEBRAUCHSZUSTAND ABGEBROCHEN"), std::string::npos);
        const std::size_t at = erg.find("ERGEBNISSE FÜR VERFORMUNGSZUSTAND");
        ASSERT_NE(at, std::string::npos);
        const std::string block = erg.substr(at, 1200);

        EXPECT_NEAR(number_after(block, "M_Ed,res ="), c.RM, 0.001);
        EXPECT_LT(number_after(block, "nach "), 5000.0);

        // Fc + Fs = N within the force tolerance of 1 % of the concrete force, as
        // the iteration rounds it: rnd(1000 |residual / Fc|) <= 10.
        const double Fc = number_after(block, "Fc=");
        const double Fs = number_after(block, "Fs=");
        EXPECT_LE(std::fabs(Fc + Fs - std::stod(c.N)), 0.0105 * std::fabs(Fc));

        // The inner moment is the resultant of its components and near the acting one.
        const double M = number_after(block, "M_EqS =");
        EXPECT_NEAR(M, std::hypot(number_after(block, "M_EqS,y="), number_after(block, "MEqS,z=")),
                    0.002);
        EXPECT_LT(std::fabs(M / c.RM - 1.0), 0.05);
        // Where the moment could not be matched within the tolerance, the report
        // says how close it came.
        const std::size_t note = block.find("MOMENTENGLEICHGEWICHT NUR AUF");
        if (note != std::string::npos) {
            EXPECT_NEAR(number_after(block, "NUR AUF"), 100.0 * std::fabs(1.0 - M / c.RM), 0.01);
        }
    }
}
