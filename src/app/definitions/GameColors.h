#pragma once

#include "app/definitions/GameEnums.h"
#include "engine/core/Math.h"

#include <array>

namespace GameDefine
{
// The colours of the board's lines.
inline constexpr std::array ClassicColorArray = {
    Color::FromRgb(0xC7DF63), Color::FromRgb(0xFBCF56), Color::FromRgb(0xF19DD1), Color::FromRgb(0xFD5D5A),
    Color::FromRgb(0x76E2DD), Color::FromRgb(0x8498EC), Color::FromRgb(0x8BD969), Color::FromRgb(0xDC6D8F),
};

// The colours of the numbers 1 to 9.
inline constexpr std::array SurvivalColorArray = {
    Color::FromRgb(0xE3607F), Color::FromRgb(0x6DDAD5), Color::FromRgb(0x58BAE7),
    Color::FromRgb(0xF371B5), Color::FromRgb(0xA7DA6B), Color::FromRgb(0x9BFFC5),
    Color::FromRgb(0xB374C7), Color::FromRgb(0xE8CA63), Color::FromRgb(0xEB9668),
};

// In the order of PropType.
inline constexpr std::array PropColorArray = {
    Color::FromRgb(0xFFCB5A), Color::FromRgb(0xFFB400), Color::FromRgb(0xFF4830),
    Color::FromRgb(0x84E231), Color::FromRgb(0xB671FF), Color::FromRgb(0xAB43A7),
};

Color GetClassicColor(int lineIndex);
Color GetRandomColor();
// These give white for a number or a prop that has no colour.
Color GetNumColor(int num);
Color GetPropColor(PropType propType);
Color GetPropsColorSale(PropType propType);
// How far the background's hue has turned at this score, from -0.5 to 0.5.
float GetScoreBGColor(int score);
} // namespace GameDefine
