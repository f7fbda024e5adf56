/*
 * Tests NAMED_ENUM, which gives an enum its names and values at run time, and Format, which fills
 * numbered placeholders. The two meet where an enum value is formatted: it is written by name, or
 * as a number if it has none.
 */
#include "engine/core/Format.h"

#include "engine/core/DateTime.h"

#include <gmock/gmock.h>

namespace Orchard
{
// The values are -1, 0, 16, 17, 32 and 16. Favourite repeats Pear's, and the first name wins when
// a value is turned into text.
NAMED_ENUM(Fruit, Unripe = -1, Apple, Pear = 0x10, Plum, Quince = 1 << 5, Favourite = Pear, );
}
using Orchard::Fruit;

TEST(NamedEnum, KnowsItsNamesAndValues)
{
    EXPECT_THAT(EnumValues<Fruit>(), testing::ElementsAre(Fruit::Unripe, Fruit::Apple, Fruit::Pear, Fruit::Plum,
                                                          Fruit::Quince, Fruit::Favourite));
    EXPECT_EQ(EnumName(Fruit::Favourite), "Pear");
    EXPECT_EQ(EnumName(Fruit{99}), "");
    EXPECT_EQ(ParseEnum<Fruit>("Plum"), Fruit::Plum);
    EXPECT_EQ(ParseEnum<Fruit>("plum"), std::nullopt);
}

TEST(Format, WritesEachKindInEachStyle)
{
    // Rounding goes by the decimal digits, halves away from zero: 2.675 gives 2.68 though the
    // nearest double lies just below it. A result of zero loses its minus. Widths count
    // characters, so the two-byte é is padded by two.
    const struct
    {
        const char* format;
        FormatArg value;
        const char* text;
    } cases[] = {
        {"{0:D2}:{0:d3}", 7, "07:007"},
        {"{0:D2}", -7, "-07"},
        {"{0:D2}", INT64_MIN, "-9223372036854775808"},
        {"{0:N0}", 1234567, "1,234,567"},
        {"{0:X4} {0:000}", 43, "002B 043"},
        {"{0}", 0.1f, "0.1"},
        {"{0}", 3.0, "3"},
        {"{0:F2} {0:F0}", 2.675, "2.68 3"},
        {"{0:F0}", 0.5f, "1"},
        {"{0:F1}", -0.01, "0.0"},
        {"{0:F6}", 2e-5, "0.000020"},
        {"{0:0.##} {0:0.00}", 1.5, "1.5 1.50"},
        {"{0:P0} {0:0.0%}", 0.255, "26% 25.5%"},
        {"{0:F2}", std::numeric_limits<double>::infinity(), "Infinity"},
        {"{0}", true, "True"},
        {"{0} {0:D}", Fruit::Plum, "Plum 17"},
        {"{0}", Fruit{99}, "99"},
        {"[{0,3}][{0,-3}]", "é", "[  é][é  ]"},
        {"{{{0}}}", 'x', "{x}"},
        {"{0:yyyy/MM/dd HH:mm}", DateTime(2025, 3, 9, 4, 5), "2025/03/09 04:05"},
        {"{0}", TimeSpan(-26, 0, -3), "-1.02:00:03"},
    };
    for (const auto& [format, value, text] : cases)
        EXPECT_EQ(Format(format, value), text) << format;
}

TEST(Format, LeavesABadPlaceholderAsItStands)
{
    for (const char* format : {"{1}", "{-1}", "{", "}", "{}", "{0", "{name}", "{0,999999999}", "{99999999999}"})
        EXPECT_EQ(Format(format, 5), format);
    // A stray brace does not spoil what follows, and an unknown style falls back to the plain
    // form.
    EXPECT_EQ(Format("{ {0} {0:?}", 5), "{ 5 5");
    // Inserted text is not searched for placeholders again.
    EXPECT_EQ(Format("{0}", "{0}"), "{0}");
}
