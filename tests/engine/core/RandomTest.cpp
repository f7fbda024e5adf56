/*
 * Fixes the generator's sequence for a seed and the limits of its ranges.
 */
#include "engine/core/Random.h"

#include <gmock/gmock.h>

#include <set>

TEST(Random, ASeedGivesTheSameDrawsEverywhere)
{
    RandomGenerator generator(1234567);
    EXPECT_EQ(generator.Bits(), 6457827717110365317u);
    EXPECT_EQ(generator.Bits(), 3203168211198807973u);
}

TEST(Random, AnIntegerRangeNeverGivesItsSecondEnd)
{
    RandomGenerator generator(1);
    const auto drawn = [&](int min, int max) {
        std::set<int> values;
        for (int draw = 0; draw < 100; ++draw)
            values.insert(generator.Range(min, max));
        return values;
    };
    EXPECT_THAT(drawn(-1, 2), testing::ElementsAre(-1, 0, 1));
    // The second end stays out even when it is the smaller one: -1 is not drawn.
    EXPECT_THAT(drawn(2, -1), testing::ElementsAre(0, 1, 2));
    EXPECT_THAT(drawn(4, 4), testing::ElementsAre(4));
    // This span, 4294967295, does not fit an int, so it must not be computed as one.
    EXPECT_EQ(drawn(INT32_MIN, INT32_MAX).size(), 100u);
}
