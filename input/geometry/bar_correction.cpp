// Correction of existing bars: first input, change between prestressed and not
// prestressed, deletion and addition of bars, the start section point by point
// and the mid section by the old and the new member shape.
#include "input/geometry/bar_correction.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/core/scroll.hpp"
#include "input/core/dialogue.hpp"
#include "input/geometry/bar_list.hpp"
#include "input/geometry/preview.hpp"
#include "platform/fields.hpp"

namespace {

using input::say;

// Lines that the design writes on the result unit, the text window here as well.
void to_result(InputState& s, const std::string& line) {
    s.units.write(s.einaus.NDA, line);
}

void mid_section_heading(InputState& s) {
    say(s, "");
    say(s, "");
    say(s, " Koordinaten der SCHLAFFEN BIEGEBEWEHRUNG im MITTELQUERSCHNITT");
    say(s, " " + std::string(61, '='));
}

}  // namespace

// Three stages follow each other. The early returns settle the cases that do not rework the
// existing bars, then the count is brought to NEUN while the start section is entered or
// corrected, and last comes the mid section by the change of shape. NH is the old shape, NEUNH the
// new one. NF stays the old count through the later stages, because the choice between deletion,
// correction and addition compares NEUN with it; past the early returns only the same-shape
// deletion writes it here.
void KOORSB(InputState& s, int& NSUP, int NH, int NEUNV, int& NEUN, int MM, Span1<float> XF,
            Span1<float> YF, Span1<float> DE, Span1<float> XFA, Span1<float> YFA, Span1<float> XBA,
            Span1<float> YBA, Span1<float> XB, Span1<float> YB, Span1<float> XV, Span1<float> YV,
            Span2<double> XPLOT, Span2<double> YPLOT, int LDIM) {
    const int NFD = s.dims.NFD;
    const int NEUNH = s.steu.NEUNH();
    const auto first_input = [&] {
        SBKOOR(s, NEUNH, NEUNV, NEUN, XF, YF, DE, XFA, YFA, XPLOT, YPLOT, LDIM);
    };

    // Tested before the zero check on NEUN, so with no bars on hand the first input runs whatever
    // NEUN is.
    if (s.einaus.NDE < 0 || s.dims.NF <= 0) {
        first_input();
        return;
    }
    // The lists, NF and NEUN are all left untouched on this return.
    if (NEUN <= 0) {
        say(s, "");
        say(s, " ***> Die neue Anzahl der schlaffen Bewehrung ist null !!");
        say(s, " ***> Die vorhandene Bewehrung bleibt unberücksichtigt. <***");
        say(s, "");
        return;
    }
    if (NSUP == 0) {
        first_input();
        return;
    }
    // Only a change between zero and a positive count matters here and in the next test: going
    // from 4 to 6 tendons passes both and keeps the bars. NSUP is a reference, so the caller
    // learns that the old bars were given up.
    if (s.dims.NV == 0 && NEUNV > 0) {
        NSUP = 0;
        say(s, "");
        say(s, " Der vorhandene Träger hat eine schlaffe Biegezugbewehrung,");
        say(s, " der neue Träger ist jedoch vorgespannt !");
        say(s, " Eine schlaffe Bewehrung wird nur noch konstruktiv eingelegt.");
        say(s, " Die vorhandene schlaffe Bewehrung bleibt daher unberücksichtigt.");
        say(s, " Eine neue schlaffe Bewehrung muss komplett neu angegeben werden.");
        say(s, "");
        SCROLL();
        first_input();
        return;
    }
    if (s.dims.NV > 0 && NEUNV == 0) {
        NSUP = 0;
        say(s, "");
        say(s, " Der vorhandene Träger ist vorgespannt,");
        say(s, " der neue Träger dagegen nicht mehr !");
        say(s, " Es muß deshalb eine schlaffe Biegezugbewehrung eingelegt werden .");
        say(s, " Die vorhandene schlaffe Bewehrung bleibt daher unberücksichtigt.");
        say(s, " Die neue schlaffe Bewehrung muss komplett neu angegeben werden.");
        say(s, "");
        SCROLL();
        first_input();
        return;
    }

    const int NFR = s.dims.NF;
    const int NHH = NH;
    // The number of leading bars that KOSBAL skips, as it asks from NFG + 1 on. It stays 0 unless
    // bars are added: going from 6 to 8 bars sets it to 6, and entries 7 and 8 are asked.
    int NFG = 0;
    const bool same_shape = NEUNH == NH;
    // The answer of the outline correction: 0 the start section, else the mid section.
    const bool mid = MM != 0;
    // Listed by the old shape and count before anything is altered, so that the user has the
    // numbers that the questions below refer to.
    BSBAUS(s, NH, NFR, XFA, YFA, DE, XF, YF);
    if (NH == -1) {
        say(s, "");
        say(s, fields::line("(' KORREKTUR DER BEWEHRUNG - neue Anzahl ist',I3)", {NEUN}));
    }
    // A smaller count is left out, because the deletion branch prints its own closing line when
    // the shape is unchanged.
    if (same_shape && NEUN >= s.dims.NF) {
        if (NH == 1) {
            say(s, "");
            say(s, fields::line(
                       "(' Korrektur der Bewehrung des ANFANGSQUERSCHNITTS  - neue Anzahl ist',I3)",
                       {NEUN}));
        } else if (NH == 0) {
            say(s, "");
            say(s, fields::line("(' KORREKTUR DER BEWEHRUNG - neue Anzahl ist',I3)", {NEUN}));
        }
    }
    // Takes the bar count as an argument, since it is drawn with the old count before a deletion
    // and with NEUN after it, while NF does not change in between.
    const auto preview = [&](int NFP) {
        // One dimension has to cover the outline, the bars and the tendons, hence the largest: NB
        // = 8, NFP = 12 and NV = 4 give max(9, 12, 4) = 12.
        const int IPLDIM = std::max({s.dims.NB + 1, NFP, s.dims.NV});
        s.windows->name_next_plot("vorschau");
        BITVTO_S(s, NEUNH, s.dims.NB, 0, NFP, s.dims.NV, 0, XBA, YBA, XFA, YFA, XV, YV, XB, YB, XF,
                 YF, XPLOT, YPLOT, LDIM, IPLDIM, 0);
    };
    preview(s.dims.NF);

    if (NEUN < s.dims.NF) {
        // All five lists are closed up, so that the mid-section positions kept
        // belong to the bars kept whatever the shape.
        BEWWEG(s, NFD, 1, NEUN, s.dims.NF, XFA, YFA, XF, YF, DE);
        // The lists are shortened by now but NF is still the old count, so the plot and the
        // listing get NEUN explicitly.
        preview(NEUN);
        BSBAUS(s, NHH, NEUN, XFA, YFA, DE, XF, YF);
        // With an unchanged shape both sections stay valid for the bars kept, and the work ends
        // here without a point-by-point correction. NF has to be set before the message, which
        // prints it.
        if (same_shape) {
            s.dims.NF = NEUN;
            say(s, "");
            say(s, fields::line(
                       "(' Korrektur der schlaffen Bewehrung abgeschlossen - neue Anzahl ist',I3)",
                       {s.dims.NF}));
            return;
        }
        if (NHH == 1) {
            say(s, "");
            say(s, fields::line(
                       "(' Korrektur der Bewehrung des ANFANGSQUERSCHNITTS  - neue Anzahl ist',I3)",
                       {NEUN}));
        }
        // NFG is 0 here, so a request to correct everything re-enters all NEUN bars.
        KOSBPU(s, NFD, NFG, NEUN, 0, XFA, YFA, DE, XF, YF);
    } else if (NEUN == s.dims.NF) {
        KOSBPU(s, NFD, NFG, NEUN, 0, XFA, YFA, DE, XF, YF);
    } else {
        NFG = s.dims.NF;
        say(s, "");
        say(s, fields::line("(' Die neue Anzahl der Bewehrungsstäbe (=',I2,')')", {NEUN}));
        say(s, fields::line("(' ist größer als die alte Anzahl (=',I2,').')", {s.dims.NF}));
        say(s,
            fields::line("(' Es kommen somit',I3,' Bewehrungsstäbe hinzu,')", {NEUN - s.dims.NF}));
        say(s, " die nachfolgend eingegeben werden müssen.");
        say(s, " ***> Es gilt das vorhandene Koordinatensystem. <***");
        say(s, "");
        say(s, " y- und z-Koordinaten und Durchmesser d");
        if (NEUN - s.dims.NF == 1) {
            say(s, " des einen SCHLAFFEN BEWEHRUNGSSTABES eingeben:");
        } else {
            say(s, fields::line("(' der',I3,' SCHLAFFEN BEWEHRUNGSSTÄBE eingeben:')",
                                {NEUN - s.dims.NF}));
        }
        // Fills only the entries behind the old ones; bars 1 to NF keep their start positions and
        // diameters in this branch.
        KOSBAL(s, NFD, NFG, NEUN, 0, XFA, YFA, DE, XF, YF);
    }

    // Has to follow the start section step: the mid section asks no diameters of its own and uses
    // the bar numbers fixed there.
    const auto mid_section_step = [&] {
        say(s, "");
        say(s, fields::line(
                   "(' Korrektur der Bewehrung des MITTELQUERSCHNITTS  - neue Anzahl ist',I3)",
                   {NEUN}));
        // NF still holds the old count, so this tells whether bars were added. If so, entries NFG
        // + 1 to NEUN are asked in sequence; otherwise the user picks the bars by number.
        if (NEUN > s.dims.NF) {
            KOSBAL(s, NFD, NFG, NEUN, 1, XFA, YFA, DE, XF, YF);
        } else {
            say(s, "");
            say(s, " y- und z-Koordinaten der SCHLAFFEN BEWEHRUNGSSTÄBE");
            say(s, " in der Numerierung des Anfangsquerschnitts  eingeben !!");
            KOSBPU(s, NFD, NFG, NEUN, 1, XFA, YFA, DE, XF, YF);
        }
    };

    // The order of the branches matters. A new shape of 0 is caught before the NH < 0 branch, so
    // the copy there runs only when NEUNH is not 0. Shape pairs made of 0 and 1 are all settled
    // before the last branch.
    if (NH == 0 && NEUNH == 0) {
        // Nothing more for one section.
    } else if (NH == 1 && NEUNH == 1) {
        mid_section_step();
    } else if (NH == 0 && NEUNH == 1 && !mid) {
        // A DELH other than zero leads to the usual correction step; exactly zero asks the mid
        // positions one after another.
        if (s.geom.DELH != 0.0f) {
            mid_section_step();
        } else {
            mid_section_heading(s);
            KOSBAL(s, NFD, NFG, NEUN, 1, XFA, YFA, DE, XF, YF);
        }
    } else if (NH == 0 && NEUNH == 1 && mid) {
        // The existing bars, now those of the mid section.
        mid_section_heading(s);
        to_result(s, "");
        to_result(s, "  PUNKT      ys(I)      zs(I)      ds(I)      As(I)");
        to_result(s, "              [m]        [m]       [mm]      [cm**2]");
        const float PI = s.steu.PI;
        // Stops at the smaller count: bars just added have no old position to show, and entries
        // beyond NEUN are no longer in use. Old 6 and new 8 list 6 bars, old 6 and new 4 list 4.
        for (int I = 1; I <= std::min(NEUN, NFR); ++I) {
            // The area pi d^2 / 4 in mm^2 divided by 100 gives cm^2, hence the 400; d = 20 mm
            // gives about 3.14 cm^2.
            const float As = PI * DE(I) * DE(I) / 400.0f;
            to_result(s, fields::line("(I5,2X,2F11.4,F10.1,F12.2)", {I, XF(I), YF(I), DE(I), As}));
        }
        SCROLL();
        mid_section_step();
    } else if (NEUNH == 0 && !mid) {
        say(s, "");
        say(s, " ***> Die vorhandene Bewehrung im Mittelquerschnitt");
        say(s, std::string(6, ' ') + "bleibt unberücksichtigt." + std::string(22, ' ') + "<***");
        say(s, "");
    } else if (NEUNH == 0 && mid) {
        // The outline correction has made the mid-section bars the start bars.
    } else if (NH < 0) {
        // Comes after the start section step, so that the mid lists receive the corrected start
        // positions and both sections agree.
        for (int I = 1; I <= NEUN; ++I) {
            XF(I) = XFA(I);
            YF(I) = YFA(I);
        }
    } else {
        mid_section_step();
    }
    // New shape and new count, unlike the listing at the top: the mid columns appear when NEUNH is
    // 1, whatever the old data had.
    BSBAUS(s, NEUNH, NEUN, XFA, YFA, DE, XF, YF);
}

// Reads the numbers to drop as one ascending list, then moves the kept entries forward within the
// same arrays in a single pass. NEUN must be below NALT, since the difference sizes the list and
// its first entry is always examined.
void BEWWEG(InputState& s, int /*NDIM*/, int NH, int NEUN, int NALT, Span1<float> XFA,
            Span1<float> YFA, Span1<float> XF, Span1<float> YF, Span1<float> DE) {
    const int NDIF = NALT - NEUN;
    input::ask(
        s, {"", fields::line("(' Die neue Anzahl der Bewehrungsstäbe (=',I2,')')", {NEUN}),
            fields::line("(' ist kleiner als die alte Anzahl (=',I2,').')", {NALT}),
            fields::line("(' Es fallen somit',I3,' Bewehrungsstäbe weg,')", {NDIF}),
            " deren Nummern nachfolgend angegeben werden können.",
            fields::line("(' Bei Eingabe von 0 fallen die',I3,' letzten Stäbe weg !!')", {NDIF}),
            fields::line("(I3,' NUMMERN der wegfallenden Stäbe IN AUFSTEIGENDER "
                         "REIHENFOLGE')",
                         {NDIF}),
            " in einer Zeile getrennt durch Kommas eingeben.", " Eingabe :>"});

    // The numbers to drop, all NDIF of them from one line in fields of 5 columns.
    std::vector<int> NWEG(static_cast<std::size_t>(NDIF), 0);
    // The targets point into NWEG, so its size must not change from here on.
    fields::Targets targets;
    for (int& n : NWEG) targets.emplace_back(&n);
    // One field per number: three bars to drop give the format (3I5).
    const std::string format = "(" + std::to_string(NDIF) + "I5)";
    for (;;) {
        const bool readable = fields::read_line(input::answer(s), format, targets) >= 0;
        // Has to come before the range test, which would refuse a 0. Only the first number is
        // looked at, so 0 there ends the dialogue whatever follows it.
        if (readable && NWEG[0] == 0) return;
        // Every number must name an item, and they must ascend without a repeat,
        // so that the single pass below drops exactly the items named.
        bool valid = readable;
        for (std::size_t i = 0; valid && i < NWEG.size(); ++i) {
            valid = NWEG[i] >= 1 && NWEG[i] <= NALT && (i == 0 || NWEG[i] > NWEG[i - 1]);
        }
        if (valid) break;
        input::ask(s, {"", " ***> Die eingegebene Anzahl der wegfallenden <***",
                       " ***> Bewehrungsstabnummern ist zu gering     <***",
                       " ***> oder eine angegebene Nummer ist falsch  <***",
                       fields::line("(' Alle',I3,' Nummern der wegfallenden Stäbe')", {NDIF}),
                       " in aufsteigender Reihenfolge neu eingeben !", " Eingabe :>"});
    }

    std::size_t N = 0;
    int I = 0;
    for (int J = 1; J <= NALT; ++J) {
        if (J == NWEG[N]) {
            // N stays on the last number once that is used, which keeps NWEG[N] in range; J has
            // then passed it and cannot match it again.
            if (N + 1 < NWEG.size()) ++N;
            continue;
        }
        ++I;
        XFA(I) = XFA(J);
        YFA(I) = YFA(J);
        DE(I) = DE(J);
        if (NH != 0) {
            XF(I) = XF(J);
            YF(I) = YF(J);
        }
    }
}
