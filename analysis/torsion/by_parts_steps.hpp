// The working state of the by-parts torsion routine and its named steps. Each
// step returns the step that follows; TORWID_2 runs them in one loop.
#pragma once

#include "analysis/core/state.hpp"

namespace by_parts {

enum class Step {
    Return,
    // Whole body and rectangular-section recovery.
    WholeBody,
    WholeBodyStore,
    RectRecovery,
    // T section, compressed side at the top.
    TEntry,
    TSelect,
    LayoutA,
    LayoutB,
    LayoutC,
    LayoutD,
    LayoutE,
    LayoutF,
    LayoutG,
    QuietFlange,
    ReportingFlange,
    StandardFlange,
    FlangeStore,
    RectFlange,
    WebA,
    WebB,
    WebTriangle,
    NegligibleWeb,
    Strip,
    StripCut,
    WebPolygon,
    WebRectangle,
    WebCut,
    WebStore,
    FinalWebStore,
    FlangeFailure,
    // T section, compressed side at the bottom, and the shared stores.
    Reversed,
    Reversed6,
    ThinFlange,
    TipTest,
    RectA,
    RectB,
    RectC,
    LeftCutFlange,
    RightCutFlange,
    CutFlangeSolution,
    Reversed7,
    FlangePolygon,
    Reversed8,
    WebAfterFlange2,
    WebRectBottomFlange,
    WebAfterFlange3,
    WebPolygonA,
    WebPolygonB,
    WebPolygonC,
    WebAfterFlangeEnd,
    BottomFlangeDispatch,
    WebStoreBottomFlange,
    WebStoreReversed,
    SecondWebCut,
    WebTriangleReversed,
    HandOver,
    Ratio,
    NotPossible,
    NotPossibleQuiet,
    // I section: set-up, selection nodes entered from elsewhere, bottom
    // layouts, the bottom-flange store, removal, reduction and hand-over.
    ISetup,
    I11,
    I12,
    B1,
    B2,
    B4,
    B5,
    B6,
    B7,
    B8,
    BottomAccuracy,
    BottomFlangeStore,
    AfterBottomFlange,
    Removal,
    RemovalR1,
    RemovalR2,
    LevelCutC1,
    ReduceToT,
    LevelTrim,
    LevelTrimWeb,
    CornerReplace,
    OutlineCopy,
    Rotation,
    // Inverted T.
    InvertedT,
    InvertedFlange,
    InvertedCut,
    InvertedWeb,
    // I section with the body on the lower side.
    ReversedI,
    ZoneTest,
    CutBottomFlange,
    CutVariantA,
    CutVariantB,
    WebWedge,
    ReversedRemoval,
    TopFlangeReversedI,
};

struct Work {
    AnalysisState& s;
    int LUMK;
    int NDKOR;
    float DYNUL;
    int& KOMPLETT;

    float STB = 0.0f, BRO = 0.0f, DXABFR = 0.0f, UEB = 0.02f;
    int NDK = 0, NMI = 0, ND0 = 0, NST = -1;
    int IZ = 0, IZZ = 0, JUMP = 0, NO = 0;
    float DX = 0.0f, DXX = 0.0f, DDX = 0.0f, BR = 0.0f, DK = 0.0f;
    bool tapered = false;
    char layout = ' ';
    int start_count = 0;  // start count of the reversed flange polygon

    // Corner counts of the I set-up (the inverted T uses NUG, NXL, NXR).
    int NUG = 0, NOG = 0, NXL = 0, NXR = 0, NSL = 0, NSZL = 0, NSR = 0, NSZR = 0;
    int II = 0, NZ = 0, JECK = 10, NN0 = 0;
    int b7_corners = 4;  // bottom layout B7 with four or five corners
    int replace_at = 0;  // corner replaced before the hand-over
    int rotations = 0;   // rotation steps taken in this call
    char cut = ' ';      // cut bottom flange A or B of the reversed I
    float UEB1 = 0.0f, DELUEB = 0.005f, XC = 0.0f;
    int kept = 0;       // corners of the kept web polygon XX0, YY0
    float g0[16] = {};  // and their ordinates
    // The web of an inverted T body cut at the flange top, kept while the
    // flange is solved: corners, z, ordinates (cut_n 0: no cut web).
    int cut_n = 0;
    float cut_y[16] = {}, cut_z[16] = {}, cut_g[16] = {};
    // A piece of the body could not be valued and was reported so: the body
    // gets no torsion values in this pass, not those of its other pieces.
    bool not_possible = false;
    // The not-possible report was written (a flange failure report is not
    // that report: a body it leaves without any part gets it as well).
    bool reported = false;

    // Body, outline, part polygon.
    int nd() const { return s.koto.NND; }
    float& xd(int i) { return s.koto.XT(i); }
    float& yd(int i) { return s.koto.YT(i); }
    float& hd(int i) { return s.aldi.YBD(i); }
    int nb() const { return s.koto.NN; }
    float xb(int k) const { return s.koto.XR(k); }
    float yb(int k) const { return s.koto.YR(k); }
    int& nn() { return s.koor.NN; }
    float& xx(int i) { return s.koor.XX(i); }
    float& yy(int i) { return s.koor.YY(i); }
    float& g(int i) { return s.aldi.YYD(i); }

    // Body corner c as corner i of the part polygon, with its ordinate.
    void q_body(int i, int c) {
        xx(i) = xd(c);
        yy(i) = yd(c);
        g(i) = hd(c);
    }
    // A point made by a cut, on the neutral axis.
    void q_point(int i, float y, float z) {
        xx(i) = y;
        yy(i) = z;
        g(i) = DYNUL;
    }
    // Body corner c takes the place of corner i, with its ordinate.
    void d_copy(int i, int c) {
        xd(i) = xd(c);
        yd(i) = yd(c);
        hd(i) = hd(c);
    }
    void q_copy(int to, int from) {
        xx(to) = xx(from);
        yy(to) = yy(from);
        g(to) = g(from);
    }
};

// The length within which the clipping of the compressed body merges a
// crossing point of the neutral axis with a corner of the outline [m].
constexpr double kMergeLength = 0.01;

// Small rules every step uses.
// a coincides with b within 0.0001 (same) or 0.001 (same3) of |b|, and never
// more than that share of the section's size (agree).
bool same(const Work& w, float a, float b);
bool same3(const Work& w, float a, float b);
// The level and rectangle tests of the body: the comparisons of same and
// same3 (tolerance tol), taken to the body's own thickness.
bool level(const Work& w, float a, float b, float tol);
bool narrow(float w);  // a width of at most 0.0095 m
// A trim of width DX across a part of width STB has reached the part's width,
// within the section's rounding: it would leave a line, not a part. The steps
// of a tenth of the width meet the width only in their last digits.
bool trim_reaches_width(const Work& w);
void moduli(Work& w, int k);  // moduli of part k from g(1..NN)
// Result of the potential solution of the part polygon. Aborted: NDA negative
// after the solver. LeftOut: the polygon is degenerate (no area, or a contour
// that touches, crosses or runs back along itself); it was not solved and has
// been reported as not possible. TooLarge: beyond the solver polygon.
enum class Solved { Strict, Relaxed, Off, Aborted, LeftOut, TooLarge };
Solved solve(Work& w);
// The routine ends after this result: the solver aborted or the part was left out.
inline bool ends(Solved r) {
    return r == Solved::Aborted || r == Solved::LeftOut;
}
bool strict(const AnalysisState& s);
bool relaxed(const AnalysisState& s);
bool store(Work& w, int k);  // potential-theory store of part k
bool store_rectangle(Work& w, int k, float b, float d, float xm, float ym);
Step not_possible(Work& w);  // with control values
// The same report where the pass goes on: the body is left without a
// concrete constant, which the report says instead of a silent zero.
Step report_not_possible(Work& w);
Step not_possible_quiet(Work& w);  // without control values
Step flange_failure(Work& w);
Step web_rectangle(Work& w);  // the web as a rectangle at the web

// The steps by section: the T section at the top with the whole body, the
// reversed T with the shared stores, the I section, the inverted T and the I
// section with the body on the lower side.
Step run_top(Work& w, Step step);
Step run_reversed(Work& w, Step step);
Step run_i(Work& w, Step step);
Step run_inverted(Work& w, Step step);
Step run_reversed_i(Work& w, Step step);
bool is_top_step(Step step);

// Shared by the I section, the inverted T and the I section at the bottom.
Step capacity(Work& w);                // polygon beyond the solver or a part table
void rotate_body(Work& w);             // the last corner becomes the first
void reduce_outline(Work& w);          // I outline cut to the T of corners 3 ... 10
Step bottom_accuracy(Work& w);         // bottom flange not strict
bool potential_store(Work& w, int k);  // TW(k) and the part store; false: too many corners
float mean_estimate(const AnalysisState& s);

}  // namespace by_parts
