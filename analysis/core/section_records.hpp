// Shared records of the section analysis: the strain plane and its results, the
// plot indices, the iteration control words, the polygon moments and the
// state-I section values.
#pragma once

#include "platform/arrays.hpp"

namespace rec {

// The strain plane of the current state and its forces.
struct VERF {
    float RM = 0.0f;    // resulting acting moment
    float TM = 0.0f;    // resulting inner moment
    float TMX = 0.0f;   // inner moment component about the turned first axis
    float TMY = 0.0f;   // inner moment component about the turned second axis
    float RD = 0.0f;    // concrete strain at the compressed edge
    float RZ = 0.0f;    // steel strain at the outermost reinforcement
    float RBZ = 0.0f;   // strain at the far end of the contributing tension zone
    float RZM = 0.0f;   // strain at the tension edge in the final state
    float DB = 0.0f;    // force of the compressed concrete
    float Z = 0.0f;     // force of bars and tendons
    float ZB = 0.0f;    // force of the tension strip
    float ALFA = 0.0f;  // direction of the acting moment vector
    float BETA = 0.0f;  // neutral-axis angle
    float GAMA = 0.0f;  // direction of the inner moment vector in the turned system
    float AE = 0.0f;    // curvature
    float DY = 0.0f;    // turned ordinate of the neutral axis
    float DYZ = 0.0f;   // depth of the contributing tension zone beyond the neutral axis
    int LG = 0;         // force-iteration steps
    int LW = 0;         // neutral-axis angle steps
    int LR = 0;         // phase word, end code, later the modulus switch of the stiffnesses
};

// Results of the ultimate limit state.
struct BRCH {
    float BRUCHM = 0.0f;
    float BRMX = 0.0f;
    float BRMY = 0.0f;
    float RDU = 0.0f;
    float RZU = 0.0f;
    float RFU = 0.0f;
    float DBU = 0.0f;
    float ZU = 0.0f;
    float ZFU = 0.0f;
    float BETU = 0.0f;
    float GAMU = 0.0f;
    float DIFWU = 0.0f;
    int LGU = 0;
    int LWU = 0;
};

// Results of the limit-moment phase.
struct GREN {
    float GRENZM = 0.0f;
    float GRMX = 0.0f;
    float GRMY = 0.0f;
    float GRD = 0.0f;
    float GRZ = 0.0f;
    float GBZ = 0.0f;
    float GDB = 0.0f;
    float GZ = 0.0f;
    float GZB = 0.0f;
    float BETG = 0.0f;
    float GAMG = 0.0f;
    float DIFG = 0.0f;
    int LWV = 0;
    int LGV = 0;
};

// Indices and depths for the strain diagram of the result plot.
struct IDEX {
    int IMAXDX = 0;
    int IMAXDY = 0;
    int IMINDY = 0;
    int IMAXFY = 0;
    int IMAXVY = 0;
    int KKVF = 0;
    int NZUG = 0;
    int NDRK = 0;
    float R = 0.0f;   // depth of the compressed zone
    float DD = 0.0f;  // compressed edge to outermost reinforcement
};

// Words exchanged by the equilibrium iteration and its limit-strain controller.
struct RAND {
    int LZG = 0;
    int LD = 0;
    int LIT = 0;
    int IFAKGR = 0;
    float FKORGR = 0.0f;
    float RDZ = 0.0f;
    float RDD = 0.0f;
    int NTM = 0;
    float DIF = 0.0f;
    float DAFGRM = 0.0f;
};

// Working state of the limit-strain controller between its calls; kept for the
// whole run and never cleared (every start of a search sets what it needs).
struct HILF {
    int IFAKGR = 0;       // limit of KORF + the step exponent
    int KORF = 0;         // 1 once the step factor was reduced in this search
    int LRR = 0;          // 1 once the moved limit came within one first step of zero
    int IRZA = 0;         // 1 while the steel limit stands on the yield strain
    int LRT = 0;          // 1 after a steel step was taken back with refinement
    float FAKTOR = 0.0f;  // ratio of the step law
    float FKV = 0.0f;     // step factor saved at the last reversal
    float RV = 0.0f;      // signed first-level step
    float RZALT = 0.0f;   // stepped steel limit held back at the yield strain
    float RZDEL = 0.0f;   // last step of the yield-stop phase
    float EPSZKV = 0.0f;  // steel base step saved at the start of the steel phase
    float RDZR = 0.0f;    // steel limit before the last take-back
    float EPSZKF = 0.0f;  // steel base step saved at the start of the yield-stop phase
};

// Area moments of the last polygon integrated: each member is the integral of
// the monomial its name spells (X2Y3 = integral of x^2 y^3 dA).
struct QUER {
    float F = 0.0f;
    float X1 = 0.0f;
    float Y1 = 0.0f;
    float Y2 = 0.0f;
    float Y3 = 0.0f;
    float Y4 = 0.0f;
    float Y5 = 0.0f;
    float X1Y1 = 0.0f;
    float X1Y2 = 0.0f;
    float X1Y3 = 0.0f;
    float X1Y4 = 0.0f;
    float X2 = 0.0f;
    float X2Y1 = 0.0f;
    float X3 = 0.0f;
    float X4 = 0.0f;
    float X5 = 0.0f;
    float X2Y2 = 0.0f;
    float X2Y3 = 0.0f;
    float X3Y1 = 0.0f;
    float X3Y2 = 0.0f;
    float X4Y1 = 0.0f;
    float Y6 = 0.0f;
    float X1Y5 = 0.0f;
    float X2Y4 = 0.0f;
    float X3Y3 = 0.0f;
    float X4Y2 = 0.0f;
    float X5Y1 = 0.0f;
    float X6 = 0.0f;

    // The 28 moments as one list, 1-based, in storage order.
    static constexpr int kReals = 28;
    float& real(int i) {
        float* const r[kReals] = {&F,    &X1,   &Y1,   &Y2,   &Y3,   &Y4,   &Y5,
                                  &X1Y1, &X1Y2, &X1Y3, &X1Y4, &X2,   &X2Y1, &X3,
                                  &X4,   &X5,   &X2Y2, &X2Y3, &X3Y1, &X3Y2, &X4Y1,
                                  &Y6,   &X1Y5, &X2Y4, &X3Y3, &X4Y2, &X5Y1, &X6};
        if (i < 1 || i > kReals) platform::throw_bad_index("QUER", i, kReals);
        return *r[i - 1];
    }
};

// Gross section values in state I.
struct TVID {
    float XSB = 0.0f;   // centroid, first coordinate
    float YSB = 0.0f;   // centroid, second coordinate
    float TXB = 0.0f;   // second moment about the centroidal axis parallel to the first axis
    float TYB = 0.0f;   // second moment about the centroidal axis parallel to the second axis
    float TXYB = 0.0f;  // product moment about the centroid
    float PHIB = 0.0f;  // principal-axis angle
    float TXBH = 0.0f;  // principal value about the axis within 45 degrees of the first axis
    float TYBH = 0.0f;  // the other principal value
    float FNS = 0.0f;   // modular ratio of the bars minus 1
    float AS = 0.0f;    // bar area
    float SXS = 0.0f;   // bar area times second coordinate
    float SYS = 0.0f;   // bar area times first coordinate
    float FNZ = 0.0f;   // modular ratio of the tendons minus 1
    float AZ = 0.0f;    // tendon area
    float SXZ = 0.0f;   // tendon area times second coordinate
    float SYZ = 0.0f;   // tendon area times first coordinate
};

// Ideal section values of state I; the same words later hold the stiffnesses of
// the strain state, reached through the accessors named after them.
struct BIEG {
    float AID = 0.0f;    // ideal area
    float SXID = 0.0f;   // ideal first moment about the first axis
    float SYID = 0.0f;   // ideal first moment about the second axis
    float YSID = 0.0f;   // ideal centroid, second coordinate
    float XSID = 0.0f;   // ideal centroid, first coordinate
    float TXID = 0.0f;   // ideal second moment about the centroidal axis parallel to the first
    float TYID = 0.0f;   // the same parallel to the second axis
    float TXYID = 0.0f;  // ideal product moment
    float PHI = 0.0f;    // principal-axis angle
    float TXSH = 0.0f;   // principal value about the axis within 45 degrees of the first axis
    float TYSH = 0.0f;   // the other principal value
    float TXS = 0.0f;    // bars: sum of area times squared second-coordinate distance
    float TYS = 0.0f;    // bars: the same in the first coordinate
    float TXYS = 0.0f;   // bars: product sum
    float TXZ = 0.0f;    // tendons: sum of area times squared second-coordinate distance
    float TYZ = 0.0f;    // tendons: the same in the first coordinate
    float TXYZ = 0.0f;   // tendons: product sum

    // Names of the words while they hold the stiffnesses of a strain state.
    float& EFL() { return AID; }
    float& ESX() { return SXID; }
    float& ESY() { return SYID; }
    float& YS() { return YSID; }
    float& XS() { return XSID; }
    float& EIX() { return TXID; }
    float& EIY() { return TYID; }
    float& EIXY() { return TXYID; }
    float& EIXSH() { return TXSH; }
    float& EIYSH() { return TYSH; }
    float& SINTB() { return TXS; }
    float& SINTE() { return TYS; }
    float& SINTV() { return TXYS; }
    float& EIXST() { return TXZ; }
    float& EIYST() { return TYZ; }
    float& T() { return TXYZ; }
    const float& EFL() const { return AID; }
    const float& ESX() const { return SXID; }
    const float& ESY() const { return SYID; }
    const float& YS() const { return YSID; }
    const float& XS() const { return XSID; }
    const float& EIX() const { return TXID; }
    const float& EIY() const { return TYID; }
    const float& EIXY() const { return TXYID; }
    const float& EIXSH() const { return TXSH; }
    const float& EIYSH() const { return TYSH; }
    const float& SINTB() const { return TXS; }
    const float& SINTE() const { return TYS; }
    const float& SINTV() const { return TXYS; }
    const float& EIXST() const { return TXZ; }
    const float& EIYST() const { return TYZ; }
    const float& T() const { return TXYZ; }
};

}  // namespace rec
