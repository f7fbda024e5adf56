#pragma once

#include <string>

// These write a series of sheets for what has `filter` in "rigs/<name>" or "particles/<name>", and give how many had.

// Every skin, then a strip of every clip. A filter that ends in "@skin" plays the clips in that skin.
int WriteRigStrips(const std::string& folder, std::string_view filter);
int WriteParticleStrips(const std::string& folder, std::string_view filter);
