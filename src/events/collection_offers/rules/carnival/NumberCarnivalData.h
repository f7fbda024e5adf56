#pragma once

#include "app/definitions/RewardInfo.h"

// What one level of the number carnival pays. Zero means none.
struct CollectRewardData
{
    int Coin = 0;
    int Bomb = 0;
    int Hammer = 0;
    int Undo = 0;
    int Boost = 0;
    int Rocket = 0;
    // In minutes.
    int BombLimit = 0;
    int HammerLimit = 0;
    int UndoLimit = 0;
    int DoubleLimit = 0;
    int BoostLimit = 0;
    int RocketLimit = 0;
    // Shown as a mystery egg, without an amount.
    bool Egg = false;

    // The amounts above 0, in the order of the members; timed ones in minutes.
    std::vector<RewardInfo> Rewards() const;
    bool HasLimit() const;
    // What stands under its icon: "+30", "30m" or "1h", of the first reward. `plus` goes before a count.
    std::string Label(std::string_view plus = "+") const;
};

// One level of the number carnival.
struct NumberCarnivalData
{
    // From 1.
    int Level = 0;
    // The digits it takes, counted from the start of this level.
    int Num = 0;
    CollectRewardData RewardData;

    // How much of this level's bar `amount` digits fill, in whole hundredths.
    float Fill(int amount) const;
};
