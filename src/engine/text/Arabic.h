#pragma once

#include <string>

// Turns Arabic into the form that can be laid out from left to right.
namespace Arabic
{
struct Options
{
    bool m_ShowsMarks = true;
    bool m_UsesEasternDigits = false;
};

// Each line with its letters joined and in visual order. Tags keep to their words. A text that has been through this
// already, or that has no Arabic, comes back as it is.
std::string ToVisual(std::string_view text, Options options = {});
// A label shows such a text as it is, without reordering it.
bool IsVisual(std::string_view text);
} // namespace Arabic
