/*
 * Holds the 44 written steps of the other offer ladder, which is longer and spreads its rewards
 * over more free steps between the paid ones. Table() builds them once, and the table then numbers
 * the rows and repeats the last of them for levels past the end. Its paid steps name the same
 * product ids as the endless treasure.
 */
#include "events/collection_offers/rules/ladders/MidnightPartyConfig.h"

namespace
{
// Rows 33 to 44 form the loop. Level 45 is row 33 again, and level 60 is row 36, since index 59
// lies 27 past the loop's first index 32, and 27 % 12 is 3. Adding rows at the end without
// changing this number moves the start of the loop.
constexpr int RepeatingRows = 12;

// A free step with an empty first list pays through its chest alone. The number before the chest's
// contents picks its picture and has no bearing on what it holds.
std::vector<TreasureRewardInfo> Steps()
{
    using namespace TreasureSteps;
    using enum RewardType;
    return {
        Free({{Coin, 50}}),
        Free({{Boost, 1}}),
        Paid("zq_offer_endless_3", {{Coin, 600}, {Boost, 2}}, 1, {{Bomb, 2}, {Hammer, 2}}),
        Free({{Coin, 160}}),
        Free({{Hammer, 1}}),
        Free({{Bomb, 1}, {Boost, 1}}),
        Free({{Undo, 1}}),
        Free({{Rocket, 1}}),
        Paid("zq_offer_endless_5", {{Coin, 1000}, {Boost, 2}}, 2, {{Bomb, 2}, {Hammer, 2}, {Undo, 2}}),
        Free({{Bomb, 2}}),
        Free({{Coin, 100}, {Boost, 1}}),
        Free({{Hammer, 1}}),
        Free({{Coin, 200}, {Hammer, 1}}),
        Free({{Rocket, 1}}),
        Paid("zq_offer_endless_8", {{Hammer, 3}, {Coin, 2000}, {Boost, 3}}),
        Free({{Bomb, 2}}),
        Free({{Coin, 400}}),
        Free({}, 3, {{Undo, 1}, {Hammer, 1}, {Bomb, 1}, {Boost, 1}}),
        Free({{Undo, 2}, {Rocket, 1}}),
        Free({{Hammer, 2}}),
        Paid("zq_offer_endless_13", {{Coin, 3000}, {Boost, 3}}, 4, {{Hammer, 3}, {Bomb, 3}, {Rocket, 3}}),
        Free({{Undo, 2}}),
        Free({{Bomb, 4}}),
        Free({{Hammer, 2}, {Boost, 2}}),
        Free({{Rocket, 4}}),
        Free({}, 5, {{Hammer, 2}, {Undo, 2}, {Boost, 2}}),
        Paid("zq_offer_endless_21", {{Coin, 4000}, {Rocket, 6}}, 6, {{Hammer, 6}, {Bomb, 6}, {Undo, 6}}),
        Free({{Hammer, 8}}),
        Free({{Bomb, 4}, {Boost, 4}}),
        Free({{Boost, 2}, {Bomb, 2}}),
        Free({}, 7, {{Boost, 4}, {Undo, 2}, {Bomb, 2}}),
        Free({{Coin, 500}}),
        Paid("zq_offer_endless_33", {{Rocket, 24}, {Coin, 5000}, {Boost, 24}}),
        Free({{Coin, 400}}),
        Free({{Bomb, 5}}),
        Free({{Boost, 4}}, 4, {{Rocket, 3}, {Hammer, 3}, {Bomb, 3}}),
        Free({{Hammer, 3}, {Rocket, 3}}),
        Free({{Boost, 4}}),
        Paid("zq_offer_endless_55", {{Coin, 10000}, {Boost, 16}}, 8,
             {{Hammer, 16}, {Bomb, 16}, {Undo, 16}, {Rocket, 16}}),
        Free({{Hammer, 6}, {Rocket, 6}}),
        Free({{Bomb, 6}, {Coin, 800}, {Undo, 6}}),
        Free({}, 9, {{Boost, 8}, {Hammer, 8}, {Bomb, 8}}),
        Free({{Boost, 4}}),
        Free({{Hammer, 4}, {Coin, 1200}, {Bomb, 4}}),
    };
}
} // namespace

const TreasureTable& MidnightPartyConfig::Table()
{
    // The rows must outlive this call, because callers keep references into them.
    static const TreasureTable table(Steps(), RepeatingRows);
    return table;
}
