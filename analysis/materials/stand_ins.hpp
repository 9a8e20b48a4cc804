// Temporary stand-ins for routines that later work builds: each has its final
// name and arguments and does only what the reading of a data file and the
// example dialogue need (readers consume their lines, class routines leave a
// usable modulus). Each is deleted when the real routine lands.
#pragma once

#include "analysis/driver/state.hpp"
#include "analysis/materials/bars.hpp"
#include "analysis/materials/input_echo.hpp"
#include "analysis/materials/steel_groups.hpp"
#include "analysis/materials/tendons.hpp"
#include "platform/arrays.hpp"
#include "platform/text.hpp"

// ---------------------------------------------------------------- concrete classes

// Special concrete under the old standard or DIN 1045-1 / EN 1992-1-1.
void BEKO_S(AnalysisState& s, float BN, float& GAMCS, float& EC, float& A0, float AE, float PHI,
            float AR, float AD, float AER, Span2<float> FLA, Span2<float> X1, Span2<float> Y1,
            Span2<float> PHIM, Span2<float> D1, Span2<float> D2, Span1<float> F, Span1<float> P,
            Span1<int> ICOL, Span1<int> IROW, Span2<float> DUMY, Span1<char> KZW, Span1<int> NZW,
            Span1<float> XZW, Span1<float> EMT, Span1<float> EMS, int KDIN, int KSTW,
            Span2<float> XZZ, Span2<float> YZZ, Span1<int> NXV, int& DINPLO, int& IZ);

// Special ultra-high-performance concrete.
void BEKO_U(AnalysisState& s, float& EC, float PHI, float& GCS, Span2<float> XZZ, Span2<float> YZZ,
            Span1<int> NXV, int& DINPLO, int& IZ);

// Ultra-high-performance class of the guideline.
void UHFB(AnalysisState& s, float& EC, float PHI, float& GAMC);

// Law curves of polynomial laws for the stress-strain plot.
void POLYNOM(AnalysisState& s, Span2<float> XZZ, Span2<float> YZZ, Span1<int> NXV, int& IZ);

// ---------------------------------------------------------------- standard sequences

// New standards: concrete report, bars, tendons and their steel.
void D1045N(AnalysisState& s, int NH, Span1<int> NZ, float BN, float ALFA, float ALFM, float GCS,
            int KEC, float EC, float ALFI, float ALFE, float PHIEFF, Span1<float> XF,
            Span1<float> YF, Span1<float> FE, Span1<float> DE, Span1<float> XFA, Span1<float> YFA,
            Span1<float> XFE, Span1<float> YFE, Span1<float> XV, Span1<float> YV, Span1<float> FV,
            Span1<float> ZV, Span1<float> XVM, Span1<float> YVM, float& FCSR, Span1<float> EF,
            Span1<float> BETF, Span1<float> BFU, Span1<float> EV, Span2<float> BETV,
            Span1<float> BVU, int KDIN, int KPHI);

// Concrete values and report of the new standards.
void BETON(AnalysisState& s, float BN, float ALFA, float ALFM, float GCS, int KEC, float EC,
           float ALFI, float ALFE, float PHIEFF, int KDIN);

// Steel-fibre values of the ultra-high-performance guideline.
void FASERN(AnalysisState& s);

// Old standard: concrete report, bars, tendons and their steel.
void D1045A(AnalysisState& s, int NH, Span1<int> NZ, float BN, float FBP, float FEM,
            Span1<float> XF, Span1<float> YF, Span1<float> FE, Span1<float> DE, Span1<float> XFA,
            Span1<float> YFA, Span1<float> XFE, Span1<float> YFE, Span1<float> XV, Span1<float> YV,
            Span1<float> FV, Span1<float> ZV, Span1<float> XVM, Span1<float> YVM, Span1<float> EF,
            Span1<float> BETF, Span1<float> BFU, Span1<float> EV, Span2<float> BETV,
            Span1<float> BVU);

// ---------------------------------------------------------------- calculation and plots

// Outline classification for torsion.
void PRUEF1(AnalysisState& s, int& LTOP, int& KOPFST, Span1<float> YB, Span1<float> ZB,
            Span1<float> Y1, Span1<float> Z1);

// Calculation sequence and result report of one load case.
void LAUF(AnalysisState& s, Span1<float> XB, Span1<float> YB, Span1<float> XF, Span1<float> YF,
          Span1<float> FE, Span1<float> XV, Span1<float> YV, Span1<float> FV, Span1<float> ZV,
          Span1<float> XD, Span1<float> YD, Span1<float> XBZ, Span1<float> YBZ, Span1<float> XDZ,
          Span1<float> YDZ, Span1<float> XFZ, Span1<float> YFZ, Span1<float> XVZ, Span1<float> YVZ,
          Span1<float> EF, Span1<float> BETF, Span1<float> BFU, Span2<float> EMF, Span1<float> SIGE,
          Span1<float> EV, Span2<float> BETV, Span1<float> BVU, Span2<float> EMV, Span1<float> SIGV,
          int KERL, int DVK);

// Console summary of a load case.
void WR_KRW(AnalysisState& s, int KERL);

// Section plot and result plot.
void BITVTO(AnalysisState& s, int NH, int NB, int ND, int NF, int NV, int NTOB, int NSMP, int NFAS,
            Span1<float> XB, Span1<float> YB, Span1<float> XF, Span1<float> YF, Span1<float> XV,
            Span1<float> YV, Span1<float> XBM, Span1<float> YBM, Span1<float> XFM, Span1<float> YFM,
            Span1<float> XBZ, Span1<float> YBZ, Span2<double> XDATA, Span2<double> YDATA, int LDIM,
            int IPLD, int NRP);

// Stress-strain diagram.
void BILD2F(AnalysisState& s, int WINTIT, int NTX, Span2<double> XDATA, Span2<double> YDATA,
            Span2<float> XZ, Span2<float> YZ, const Text<32>& LEGBKL, int IA, int IE, int NDIM,
            int LDIM, Span1<int> NXV, int IPLD, int NOU);

// Explanation window of the control numbers.
void VZ_ERL(AnalysisState& s, int KPNR);

// The result frame "Darstellung der Berechnungsergebnisse" that holds the plots.
void open_result_frame(AnalysisState& s);
void close_result_frame(AnalysisState& s);
