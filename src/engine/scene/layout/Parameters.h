#pragma once

#include <map>
#include <optional>
#include <string>

// The values that `$name` stands for inside a template or a repeat.
using Parameters = std::map<std::string, std::string, std::less<>>;

// Fills in `$name`, `${name}` and `$(arithmetic)`; `$$` is a dollar sign. Gives nothing for an unknown name or
// arithmetic that cannot be read.
std::optional<std::string> Substitute(std::string_view text, const Parameters& parameters);
