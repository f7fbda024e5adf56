#pragma once

#include <string>

// Writes sheets of the sprites whose names contain `filter`, a series for each top folder. Gives their number.
int WriteSpriteSheets(const std::string& folder, std::string_view filter);
