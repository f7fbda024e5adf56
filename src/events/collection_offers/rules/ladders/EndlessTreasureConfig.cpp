/*
 * Holds the 23 written steps of one offer ladder and builds them into a table that can be asked
 * for any level. Steps() lists the rows in the order in which they are climbed, and Table()
 * numbers them and sets how many at the end repeat. A row's place is its level, so inserting one
 * shifts what players on later levels are offered.
 */
#include "events/collection_offers/rules/ladders/EndlessTreasureConfig.h"

namespace
{
// Rows 18 to 23 form the loop, which opens with a paid step: level 24 gives row 18 again, and
// level 29 gives row 23.
constexpr int RepeatingRows = 6;

std::vector<TreasureRewardInfo> Steps()
{
    using namespace TreasureSteps;
    using enum RewardType;
    return {
        Free({{Coin, 50}}),
        Free({{Hammer, 1}}),
        Paid("zq_offer_endless_3", {{Coin, 600}, {Boost, 2}}, 1, {{Bomb, 2}, {Hammer, 2}}),
        Free({{Undo, 1}, {Bomb, 1}, {Boost, 1}}),
        Free({{Hammer, 1}, {Coin, 160}, {Rocket, 1}}),
        Paid("zq_offer_endless_5", {{Coin, 1000}, {Boost, 2}}, 2, {{Bomb, 2}, {Hammer, 2}, {Undo, 2}}),
        Free({{Bomb, 2}, {Hammer, 2}}),
        Free({{Rocket, 1}, {Coin, 300}, {Boost, 1}}),
        Paid("zq_offer_endless_8", {{Hammer, 3}, {Coin, 2000}, {Boost, 3}}),
        Free({{Boost, 1}, {Coin, 400}, {Rocket, 1}}),
        Free({{Undo, 3}, {Bomb, 3}, {Hammer, 3}}),
        Paid("zq_offer_endless_13", {{Coin, 3000}, {Boost, 3}}, 3, {{Hammer, 3}, {Bomb, 3}, {Rocket, 3}}),
        Free({{Rocket, 4}, {Boost, 4}}),
        Free({{Bomb, 4}, {Hammer, 4}, {Undo, 4}}),
        Paid("zq_offer_endless_21", {{Coin, 4000}, {Rocket, 6}}, 4, {{Hammer, 6}, {Bomb, 6}, {Undo, 6}}),
        Free({{Coin, 500}, {Boost, 4}}, 2, {{Hammer, 2}, {Bomb, 2}, {Undo, 2}}),
        Free({{Hammer, 6}, {Boost, 6}, {Bomb, 6}}),
        Paid("zq_offer_endless_33", {{Rocket, 24}, {Coin, 5000}, {Boost, 24}}),
        Free({{Hammer, 6}, {Coin, 400}, {Rocket, 6}}),
        Free({{Bomb, 8}, {Boost, 8}}),
        Paid("zq_offer_endless_55", {{Coin, 10000}, {Boost, 16}}, 6,
             {{Hammer, 16}, {Bomb, 16}, {Undo, 16}, {Rocket, 16}}),
        Free({{Coin, 2000}, {Rocket, 6}}, 5, {{Undo, 6}, {Bomb, 6}, {Hammer, 6}}),
        Free({{Hammer, 12}, {Boost, 12}, {Bomb, 12}}),
    };
}
} // namespace

const TreasureTable& EndlessTreasureConfig::Table()
{
    // Built on the first call and kept for good, so references and pointers to its rows stay
    // valid.
    static const TreasureTable table(Steps(), RepeatingRows);
    return table;
}
