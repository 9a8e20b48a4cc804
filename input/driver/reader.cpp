// Stand-in for the reader: it takes the title line and refuses a file without
// any line.
#include "input/driver/reader.hpp"

#include "input/core/dialogue.hpp"

void EINDAT(InputState& s, int& /*NH*/, Span1<float> /*XB*/, Span1<float> /*YB*/,
            Span1<float> /*XBA*/, Span1<float> /*YBA*/, Span1<float> /*XF*/, Span1<float> /*YF*/,
            Span1<float> /*DE*/, Span1<float> /*XFA*/, Span1<float> /*YFA*/, Span1<int> /*NN*/,
            Span1<float> /*EF*/, Span1<float> /*BETF*/, Span1<float> /*BFU*/, Span1<float> /*XV*/,
            Span1<float> /*YV*/, Span1<float> /*FV*/, Span1<float> /*ZV*/, float& /*FCSR*/,
            Span1<int> /*NZ*/, Span1<float> /*EV*/, Span1<float> /*BETV*/, Span1<float> /*BVU*/,
            Span1<float> /*XT*/, Span1<float> /*YT*/, Span1<float> /*XTT*/, Span1<float> /*YTT*/,
            Text<75>& PROJ, float& /*BN*/, float& /*EC*/, float& /*PHIEFF*/, float& /*ALFE*/,
            int& /*KDIN*/) {
    const std::string* line = s.units.data(s.einaus.NDE).next();
    if (line == nullptr) {
        input::say(s, "");
        input::say(s, " *** ABBRUCH wegen fehlerhafter Datendatei ***");
        input::say(s, "");
        s.units.close(s.einaus.NDE);
        s.einaus.KRW = -std::abs(s.einaus.KRW);
        return;
    }
    PROJ = *line;
}
