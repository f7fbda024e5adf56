#pragma once

#include "puzzle/rules/ArcadeCollectHistory.h"

// Plays a level as a careless player would, through the calls that the board makes: pairs, every prop, undo and
// revive, with the view scrolled anywhere.
class RandomPlay
{
public:
    explicit RandomPlay(ArcadeCollectHistory& rules) : m_Rules(rules) {}

    // A booster if the level is new, and the fire flies.
    void Begin();
    // One move, or a revive if the level is lost. False once it is won, or lost for good.
    bool Move();

    // The first thing that should always hold of a level and does not, or nothing.
    static std::optional<std::string> FindFault(const ArcadeCollectHistory& rules);

private:
    void Scroll();
    void BringFireFlies();
    void TakePair();
    void Strike(bool isHammer);
    void TapProp(CellData& cell);

    ArcadeCollectHistory& m_Rules;
    LineRange m_InView;
};
