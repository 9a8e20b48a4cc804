// Shared records of the analysis run owned by the driver: units and paging,
// page-header texts, array limits, law-curve limits, control numbers, load case,
// further iteration limits and the result-frame control.
#pragma once

#include "platform/arrays.hpp"
#include "platform/text.hpp"

namespace rec {

// Units and paging state.
struct EINAUS {
    int NDA = 0;    // result unit; negative: calculation of the example abandoned
    int NDE = 1;    // data-file unit
    int NTB = 9;    // unit of a data file being written
    int KRW = 5;    // console unit; negative: a data or input error was met
    int NRS = 0;    // page counter
    int KSU = 0;    // lines used on the current page
    int KSGR = 66;  // lines per page
    int NROW = 0;
    int LINES = 0;
};

// Page-header texts.
struct TEXT {
    Text<56> PNAM{"G Z T  und Verformungszustand , Querschnittswerte 231227"};
    Text<75> PROJ;
    Text<10> KDATUM;
    Text<8> KZEIT;
    Text<56> ZK1{"Querschnittsberechnung Stahlbeton und Spannbeton"};
    Text<56> ZK2{"Ergebnisprotokoll"};
    // Banner line of every page header; 56 characters like the other header lines.
    Text<56> VERS{"Programmversion 1.0"};
};

// Array limits and current counts of the section.
struct DIMS {
    int NBD = 50;  // outline arrays, corners plus the closing corner
    int NDD = 55;  // work polygons
    int NFD = 50;  // bar arrays
    int NVD = 50;  // tendon arrays
    int NB = 0;
    int ND = 0;
    int NF = 0;
    int NV = 0;
};

// Limits of the law curves and of the curve fit.
struct DIMX {
    int KU = 15;
    int NXDIM = 0;
    int IODIM = 5;
    int IZDIM = 0;
    int MMDIM = 10;
    int MSDIM = 0;
    int MPDIM = 0;
    int NWDIM = 250;
};

// Control numbers and tolerances: eleven reals, then eight integers.
struct STEU {
    float PI = 3.1415927f;
    float STKR = 0.0f;
    float FKMZ = 0.0f;
    float DIFZ = 0.0f;
    float FAKZ = 0.0f;
    float DIFW = 0.0f;
    float FAKW = 0.0f;
    float QDZ = 0.0f;
    float STW = 0.0f;
    float FG0 = 0.0f;
    float GBET = 0.0f;
    int YJTV = 0;
    int LU = 0;
    int LI = 0;
    int LM = 0;
    int LTO = 0;
    int KPNR = 3;
    int LTAB = 0;
    int LWGS = 0;

    // The input program's names for shared words: the concrete factors in the
    // words of the scale factors, the beam shape chosen in its dialogues in the
    // word of LU, and the old-standard flag of its load editors in the word of LTO.
    float& ALFA() { return FAKZ; }
    float& ALFM() { return FAKW; }
    int& NEUNH() { return LU; }
    int& LZ() { return LTO; }
    int& LZA() { return LTO; }

    // The eleven reals as one list, 1-based, in storage order.
    static constexpr int kReals = 11;
    float& real(int i) {
        float* const r[kReals] = {&PI,   &STKR, &FKMZ, &DIFZ, &FAKZ, &DIFW,
                                  &FAKW, &QDZ,  &STW,  &FG0,  &GBET};
        if (i < 1 || i > kReals) platform::throw_bad_index("STEU", i, kReals);
        return *r[i - 1];
    }
};

// The current load case.
struct LAST {
    int NEX = 0;
    float AMX = 0.0f;
    float AMY = 0.0f;
    float ANK = 0.0f;
    float XNK = 0.0f;
    float YNK = 0.0f;
    float RMX = 0.0f;
    float RMY = 0.0f;
    float XGS = 0.0f;
    float YGS = 0.0f;
    float GAMVU = 0.0f;
    float GAMVV = 0.0f;
};

// Further values of the iteration-limit record.
struct ENDE {
    int IMIT = 0;
    int LEX = 0;
    float UMAX = 0.0f;
    float TOMV = 0.0f;
    float DIF2 = 0.0f;
    float TETMAX = 0.0f;
    int KRIT = 0;
    float ZLKR0 = 0.0f;
    float ZLKRI = 0.0f;
    float ZZ = 0.0f;

    // The input program's name for the sibling program's largest twist.
    float& TMAX() { return TETMAX; }
};

// Control variable of the open result frame: non-zero while it is open.
struct CONTRL {
    int CTRL_MDI = 0;
};

}  // namespace rec
