#pragma once

#include <string>

// A random identifier such as "3f2b8c1e-9d4a-4e7b-a1c0-5b6d7e8f9a0b", drawn from the game's random stream.
std::string NewUuid();
