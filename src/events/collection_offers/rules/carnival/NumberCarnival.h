#pragma once

#include "events/collection_offers/rules/carnival/NumberCarnivalData.h"

// What the screens do with the number carnival. Its state is in PlayerDataModule, its table in NumberCarnivalConfig.
class NumberCarnival
{
public:
    // What a completed level brought in.
    struct Banked
    {
        int m_AmountBefore = 0;
        // The digits as they were collected, and as they counted: twice, under the double-reward buff.
        int m_Collected = 0;
        int m_Added = 0;
        std::vector<NumberCarnivalData> m_PassedLevels;
    };

    // Of the present window; zero or less once it is over.
    static int RemainingSeconds();
    // For the home screen: starts a window if the carnival is unlocked and one is due, and lets the next level
    // introduce it. Tells whether it did.
    static bool StartIfDue();
    // Adds the level's digits to the window's and pays the levels that they pass, in one step, so that quitting
    // during the animation neither loses nor repeats anything. Does nothing once the last level is passed.
    // Without `isUpdateNum` the counters on screen are left for an animation to update.
    static Banked BankPending(bool isUpdateNum = true);
};
