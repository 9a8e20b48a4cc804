// Shared texts of the material dialogues.
#include "input/materials/material_texts.hpp"

#include "input/core/dialogue.hpp"

std::vector<std::string> star_banner(int stars) {
    // The star count must not be negative: the cast would turn -1 into a huge length and the
    // string constructor would throw. For 3 the line is a blank and three stars.
    const std::string line = " " + std::string(static_cast<std::size_t>(stars), '*');
    return {line, " Bei <RETURN> ohne Eingabe werden die folgenden Daten nicht verändert.", line};
}

bool correction_question(InputState& s) {
    input::ask(s, {" Sollen die vorstehenden Daten korrigiert werden ?",
                   " Nur <RETURN> = NEIN , jedes andere Zeichen = JA --:>"});
    return input::yes(input::answer(s));
}

std::string tension_strain_warning() {
    return " " + std::string(12, '*') + " VERZERRUNG FÜR BETON AUF ZUG ÜBERPRÜFEN " +
           std::string(12, '*');
}
