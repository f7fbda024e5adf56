#pragma once

#include "engine/text/Font.h"
#include "engine/text/FontId.h"

#include <optional>

// The installed faces, each opened when a text first needs it.
namespace Fonts
{
// Starts reading the system's list of fonts on a thread of its own, so that the first text need not wait for it.
void Prepare();
Font& Get(FontId id);
// The face for a character. Marks, and signs that the main face lacks, stay with the face of the one before.
FontId Choose(char32_t character, FontId previous);
// In ems: scripts that stack marks need taller lines.
float LineHeight(FontId id);
} // namespace Fonts
