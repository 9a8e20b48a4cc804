// Material state records of the current example: force unit, working concrete
// laws, special-concrete input, concrete line, strength class, strains, safety
// factors, fibre values, fibre input, creep input and torsion reinforcement.
#pragma once

#include "platform/arrays.hpp"
#include "platform/text.hpp"

namespace rec {

namespace detail {
// Member `i` (1-based) of a list of float members, for records addressed as one array.
template <int N>
float& pick(const char* name, int i, float* const (&r)[N]) {
    if (i < 1 || i > N) platform::throw_bad_index(name, i, N);
    return *r[i - 1];
}
}  // namespace detail

// Force unit.
struct EINH {
    int KEH = 0;        // 0 Mp, 1 MN, 2 kN
    float FKR = 1.0f;   // one Mp in the chosen unit
    Text<2> NDK{"Mp"};  // unit text
};

// Working concrete laws: normalised by the class routines, scaled to stresses later.
struct WERK {
    Arr1<float, 4> A{"A"};  // ultimate-state law, plain strain
    float BETR = 0.0f;      // its strength, force/m^2, negative
    Arr1<float, 4> B{"B"};  // deformation-state law
    float BETP = 0.0f;      // its strength
    float EB = 0.0f;        // modulus, force/m^2
    float GB = 0.0f;        // shear modulus
};

// Special-concrete input (16 reals).
struct SOBE {
    float FCK = 0.0f;
    float FCM = 0.0f;
    float ECM = 0.0f;
    float HOZ = 0.0f;
    float VA = 0.0f;
    float VB = 0.0f;
    float VC = 0.0f;
    float VS = 0.0f;
    Arr1<float, 4> AA{"AA"};  // per-mille ultimate-state polynomial
    Arr1<float, 4> BB{"BB"};  // per-mille deformation-state polynomial

    float& real(int i) {
        if (i >= 9 && i <= 12) return AA(i - 8);
        if (i >= 13 && i <= 16) return BB(i - 12);
        float* const r[8] = {&FCK, &FCM, &ECM, &HOZ, &VA, &VB, &VC, &VS};
        if (i < 1 || i > 16) platform::throw_bad_index("SOBE", i, 16);
        return *r[i - 1];
    }
};

// Concrete line of record Nr.4 and derived factors (13 reals).
struct BEKO {
    float BN = 0.0f;
    float ALFAD = 0.0f;
    float ALFAE = 0.0f;
    float EC = 0.0f;
    float FFCM = 0.0f;
    float GAMACS = 0.0f;
    Arr1<float, 7> EPSSOB{"EPSSOB"};

    float& real(int i) {
        if (i >= 7 && i <= 13) return EPSSOB(i - 6);
        float* const r[6] = {&BN, &ALFAD, &ALFAE, &EC, &FFCM, &GAMACS};
        if (i < 1 || i > 13) platform::throw_bad_index("BEKO", i, 13);
        return *r[i - 1];
    }
};

// Decoded strength class.
struct BEKL {
    int IKLS = 0;
    int IBW = 0;
    int IBW1 = 0;
    int IBW2 = 0;
};

// Limit strains, strain steps and yield strains (13 reals).
struct DEHN {
    float ES2U = 0.0f;
    float EC2 = 0.0f;
    float EC2U = 0.0f;
    float ES1U = 0.0f;
    float EC1 = 0.0f;
    float EC1U = 0.0f;
    float ECT = 0.0f;
    float EPSZK = 0.0f;
    float EPSDK = 0.0f;
    float EPSFSU = 0.0f;
    float EPSFSV = 0.0f;
    float EPSFVU = 0.0f;
    float EPSFVV = 0.0f;

    float& real(int i) {
        float* const r[13] = {&ES2U,  &EC2,   &EC2U,   &ES1U,   &EC1,    &EC1U,  &ECT,
                              &EPSZK, &EPSDK, &EPSFSU, &EPSFSV, &EPSFVU, &EPSFVV};
        return detail::pick("DEHN", i, r);
    }
};

// Safety factors: partial factors, or the factors of the uniform-factor concept.
struct SICH {
    float SFBU = 0.0f;
    float SFBV = 0.0f;
    float SFSU = 0.0f;
    float SFSV = 0.0f;
    float SFVU = 0.0f;
    float SFVV = 0.0f;
    float ERED = 0.0f;
    float SFR = 1.0f;
    float SFRS = 0.0f;

    float& real(int i) {
        float* const r[9] = {&SFBU, &SFBV, &SFSU, &SFSV, &SFVU, &SFVV, &ERED, &SFR, &SFRS};
        return detail::pick("SICH", i, r);
    }
};

// Fibre design values of the ultra-high-performance guideline (6 reals).
struct UHFB {
    float FCMN = 0.0f;
    float F_CFTD = 0.0f;
    float WU = 0.0f;
    float ALFV = 0.0f;
    float ALFT = 0.0f;
    float ETAF = 0.0f;

    float& real(int i) {
        float* const r[6] = {&FCMN, &F_CFTD, &WU, &ALFV, &ALFT, &ETAF};
        return detail::pick("UHFB", i, r);
    }
};

// Fibre input of record Nr.4.2.
struct FASR {
    float FLK = 0.0f;
    float ALFACF = 0.0f;
    float GAMACF = 0.0f;
    float FKAP = 0.0f;
    float BETA = 0.0f;
};

// Creep input of record Nr.4.3.
struct KRZA {
    float RH = 0.0f;
    float TEND = 0.0f;
    Arr1<float, 5> TC{"TC"};
    Arr1<float, 5> DTC{"DTC"};
    int K1 = 0;
    int K2 = 0;
    Text<1> ZK;
};

// Torsion reinforcement: NTOB, then 17 reals.
struct TBEW {
    int NTOB = 0;
    float TST = 0.0f;
    Arr1<float, 3> DB{"DB"};
    Arr1<float, 3> SW{"SW"};
    Arr1<float, 3> DL{"DL"};
    Arr1<float, 3> SL{"SL"};
    float CB = 0.0f;
    float ES = 0.0f;
    float FYD = 0.0f;
    float FCD = 0.0f;

    // The input program's names: cover, modulus and yield strength as entered.
    float& CNOM() { return CB; }
    float& EMB() { return ES; }
    float& FYK() { return FYD; }

    // The 17 reals after NTOB, 1-based.
    float& real(int i) {
        if (i == 1) return TST;
        if (i >= 2 && i <= 4) return DB(i - 1);
        if (i >= 5 && i <= 7) return SW(i - 4);
        if (i >= 8 && i <= 10) return DL(i - 7);
        if (i >= 11 && i <= 13) return SL(i - 10);
        float* const r[4] = {&CB, &ES, &FYD, &FCD};
        if (i < 14 || i > 17) platform::throw_bad_index("TBEW", i, 17);
        return *r[i - 14];
    }
};

}  // namespace rec
