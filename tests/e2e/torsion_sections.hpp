// Sections of the torsion tests run through the whole program.
#pragma once

#include <string>
#include <vector>

#include "section_file.hpp"

// An I 2.59 m deep, z downward: top flange 1.85 x 0.2165 m, web 0.16 m wide,
// bottom flange 1.69 m wide, 0.148 m deep at its tips with haunches of 0.049
// and 0.094 m to the web; bars near its top and its bottom.
inline SectionFile deep_i_section() {
    return SectionFile{"I",
                       {{-0.8915, 2.5926},
                        {-0.8915, 2.4448},
                        {-0.2001, 2.3958},
                        {-0.2001, 0.2165},
                        {-0.7307, 0.2165},
                        {-0.7307, 0},
                        {1.1231, 0},
                        {1.1231, 0.2165},
                        {-0.041, 0.2165},
                        {-0.041, 2.3513},
                        {0.8018, 2.4448},
                        {0.8018, 2.5926}},
                       {{-0.2, 0.05, 20},
                        {0.5, 0.05, 20},
                        {-0.15, 2.5426, 25},
                        {0.0, 2.5426, 25},
                        {0.2, 2.5426, 25}},
                       {}};
}

// The data file of a section moved by (dy, dz) with one load case per load,
// torsion computed for each; coordinates written with the given decimals.
inline std::vector<std::string> torsion_file(const SectionFile& s, const std::vector<Load>& loads,
                                             double dy = 0.0, double dz = 0.0, int decimals = 4) {
    std::vector<std::string> l =
        data_file(s, dy, dz, loads[0].My, loads[0].Mz, loads[0].N, "", decimals);
    l[l.size() - 2] = "         0         0         0         3";
    for (std::size_t i = 1; i < loads.size(); ++i) {
        l.push_back("         0         0         0         3");
        l.push_back(f10(loads[i].My, 5) + f10(loads[i].Mz, 5) + f10(loads[i].N, 5) +
                    "        0.        0.         0        0.");
    }
    return l;
}
