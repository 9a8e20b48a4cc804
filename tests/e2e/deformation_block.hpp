// The deformation-state block of a result file, read back by the tests: the
// values of the first block in a text (a whole result file or one load case).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace {

struct Printed {
    double RM = 0, M = 0, N = 0, RD = 0, RZ = 0, BETA = 0;
    double Fc = 0, Fs = 0;    // concrete and steel forces of the plane
    double EI1 = 0, EI2 = 0;  // principal stiffnesses with secant moduli
};

// The number after `label` in `text` from `from` on; NaN, and a test failure,
// where there is none.
inline double block_value(const std::string& text, std::size_t from, const std::string& label) {
    const std::size_t p = from == std::string::npos ? from : text.find(label, from);
    if (p == std::string::npos) {
        ADD_FAILURE() << "no " << label;
        return std::nan("");
    }
    try {
        return std::stod(text.substr(p + label.size(), 20));
    } catch (const std::invalid_argument&) {
        ADD_FAILURE() << "no number after " << label;
        return std::nan("");
    }
}

inline Printed printed(const std::string& text) {
    Printed p;
    const std::size_t at = text.find("ERGEBNISSE FÜR VERFORMUNGSZUSTAND");
    if (at == std::string::npos) {
        ADD_FAILURE() << "no deformation state";
        return p;
    }
    p.RM = block_value(text, at, "M_Ed,res =");
    p.M = block_value(text, at, "M_EqS =");
    p.N = block_value(text, at, " N =");
    p.RD = block_value(text, at, "eps_c2=");
    p.RZ = block_value(text, at, "eps_s1=");
    p.Fc = block_value(text, at, "Fc=");
    p.Fs = block_value(text, at, "Fs=");
    p.BETA = block_value(text, text.find("Winkel nach", at), "BETA =");
    const std::size_t secant = text.find("BERECHNUNG MIT SEKANTENMODUL", at);
    const std::size_t principal =
        secant == std::string::npos ? secant : text.find("HAUPTBIEGESTEIFIGKEITEN", secant);
    p.EI1 = block_value(text, principal, "EIy =");
    p.EI2 = block_value(text, principal, "EIz =");
    return p;
}

}  // namespace
