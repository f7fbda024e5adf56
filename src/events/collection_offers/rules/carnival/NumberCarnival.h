#pragma once

// What the screens do with the number carnival. Its state is in PlayerDataModule, its table in NumberCarnivalConfig.
class NumberCarnival
{
public:
    // Of the present window; zero or less once it is over.
    static int RemainingSeconds();
    // For the home screen: starts a window if the carnival is unlocked and one is due, and lets the next level
    // introduce it. Tells whether it did.
    static bool StartIfDue();

    // What the level's digits count for: twice their number under the double-reward buff, and 0 while the carnival is
    // off or all its levels are passed.
    static int AmountToBank();
    // Takes the level's digits, as that amount, into the window's total and pays the levels that they pass. It is one
    // step, so that quitting neither loses nor repeats a reward. Without such digits it does nothing.
    static void Bank(int amount);
};
