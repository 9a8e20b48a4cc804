// Shared texts of the material dialogues.
#include "input/materials/material_texts.hpp"

std::vector<std::string> star_banner(int stars) {
    const std::string line = " " + std::string(static_cast<std::size_t>(stars), '*');
    return {line, " Bei <RETURN> ohne Eingabe werden die folgenden Daten nicht verändert.", line};
}
