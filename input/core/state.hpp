// The input program's state: one instance of each shared record it uses, the
// units, the console, the clock, the screen metrics, the working directory and
// the window service.
#pragma once

#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "analysis/core/driver_records.hpp"
#include "analysis/core/material_records.hpp"
#include "analysis/core/torsion_records.hpp"
#include "analysis/core/window_records.hpp"
#include "input/core/geometry_records.hpp"
#include "platform/files.hpp"
#include "platform/screen.hpp"
#include "platform/units.hpp"
#include "platform/windows.hpp"

struct InputState {
    InputState(std::istream& in, std::ostream& out) : console(in, out), units(console, 5) {
        // The input program's unit numbers and array limits: the result unit is
        // the text window like the console, and the arrays hold 24 corners (one
        // slot for the closing corner), 30 bars and 50 tendons.
        einaus.NDA = 5;
        einaus.NDE = 1;
        einaus.NTB = 9;
        einaus.KRW = 5;
        dims.NBD = 25;
        dims.NDD = 25;
        dims.NFD = 30;
        dims.NVD = 50;
        dims.ND = 0;
    }

    // Driver records.
    rec::EINAUS einaus;
    rec::DIMS dims;
    rec::STEU steu;
    rec::ENDE ende;
    rec::CONTRL contrl;

    // Material records.
    rec::EINH einh;
    rec::WERK werk;
    rec::SOBE sobe;
    rec::DEHN dehn;
    rec::SICH sich;
    rec::UHFB uhfb;
    rec::FASR fasr;
    rec::KRZA krza;
    rec::TBEW tbew;

    // Window-layout records.
    rec::TEST test;
    rec::MDINIT mdinit;
    rec::WINSET winset;
    rec::TVPLOT tvplot;

    // Work area (the cage polygon of the preview).
    rec::ALDI aldi;

    // Section dimensions of the outline, for the reinforcement generators.
    rec::GEOM geom;

    // Bars and tendons the data set had when it was read, with their steel
    // groups; NF and NV follow the editors. 0 for a new data set.
    int bars_read = 0;
    int tendons_read = 0;

    // A data set held back instead of being written: its records did not fit
    // their fields (Unfit), the analysis program's reading refused it (Refused),
    // or its file could not be made under its name (Unwritten). The lines are
    // those the file would hold. The main routine sets the check and takes the
    // data set back to its correction or to another name, so nothing typed is lost.
    enum class Held { None, Unfit, Refused, Unwritten };
    Held held = Held::None;
    std::vector<std::string> held_lines;
    std::function<bool(InputState&, const std::vector<std::string>&)> data_file_check;

    // Platform.
    platform::Console console;
    platform::Units units;
    std::shared_ptr<platform::Clock> clock = std::make_shared<platform::Clock>();
    std::shared_ptr<platform::ScreenMetrics> screen = std::make_shared<platform::ScreenMetrics>();
    std::string workdir;  // current directory of the run
    // Result frame and plot windows: PNG images in the program, recorded in tests.
    std::shared_ptr<platform::WindowService> windows =
        platform::make_cairo_windows(console, screen);
};
