/*
 * Picks colours from the tables in GameColors.h: line colours wrap round their table, number and
 * prop lookups fall back to white, and a score becomes a hue offset instead of a colour.
 */
#include "app/definitions/GameColors.h"

#include "engine/core/Random.h"

#include <span>

namespace
{
constexpr int FirstBandLines = 5;
constexpr int LinesPerBand = 20;
constexpr Color RocketSaleColor = Color::FromRgb(0xDC51D7);
constexpr int ScorePerHueTurn = 10000;
constexpr int ScoreAtFirstHue = 2720;

Color EntryOrWhite(std::span<const Color> table, int64_t index)
{
    return index >= 0 && index < std::ssize(table) ? table[index] : Colors::White;
}
} // namespace

namespace GameDefine
{
Color GetClassicColor(int lineIndex)
{
    const int band = lineIndex < FirstBandLines ? 0 : lineIndex / LinesPerBand + 1;
    return ClassicColorArray[band % ClassicColorArray.size()];
}

Color GetRandomColor()
{
    return Random::Pick(ClassicColorArray);
}

Color GetNumColor(int num)
{
    return EntryOrWhite(SurvivalColorArray, int64_t{num} - 1);
}

Color GetPropColor(PropType propType)
{
    return EntryOrWhite(PropColorArray, static_cast<int>(propType));
}

Color GetPropsColorSale(PropType propType)
{
    return propType == PropType::Rocket ? RocketSaleColor : GetPropColor(propType);
}

float GetScoreBGColor(int score)
{
    const int64_t intoTurn = (int64_t{score} + ScoreAtFirstHue) % ScorePerHueTurn;
    const float turn = static_cast<float>(intoTurn) / ScorePerHueTurn;
    // Score 0 gives 0.272 and 2280 gives 0.5; 2281 would be 0.5001, so it becomes -0.4999, the
    // same hue reached the other way.
    return intoTurn <= ScorePerHueTurn / 2 ? turn : turn - 1;
}
} // namespace GameDefine
