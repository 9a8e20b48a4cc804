// The analysis program's state: one instance of each shared record, the units,
// the console, the clock, the screen metrics and the window service.
#pragma once

#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "analysis/core/driver_records.hpp"
#include "analysis/core/material_records.hpp"
#include "analysis/core/section_records.hpp"
#include "analysis/core/torsion_records.hpp"
#include "analysis/core/window_records.hpp"
#include "platform/files.hpp"
#include "platform/screen.hpp"
#include "platform/units.hpp"
#include "platform/windows.hpp"

// What the calculation sequence of the current load case handed on to the
// summary: whether the equilibrium iteration ran, and the LU it was given.
struct LoadCaseRun {
    bool iterated = false;
    int LU_GLGEW = 0;
};

struct AnalysisState {
    AnalysisState(std::istream& in, std::ostream& out) : console(in, out), units(console, 5) {}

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

    // The calculation sequence of the current load case.
    LoadCaseRun load_case;
    // Reference point of the equilibrium of the load case in the input axes: the
    // iteration works on coordinates relative to it, and its protocol gives the
    // positions and moments of the turned system back about the input origin.
    float reference_y = 0.0f;
    float reference_z = 0.0f;

    // Platform.
    platform::Console console;
    platform::Units units;
    std::shared_ptr<platform::Clock> clock = std::make_shared<platform::Clock>();
    std::shared_ptr<platform::ScreenMetrics> screen = std::make_shared<platform::ScreenMetrics>();
    // Result frame and plot windows: PNG images in the program, recorded in tests.
    std::shared_ptr<platform::WindowService> windows =
        platform::make_cairo_windows(console, screen);
    std::string workdir;  // current directory of the run

    // Optional trace of the rule states the equilibrium iteration visits; unset in a run.
    std::function<void(std::string_view)> equilibrium_trace;
};
