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
    // Sections of the by-parts I issue, not yet built here.
    NotBuilt,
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
    void q_copy(int to, int from) {
        xx(to) = xx(from);
        yy(to) = yy(from);
        g(to) = g(from);
    }
};

// Small rules every step uses.
bool same(float a, float b);   // a coincides with b within 0.0001
bool same3(float a, float b);  // |a - b| <= 0.001 |b|
bool narrow(float w);          // a width of at most 0.0095 m
void moduli(Work& w, int k);   // moduli of part k from g(1..NN)
enum class Solved { Strict, Relaxed, Off, Aborted, TooLarge };
Solved solve(Work& w);  // potential solution of the part polygon
bool strict(const AnalysisState& s);
bool relaxed(const AnalysisState& s);
bool store(Work& w, int k);  // potential-theory store of part k
bool store_rectangle(Work& w, int k, float b, float d, float xm, float ym);
Step not_possible(Work& w);        // with control values
Step not_possible_quiet(Work& w);  // without control values
Step flange_failure(Work& w);
Step web_rectangle(Work& w);  // the web as a rectangle at the web

// Steps by Part: the T section at the top with the whole body, and the reversed
// T with the shared stores.
Step run_top(Work& w, Step step);
Step run_reversed(Work& w, Step step);
bool is_top_step(Step step);

}  // namespace by_parts
