// Data files of a section and one load case written by the tests, with the
// section moved by an offset, and the numbers read back from the result file.
#pragma once

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "dialogue_harness.hpp"

namespace {

struct Corner {
    double y, z;
};
struct Bar {
    double y, z, d;  // d: diameter in mm
};
struct Tendon {
    double y, z, A, P;  // A in cm^2, P prestressing force
};

// A data file: outline, bars, tendons, one material set per kind; force unit
// MN (KEH 1) with the concrete C30/37 of the new standard, or kN (KEH 2).
struct SectionFile {
    const char* name;
    std::vector<Corner> outline;
    std::vector<Bar> bars;
    std::vector<Tendon> tendons;
    int KEH = 1;
    const char* material = "     3037. 1";
    const char* steel = "   200000.      500.      500.";
    const char* tendon_steel = "    1.95E8     1.5E6";
};

inline std::string f10(double v, int decimals = 4) {
    char b[32];
    std::snprintf(b, sizeof b, "%10.*f", decimals, v);
    return b;
}

// The data file of one load case (My, Mz, N at the centroid), with the section
// moved by (dy, dz), torsion switched on, the given iteration limits (empty:
// none, the defaults).
inline std::vector<std::string> data_file(const SectionFile& s, double dy, double dz, double My,
                                          double Mz, double N, const std::string& limits = "",
                                          int decimals = 4) {
    std::vector<std::string> l;
    l.push_back(std::string("Lage ") + s.name);
    char head[120];
    std::snprintf(head, sizeof head, "%10d%10d%10d         0    0%5d         0    0    0",
                  static_cast<int>(s.outline.size()), static_cast<int>(s.bars.size()),
                  static_cast<int>(s.tendons.size()), s.KEH);
    l.push_back(head);
    std::string line;
    for (std::size_t i = 0; i < s.outline.size(); ++i) {
        line += f10(s.outline[i].y + dy, decimals) + f10(s.outline[i].z + dz, decimals);
        if (i % 4 == 3 || i + 1 == s.outline.size()) {
            l.push_back(line);
            line.clear();
        }
    }
    l.push_back(s.material);
    l.push_back("");
    l.push_back("");
    for (std::size_t i = 0; i < s.bars.size(); ++i) {
        line +=
            f10(s.bars[i].y + dy, decimals) + f10(s.bars[i].z + dz, decimals) + f10(s.bars[i].d, 1);
        if (i % 2 == 1 || i + 1 == s.bars.size()) {
            l.push_back(line);
            line.clear();
        }
    }
    l.push_back("");
    l.push_back(s.steel);
    // The prestressing force to four decimals: in MN one decimal would hand the
    // program a force up to 0.05 MN off the one the models prestrain with.
    for (std::size_t i = 0; i < s.tendons.size(); ++i) {
        line += f10(s.tendons[i].y + dy) + f10(s.tendons[i].z + dz) + f10(s.tendons[i].A, 2) +
                f10(s.tendons[i].P, 4);
        if (i % 2 == 1 || i + 1 == s.tendons.size()) {
            l.push_back(line);
            line.clear();
        }
    }
    l.push_back("");
    if (!s.tendons.empty()) {
        l.push_back(s.tendon_steel);
        l.push_back("");
    }
    // The blank line before the load case is the iteration-limit line.
    if (!limits.empty()) l.back() = limits;
    l.push_back("         0         0         0         1");
    l.push_back(f10(My, 5) + f10(Mz, 5) + f10(N, 5) + "        0.        0.         0        0.");
    return l;
}

// A moment and a normal force of one load case, at the centroid.
struct Load {
    double My, Mz, N;
};

inline std::string f10_6(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%10.6f", v);
    return b;
}

// The load as a data file holds it: each value to six decimals.
inline Load as_written(const Load& x) {
    return {std::stod(f10_6(x.My)), std::stod(f10_6(x.Mz)), std::stod(f10_6(x.N))};
}

// The data file of a section with one load case per load (full sequence,
// without torsion) and the given iteration limits (empty: the defaults).
inline std::vector<std::string> file_with_loads(const SectionFile& s,
                                                const std::vector<Load>& loads,
                                                const std::string& limits = "") {
    std::vector<std::string> l = data_file(s, 0, 0, 0.01, 0.0, 0.0, limits);
    l.resize(l.size() - 2);
    for (const Load& x : loads) {
        l.push_back("         0         0         0         0");
        l.push_back(f10_6(x.My) + f10_6(x.Mz) + f10_6(x.N) + "        0.        0.         0");
    }
    return l;
}

// All numbers that follow a label in a text, in order.
inline std::vector<double> all_after(const std::string& text, const std::string& label) {
    std::vector<double> v;
    for (std::size_t p = text.find(label); p != std::string::npos;
         p = text.find(label, p + label.size())) {
        try {
            v.push_back(std::stod(text.substr(p + label.size(), 20)));
        } catch (const std::invalid_argument&) {
            // a label followed by text, not by a number
        }
    }
    return v;
}
// The number after a label within the block that starts at a heading.
inline double in_block(const std::string& text, const std::string& heading,
                       const std::string& label) {
    const std::size_t at = text.find(heading);
    if (at == std::string::npos) return std::nan("");
    const std::size_t p = text.find(label, at);
    if (p == std::string::npos) return std::nan("");
    try {
        return std::stod(text.substr(p + label.size(), 20));
    } catch (const std::invalid_argument&) {
        ADD_FAILURE() << "no number after " << label;
        return std::nan("");
    }
}

const std::string kUltimate = "GRENZZUSTAND DER TRAGFÄHIGKEIT MIT PARABEL";
const std::string kLimit = "GRENZZUSTAND DER TRAGFÄHIGKEIT MIT HYPERBEL";
const std::string kDeformation = "ERGEBNISSE FÜR VERFORMUNGSZUSTAND";
const std::string kTangent = "BERECHNUNG MIT TANGENTENMODUL";
const std::string kGross = "QUERSCHNITTSWERTE DES BETONS";
const std::string kGrossCentroidal = "BEZOGEN AUF SCHWERPUNKT UND RICHTUNG";
const std::string kIdeal = "IDEELLE QUERSCHNITTSWERTE";

// The rectangle 0.30 x 0.60 with 4 bars of 20 mm 0.05 m from each edge.
inline SectionFile rectangle() {
    return {"Rechteck",
            {{0, 0.6}, {0, 0}, {0.3, 0}, {0.3, 0.6}},
            {{0.05, 0.05, 20}, {0.25, 0.05, 20}, {0.05, 0.55, 20}, {0.25, 0.55, 20}},
            {}};
}
// A T beam: flange 0.80 x 0.15, web 0.30 wide, 0.70 high, 4 bars of 20 mm.
inline SectionFile t_beam() {
    return {"T",
            {{0.25, 0.7},
             {0.25, 0.15},
             {0, 0.15},
             {0, 0},
             {0.8, 0},
             {0.8, 0.15},
             {0.55, 0.15},
             {0.55, 0.7}},
            {{0.3, 0.65, 20}, {0.5, 0.65, 20}, {0.1, 0.05, 12}, {0.7, 0.05, 12}},
            {}};
}
// The L section 0.6 x 0.8 with a web 0.2 wide and a flange 0.2 thick.
inline SectionFile l_section() {
    return {"L",
            {{0, 0.8}, {0, 0}, {0.2, 0}, {0.2, 0.6}, {0.6, 0.6}, {0.6, 0.8}},
            {{0.05, 0.05, 16},
             {0.15, 0.05, 16},
             {0.05, 0.75, 20},
             {0.3, 0.75, 20},
             {0.55, 0.75, 20},
             {0.15, 0.65, 16}},
            {}};
}

// A rectangle 0.30 x 0.50 with three bars of 16 mm near the bottom only.
inline SectionFile one_sided() {
    return {"Rechteck einseitig",
            {{0, 0.5}, {0, 0}, {0.3, 0}, {0.3, 0.5}},
            {{0.05, 0.45, 16}, {0.15, 0.45, 16}, {0.25, 0.45, 16}},
            {}};
}
// A T beam: flange 1.00 x 0.15, web 0.30, 0.80 deep, four bars of 25 mm.
inline SectionFile wide_t_beam() {
    return {"Plattenbalken",
            {{0.35, 0.8},
             {0.35, 0.15},
             {0, 0.15},
             {0, 0},
             {1.0, 0},
             {1.0, 0.15},
             {0.65, 0.15},
             {0.65, 0.8}},
            {{0.4, 0.74, 25}, {0.467, 0.74, 25}, {0.533, 0.74, 25}, {0.6, 0.74, 25}},
            {}};
}
// An I section 0.80 wide and 1.10 deep: four bars of 25 mm in the narrow top
// flange, four of 16 mm in the wide bottom flange.
inline SectionFile i_section() {
    return {"I",
            {{-0.25, 1.1},
             {-0.25, 0.9},
             {-0.11, 0.9},
             {-0.11, 0.18},
             {-0.4, 0.18},
             {-0.4, 0},
             {0.4, 0},
             {0.4, 0.18},
             {0.11, 0.18},
             {0.11, 0.9},
             {0.25, 0.9},
             {0.25, 1.1}},
            {{-0.2, 1.05, 25},
             {-0.1, 1.05, 25},
             {0.1, 1.05, 25},
             {0.2, 1.05, 25},
             {-0.35, 0.05, 16},
             {-0.12, 0.05, 16},
             {0.12, 0.05, 16},
             {0.35, 0.05, 16}},
            {}};
}
// A rectangle 0.40 x 0.80 with three bars of 16 mm at the bottom, two of 12 mm
// at the top and two tendons of 5 cm^2 prestressed with 0.5 MN each, 0.15 m
// above the bottom.
inline SectionFile prestressed_rectangle() {
    SectionFile s{
        "Spannbeton-Rechteck",
        {{0, 0.8}, {0, 0}, {0.4, 0}, {0.4, 0.8}},
        {{0.05, 0.75, 16}, {0.2, 0.75, 16}, {0.35, 0.75, 16}, {0.05, 0.05, 12}, {0.35, 0.05, 12}},
        {{0.1, 0.65, 5.0, 0.5}, {0.3, 0.65, 5.0, 0.5}}};
    s.tendon_steel = "   195000.     1500.";
    return s;
}

// A slab strip `width` x 0.20 m of C25/30 with bars 35 mm from the top and the
// bottom, moved by (dy, dz) and rounded to single precision as the data file
// stores it.
inline SectionFile strip(double width, double dy, double dz) {
    // As written (4 decimals) and read (single precision).
    auto at = [](double v) {
        return static_cast<double>(static_cast<float>(std::round(v * 1.0e4) / 1.0e4));
    };
    SectionFile s{"Streifen", {}, {}, {}};
    // The midpoint of the top edge as a fifth corner: the strip is computed as a
    // general outline, not by the torsion routine of the rectangle.
    for (const Corner c : {Corner{0, 0.2}, Corner{0, 0}, Corner{width, 0}, Corner{width, 0.2},
                           Corner{0.5 * width, 0.2}})
        s.outline.push_back({at(c.y + dy), at(c.z + dz)});
    // 27 bars at the top and 16 at the bottom, evenly spread, their diameters
    // grown with the width so that the steel per metre stays that of the 4 m strip.
    const double grow = std::sqrt(width / 4.0);
    const double top = std::round(120.0 * grow) / 10.0, bottom = std::round(100.0 * grow) / 10.0;
    for (int i = 0; i < 27; ++i)
        s.bars.push_back({at((i + 0.5) * width / 27 + dy), at(0.165 + dz), top});
    for (int i = 0; i < 16; ++i)
        s.bars.push_back({at((i + 0.5) * width / 16 + dy), at(0.035 + dz), bottom});
    s.material = "     2530. 1";
    return s;
}

}  // namespace
