// Stand-in for the writer: it makes the file through the data-file channel and
// writes the title as its only line.
#include "input/driver/writer.hpp"

#include "input/core/dialogue.hpp"
#include "input/core/paths.hpp"

void SPEICH(InputState& s, int /*NH*/, Span1<const int> /*NZ*/, Span1<const int> /*NN*/,
            Span1<const float> /*XB*/, Span1<const float> /*YB*/, Span1<const float> /*XBA*/,
            Span1<const float> /*YBA*/, Span1<const float> /*XF*/, Span1<const float> /*YF*/,
            Span1<const float> /*DE*/, Span1<const float> /*XFA*/, Span1<const float> /*YFA*/,
            Span1<const float> /*XV*/, Span1<const float> /*YV*/, Span1<const float> /*FV*/,
            Span1<const float> /*ZV*/, float /*FCSR*/, Span1<const float> /*EF*/,
            Span1<const float> /*BETF*/, Span1<const float> /*BFU*/, Span1<const float> /*EV*/,
            Span1<const float> /*BETV*/, Span1<const float> /*BVU*/, float /*BN*/,
            const Text<75>& PROJ, const Text<32>& NAMAUS, float /*EC*/, float /*PHIEFF*/,
            float /*ALFE*/, int /*KDIN*/) {
    const int NTB = s.einaus.NTB;
    if (!s.units.open_new(NTB, input::on_disk(s, input::trimmed(NAMAUS.str())))) {
        input::say(s, " Es kann NICHT abgespeichert werden !!!");
        s.einaus.KRW = -std::abs(s.einaus.KRW);
        return;
    }
    s.units.write(NTB, input::trimmed(PROJ.str()));
}
