// The analysis program's state: one instance of each shared record, the units,
// the console, the clock, the screen metrics and the window service.
#pragma once

#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/core/driver_records.hpp"
#include "analysis/core/material_records.hpp"
#include "analysis/core/section_records.hpp"
#include "analysis/core/torsion_records.hpp"
#include "analysis/core/window_records.hpp"
#include "platform/fields.hpp"
#include "platform/files.hpp"
#include "platform/screen.hpp"
#include "platform/units.hpp"
#include "platform/windows.hpp"

// What the calculation sequence of the current load case handed on to the
// summary: whether the equilibrium iteration ran, the LU it was given, and
// whether it gave up the ultimate limit state of this load case (no plane of
// the ultimate strains was found in the load direction; the example goes on
// with the next load case). The last is set by the iteration itself.
struct LoadCaseRun {
    bool iterated = false;
    int LU_GLGEW = 0;
    bool ultimate_given_up = false;
    // In file output the report of the limit-moment search and that of the
    // deformation search (their protocol and their reports of a search given
    // up) are held while the iteration runs and written where their blocks
    // stand: after the ultimate-state block and after the limit-moment block.
    bool hold_reports = false;
    platform::HeldReport held_limit, held_deformation;
};

struct AnalysisState;

// The pages of the result report, kept where its lines are written: every line
// written to the result unit NDA is counted in KSU, and a line that would run
// past the page length begins a new page first (paging.cpp).
struct ReportPages final : platform::LineObserver {
    explicit ReportPages(AnalysisState& state)
        : s(&state), non_finite_seen(fields::non_finite_written()) {}
    void before_line(int unit) override;
    void before_held_line(int unit) override;
    // A new result report (an example, or the check of a data set) begins: no
    // line on its page yet, and only the numbers formatted from now on count.
    void new_report();
    // A load case begins: only the numbers formatted from now on count.
    void new_load_case();
    // The dialogue goes on after an example or a failure: numbers formatted and
    // never written count no more.
    void forget_unwritten();
    AnalysisState* s;
    bool header = false;  // SEITNR is writing the page header, which it counts itself
    // The field writer's count of numbers without a finite value, as it stood at
    // the last line written: a line after which it has grown holds such a number.
    unsigned long non_finite_seen;
    // Lines on the page in hand, the page-break record not counted: also those
    // written before the first header of an example.
    int lines_on_page = 0;

private:
    // A number without a finite value formatted since the last line: throws
    // NonFiniteResult.
    void check_finite();
};

// A line for the result unit holds a number without a finite value (Inf or NaN):
// it is not written, and the load case (or the reading) that wrote it is given up.
struct NonFiniteResult {
    const char* what() const { return "result value without a finite value"; }
};

struct AnalysisState {
    AnalysisState(std::istream& in, std::ostream& out) : console(in, out), units(console, 5) {
        units.set_line_observer(&pages);
    }
    // The units and the page keeper refer to this state: it stays where it is made.
    AnalysisState(const AnalysisState&) = delete;
    AnalysisState& operator=(const AnalysisState&) = delete;

    // Driver records.
    rec::EINAUS einaus;
    rec::TEXT text;
    rec::DIMS dims;
    rec::DIMX dimx;
    rec::STEU steu;
    rec::LAST last;
    rec::ENDE ende;
    rec::CONTRL contrl;

    // Material records.
    rec::EINH einh;
    rec::WERK werk;
    rec::SOBE sobe;
    rec::BEKO beko;
    rec::BEKL bekl;
    rec::DEHN dehn;
    rec::SICH sich;
    rec::UHFB uhfb;
    rec::FASR fasr;
    rec::KRZA krza;
    rec::TBEW tbew;
    // Set by the law fit when the law it samples has a pole or turns to tension
    // inside its strain range; the material reader then refuses the values that
    // shaped the law. Cleared by the material reader before the class routines.
    bool law_undefined = false;

    // Section analysis records.
    rec::VERF verf;
    rec::BRCH brch;
    rec::GREN gren;
    rec::IDEX idex;
    rec::RAND rand;
    rec::HILF hilf;
    rec::QUER quer;
    rec::TVID tvid;
    rec::BIEG bieg;

    // Window-layout records.
    rec::TEST test;
    rec::MDINIT mdinit;
    rec::WINSET winset;
    rec::TVPLOT tvplot;

    // Torsion records.
    rec::KOTO koto;
    rec::ALDI aldi;
    rec::TOST tost;
    rec::TOWE towe;
    rec::KOOR koor;
    rec::TEIL teil;
    rec::RAWE rawe;
    rec::MATR matr;
    int LTV = 0;  // torsion flag: 0 none stored, > 0 standard flange stored, < 0 reuse off
    bool cage_stiffness_set = false;  // TST of TBEW computed for the example in hand
    rec::HI_T hi_t;  // solution of the standard tapered top flange, valid while LTV > 0
    void (*torpot_seam)(AnalysisState&) =
        nullptr;  // replaces TORPOT in the by-parts routine (tests)
    void (*printed_plane_seam)(rec::VERF&) =
        nullptr;  // alters a plane before the check of its printed block (tests)

    // The calculation sequence of the current load case.
    LoadCaseRun load_case;
    // Reference point of the equilibrium of the load case in the input axes: the
    // iteration works on coordinates relative to it, and its protocol gives the
    // positions and moments of the turned system back about the input origin.
    float reference_y = 0.0f;
    float reference_z = 0.0f;
    // The compressed body of the load case's equilibrium as the iteration left
    // it, relative to the reference point (ry, rz), with its ordinates and the
    // neutral axis in the turned system relative to the turned point's
    // ordinate tz.
    // The torsion of that body works on these rather than on the values given
    // back in the input axes, which far from the origin are rounded there.
    struct NearBody {
        int ND = 0;  // corners; 0 while the load case has no such body
        float ry = 0.0f, rz = 0.0f;
        float tz = 0.0f;
        float DY = 0.0f;
        Arr1<float, 55> XD{"XD"};
        Arr1<float, 55> YD{"YD"};
        Arr1<float, 55> YBD{"YBD"};
    } near_body;

    // Platform.
    platform::Console console;
    platform::Units units;
    ReportPages pages{*this};
    std::shared_ptr<platform::Clock> clock = std::make_shared<platform::Clock>();
    std::shared_ptr<platform::ScreenMetrics> screen = std::make_shared<platform::ScreenMetrics>();
    // Result frame and plot windows: PNG images in the program, recorded in tests.
    std::shared_ptr<platform::WindowService> windows =
        platform::make_cairo_windows(console, screen);
    std::string workdir;  // current directory of the run

    // Optional trace of the rule states the equilibrium iteration visits; unset in a run.
    std::function<void(std::string_view)> equilibrium_trace;
};
