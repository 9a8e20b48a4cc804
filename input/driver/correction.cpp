// Stand-in for the correction dialogue: it asks nothing and hands the counts and
// the beam shape on unchanged, which stores the beam shape in the word NEUNH.
#include "input/driver/correction.hpp"

void DVKTVN(InputState& s, Span1<int>, Span1<int>, Span1<float>, Span1<float>, Span1<float>,
            Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>,
            Span1<float>, Span1<float>, Span1<float>, Span1<float>, float&, Span1<float>,
            Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>,
            Span1<float>, Span1<float>, Span1<float>, int& NH, float&, Text<75>&, Span2<double>,
            Span2<double>, int, float&, float&, float&, int&, int&) {
    s.steu.NEUNH() = NH;
}
