// Correction of existing tendons: new entry, deletion, addition or point-wise
// correction, by the old and the new count.
#include "input/geometry/tendon_correction.hpp"

#include <string>

#include "input/core/dialogue.hpp"
#include "input/geometry/bar_correction.hpp"
#include "input/geometry/tendon_list.hpp"
#include "platform/fields.hpp"

namespace {

using input::say;

// Shared by the two paths that enter all tendons anew; the correction paths open with the list of
// existing tendons instead.
void heading(InputState& s) {
    say(s, "");
    say(s, " KOORDINATEN,QUERSCHNITTE UND VORSPANNKRÄFTE DER SPANNBEWEHRUNG");
    say(s, " " + std::string(62, '='));
}

}  // namespace

// The order of the tests matters. Without old tendons, or with NDE negative, everything goes to
// the new entry before NEUN is checked, so even a count of zero reaches KOVNEU. NEUN is handed on
// by reference, so the new entry can change the caller's count.
void KOORVB(InputState& s, int NSUP, int NH, int& NEUN, Span1<float> XV, Span1<float> YV,
            Span1<float> FV, Span1<float> ZV, Span1<float> DUMMY) {
    if (s.einaus.NDE < 0 || s.dims.NV <= 0) {
        heading(s);
        if (NH >= 0) {
            say(s,
                " Die Spannbewehrung verläuft geradlinig ohne Neigung parallel zur Längsachse x");
            say(s, "");
        }
        KOVNEU(s, NSUP, NEUN, XV, YV, FV, ZV);
        return;
    }
    // Returns with the arrays and dims.NV as they were; acting on the zero count is left to the
    // caller.
    if (NEUN <= 0) {
        say(s, "");
        say(s, " ***> Die neue Anzahl der vorgespannten Bewehrung ist null !!");
        say(s, " ***> Die vorhandene Bewehrung bleibt unberücksichtigt. <***");
        say(s, "");
        return;
    }
    if (NSUP == 0) {
        heading(s);
        KOVNEU(s, NSUP, NEUN, XV, YV, FV, ZV);
        return;
    }

    // Keeps the old count, since dims.NV is overwritten after a deletion while the branches
    // compare against the old value.
    const int NV = s.dims.NV;
    // Lists the old tendons first, so the user can see the numbers by which they are deleted or
    // corrected.
    BVBAUS(s, NV, XV, YV, FV, ZV);
    if (NEUN < NV) {
        // Position as the first pair, area and force as the second, the scratch
        // list in the place of the bar diameters.
        for (int I = 1; I <= NV; ++I) DUMMY(I) = 0.0f;
        BEWWEG(s, s.dims.NVD, 1, NEUN, NV, XV, YV, FV, ZV, DUMMY);
        BVBAUS(s, NEUN, XV, YV, FV, ZV);
        // Set only after BEWWEG has reduced the lists, so that the count and the filled slots
        // agree. With 6 old and 4 new tendons, slots 1 to 4 remain valid.
        s.dims.NV = NEUN;
        say(s, "");
        say(s, fields::line(
                   "(' Korrektur der vorgespannten Bewehrung abgeschlossen - neue Anzahl ist',I3)",
                   {s.dims.NV}));
    } else if (NEUN > NV) {
        const int NDIF = NEUN - NV;
        say(s, "");
        say(s, fields::line("(' Die neue Anzahl der Spannlitzen bzw. -drähte (=',I2,')')", {NEUN}));
        say(s, fields::line("(' ist größer als die alte Anzahl (=',I2,').')", {NV}));
        say(s, fields::line("(' Es kommen somit',I3,' Spannlitzen .bzw. -drähte hinzu,')", {NDIF}));
        say(s, " die nachfolgend eingegeben werden müssen.");
        say(s, " ***> Es gilt das vorhandene Koordinatensystem. <***");
        say(s, "");
        // Only the added slots are asked for: with NV = 4 and NEUN = 6, NDIF is 2 and the range is
        // 5 to 6.
        KOVBAL(s, NV + 1, NEUN, XV, YV, FV, ZV);
        BVBAUS(s, NEUN, XV, YV, FV, ZV);
    } else {
        KOVBPU(s, NEUN, XV, YV, FV, ZV);
    }
}
