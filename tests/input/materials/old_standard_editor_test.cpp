// The old standard's material editor on scripted answers: headings, the class
// values of B35, the class loop, the held strains, the display switches and the
// steel step.
#include "input/materials/old_standard_editor.hpp"

#include <gtest/gtest.h>

#include "input/core/section_arrays.hpp"
#include "platform/units.hpp"
#include "scripted.hpp"

namespace {

// Runs DINALT on a scripted console and checks both the printed transcript and the records it
// leaves. Answers are consumed strictly in order, so a test must script exactly the prompts its
// path reaches; one too many or too few shifts every later answer. State that the editor reads is
// set on the members between construction and run(), and results are read from the same members
// afterwards. Where a test ends with a read_line() that must throw ConsoleEnd, it proves that no
// answer was left over.
struct Editor {
    explicit Editor(const std::vector<std::string>& answers) : r(answers) {
        r.unit_mn();
        r.s->einaus.NDE = -1;  // a new data set: no input file
    }
    void run(float BN, int NEUNF = 0, int NEUNV = 0, int NSUP = 1) {
        // The parameter hides the member, and DINALT gets the member, so a class re-entered in the
        // dialogue can be read from e.BN after the run.
        this->BN = BN;
        input::SectionArrays& a = arrays;
        DINALT(*r.s, NSUP, 0, NEUNF, NEUNV, a.NZ.span(), a.NN.span(), this->BN, a.XF.span(),
               a.YF.span(), a.DE.span(), a.XFA.span(), a.YFA.span(), a.XV.span(), a.YV.span(),
               a.FV.span(), a.ZV.span(), a.EF.span(), a.BETF.span(), a.BFU.span(), a.EV.span(),
               a.BETV.span(), a.BVU.span());
    }
    scripted::Run r;
    input::SectionArrays arrays;
    float BN = 0.0f;
};

TEST(Dinalt, Headings) {
    Editor e({"", ""});
    e.run(35);
    EXPECT_TRUE(e.r.in_order({" BETONFESTIGKEITSKLASSE  B35", " " + std::string(27, '=')}));

    // The unit chosen by the constructor is replaced before the run. Under this one the class code
    // is ten times larger, 350 instead of 35, and the heading carries the Bn prefix.
    Editor m({"", ""});
    m.r.unit_mp();
    m.run(350);
    EXPECT_TRUE(m.r.in_order({" BETONFESTIGKEITSKLASSE  Bn350", " " + std::string(28, '=')}));
}

TEST(Dinalt, ClassValuesOfB35) {
    // B35 under MN: beta_R 23, with tendons 0.6 * 35 = 21; beta_P 35 + 5.
    Editor e({"", ""});
    e.run(35);
    EXPECT_TRUE(e.r.has(" für    Bruchzustand    Beta,R  = -23.00 MN/m^2"));
    EXPECT_TRUE(e.r.has(" für Verformungszustand Beta,P  = -40.00 MN/m^2"));
    EXPECT_TRUE(e.r.has(" Druckseite    EPSD = -3.50E-03    EPSDU = -3.30E-03"));

    // Tendons need two answers more than the run above: RETURN at the range, then modulus and
    // strength. The count is set in the record as well as passed to run().
    Editor t({"", "", "", "2.0E5,1.5E3"});
    t.r.s->dims.NV = 2;
    t.run(35, 0, 2);
    EXPECT_TRUE(t.r.has(" für    Bruchzustand    Beta,R  = -21.00 MN/m^2"));
}

TEST(Dinalt, ClassLoop) {
    // The starting class 30, the empty answer and 2530 are each refused, which gives the three
    // lists and three prompts counted below. 35 ends the loop, and the last two RETURNs belong to
    // the steps after it.
    Editor e({"", "2530", "35", "", ""});
    e.run(30);
    EXPECT_EQ(e.r.count(" Folgende Festigkeitsklassen sind möglich :"), 3);
    EXPECT_EQ(e.r.count(" 25.  35.  45.  55."), 3);
    EXPECT_EQ(e.r.count(" (siehe Eingabe-Beschreibung Kap. 3, Nr.4)"), 3);
    EXPECT_EQ(e.r.occurrences(" Betonfestigkeitsklasse neu eingeben :>"), 3);
    EXPECT_EQ(e.BN, 35.0f);
}

TEST(Dinalt, HeldStrainsAndTheCorrection) {
    // RETURN at the question: the data set keeps its own strain although the
    // table showed the class value.
    Editor e({"", ""});
    // Deliberately different from the class value -0.0033, so that a display writing its table
    // into the data set would be noticed.
    e.r.s->dehn.EC1U = -0.003f;
    e.run(35);
    EXPECT_TRUE(e.r.has(" Druckseite    EPSD = -3.50E-03    EPSDU = -3.30E-03"));
    EXPECT_EQ(e.r.s->dehn.EC1U, -0.003f);
    EXPECT_EQ(e.r.s->dehn.ES2U, 0.0f);

    // In the correction 0 and RETURN keep every value; 0.25 replaces QDZ.
    std::vector<std::string> answers{"j", "", "0.25"};
    // Eleven prompts follow QDZ. Even counts answer 0 and odd counts RETURN, six zeros and five
    // empty answers, so both ways of keeping a value are used.
    for (int i = 0; i < 11; ++i) answers.push_back(i % 2 == 0 ? "0" : "");
    answers.push_back("");  // safety factors
    Editor c(answers);
    InputState& s = *c.r.s;
    // With this switch at 1 the dead load GBET joins the dialogue and takes one of the eleven
    // answers. The values set here are nonzero so that a typed 0 stored by mistake would show.
    s.steu.YJTV = 1;
    s.steu.GBET = 0.025f;
    s.steu.ALFA() = 0.6f;
    s.steu.STW = -1.0f;
    s.sich.ERED = 1.0f;
    s.steu.ALFM() = 0.9f;
    s.dehn.EC1U = -0.003f;
    s.dehn.ES2U = 0.004f;
    c.run(35);
    EXPECT_EQ(c.BN, 35.0f);
    EXPECT_EQ(s.steu.QDZ, 0.25f);
    EXPECT_EQ(s.steu.ALFA(), 0.6f);
    EXPECT_EQ(s.steu.STW, -1.0f);
    EXPECT_EQ(s.sich.ERED, 1.0f);
    EXPECT_EQ(s.steu.ALFM(), 0.9f);
    EXPECT_EQ(s.steu.GBET, 0.025f);
    EXPECT_EQ(s.dehn.EC1U, -0.003f);
    EXPECT_EQ(s.dehn.ES2U, 0.004f);
    // Never set in this test, so 0 shows that the correction does not fill in the class's strain
    // either.
    EXPECT_EQ(s.dehn.EC2, 0.0f);
    EXPECT_TRUE(c.r.contains(" Vorhandene Eigenlast GBET =   0.02500 MN/m^3\n"));
    EXPECT_TRUE(c.r.has(" " + std::string(69, '*')));
    EXPECT_THROW(s.console.read_line(), platform::ConsoleEnd);
}

TEST(Dinalt, DisplaySwitches) {
    struct Case {
        float FEM, FG0, ECT;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    const std::string not_counted =
        " Ein Dauerlasteinfluss bei den Moduln wird nicht berücksichtigt !";
    const std::string counted = " Ein Dauerlasteinfluss bei den Moduln wird noch";
    const std::string warning =
        " ************ VERZERRUNG FÜR BETON AUF ZUG ÜBERPRÜFEN ************";
    // The limits are tested from both sides. ECT warns at 0.0002 but not at exactly 0.0001. FEM 0
    // prints the line without sustained load, 0.8 prints its factor, and 1.2 prints neither. FG0 0
    // gives no shear modulus line, 1 the line without reduction, 0.5 the factor.
    const Case cases[] = {
        {0.0f, 0.0f, 0.0002f, {not_counted, warning}, {counted, "Schubmoduls"}},
        {0.8f,
         1.0f,
         0.0001f,
         {counted, " mit dem Faktor 0.80 berücksichtigt !",
          " Keine weitere Abminderung des Schubmoduls Go im Zustand I"},
         {not_counted, warning}},
        {1.2f,
         0.5f,
         0.0f,
         {" Weitere Abminderung des Schubmoduls Go im Zustand I mit Faktor 0.50"},
         {counted, not_counted}},
    };
    for (const Case& c : cases) {
        Editor e({"", ""});
        e.r.s->steu.ALFM() = c.FEM;
        e.r.s->steu.FG0 = c.FG0;
        e.r.s->dehn.ECT = c.ECT;
        e.run(35);
        for (const std::string& l : c.present) EXPECT_TRUE(e.r.has(l)) << c.FEM << l;
        // Searched as a fragment, because "Schubmoduls" alone has to rule out both shear modulus
        // lines.
        for (const std::string& l : c.absent) EXPECT_FALSE(e.r.contains(l)) << c.FEM << l;
        EXPECT_TRUE(e.r.has(" Querdehnungszahl = 0.20"));
        EXPECT_FALSE(e.r.contains("Eigenlast"));
    }
}

TEST(Dinalt, SteelStep) {
    // A new data set: steel kind 0 asks modulus and yield strength only.
    Editor e({"", "", "", "2.0E5,420"});
    e.r.s->dims.NF = 5;
    // A leftover tensile strength. This steel kind does not ask for one, so the step itself must
    // set it to 0.
    e.arrays.BFU(1) = 9.0f;
    e.run(35, 3);
    EXPECT_TRUE(e.r.has(" vorhandene Koordinaten und Querschnitte der SCHLAFFEN BIEGEBEWEHRUNG"));
    EXPECT_TRUE(e.r.contains("   E-Modul und Fliess-Spannung (Beta,s)"));
    EXPECT_FALSE(e.r.contains("Zugfestigkeit"));
    // RETURN at the range puts all three bars into one group, so the first group ends at bar 3.
    EXPECT_EQ(e.arrays.NN(1), 3);
    EXPECT_EQ(e.arrays.EF(1), 2.0e5f);
    EXPECT_EQ(e.arrays.BETF(1), 420.0f);
    EXPECT_EQ(e.arrays.BFU(1), 0.0f);
    EXPECT_EQ(e.r.s->dims.NF, 3);

    // No bars any more: no table, no steel dialogue, and the count becomes 0.
    Editor n({"", ""});
    n.r.s->dims.NF = 5;
    n.run(35, 0);
    EXPECT_FALSE(n.r.contains("SCHLAFFEN BIEGEBEWEHRUNG"));
    EXPECT_FALSE(n.r.contains("Werkstoffeigenschaften"));
    EXPECT_EQ(n.r.s->dims.NF, 0);
    EXPECT_THROW(n.r.s->console.read_line(), platform::ConsoleEnd);
}

TEST(Dinalt, SpecialConcreteGoesStraightToTheSteel) {
    // A special concrete with values: its correction (nothing corrected), then the bars.
    Editor e({"", "", "", "", "", "2.0E5,420"});
    e.r.s->sobe.FCK = 23.0f;
    // Starts at the opposite of the expected 1, so the check below proves that the run sets it.
    e.r.s->steu.LZ() = 0;
    e.run(-500, 2);
    EXPECT_EQ(e.r.s->steu.LZ(), 1);
    EXPECT_TRUE(e.r.has(" SONDERBETON"));
    EXPECT_FALSE(e.r.contains("BETONFESTIGKEITSKLASSE"));
    EXPECT_EQ(e.arrays.NN(1), 2);
    EXPECT_THROW(e.r.s->console.read_line(), platform::ConsoleEnd);
}

}  // namespace
