// Texts the material dialogues share: the star banner of a correction block.
#pragma once

#include <string>
#include <vector>

// The banner of a correction block: a line of one blank and `stars` "*", the note
// that RETURN keeps the data, and the star line again.
std::vector<std::string> star_banner(int stars);
