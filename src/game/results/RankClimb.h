#pragma once

#include "engine/scene/Component.h"

class CircularScrollRect;
class TenRushScoreItem;

// The ten rush's leaderboard on the level-complete screen. The player's row stands still while the rivals' rows pass
// behind it, from the rank before the level to the rank after it.
class RankClimb : public Component
{
public:
    // Unseen until its step plays.
    void Prepare();
    Sequence PlayTenRushRankUPAnim();

protected:
    void Bind(Fields& fields) override;

private:
    void InitAllItem(bool startsAtTop);
    static void InitSingleItem(Node& cell, int index);
    Sequence PlayClimb();
    Sequence PlayVibrationAni(int count, float interval);

    Ref<TenRushScoreItem> m_LeaderBoardItemSelf;
    // Exactly three rows high, so that at either end of the list its middle row lies under the player's.
    Ref<CircularScrollRect> m_TenRushScoreScroll;
};
