// Stand-in for the section preview: it draws nothing.
#include "input/geometry/preview.hpp"

void BITVTO_S(InputState& /*s*/, int /*NH*/, int /*NB*/, int /*ND*/, int /*NF*/, int /*NV*/,
              int /*NTOB*/, Span1<float> /*XB*/, Span1<float> /*YB*/, Span1<float> /*XF*/,
              Span1<float> /*YF*/, Span1<float> /*XV*/, Span1<float> /*YV*/, Span1<float> /*XBM*/,
              Span1<float> /*YBM*/, Span1<float> /*XFM*/, Span1<float> /*YFM*/,
              Span2<double> /*XDATA*/, Span2<double> /*YDATA*/, int /*LDIM*/, int /*IPLD*/,
              int /*NRP*/) {}
