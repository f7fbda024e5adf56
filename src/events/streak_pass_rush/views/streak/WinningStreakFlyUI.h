#pragma once

#include "engine/scene/Component.h"
#include "events/streak_pass_rush/rules/WinningStreakRewardData.h"

class WinningStreakFlyItem;

// Lets a claimed step's rewards fly up, one after the other.
class WinningStreakFlyUI : public Component
{
public:
    void FlyRewards(const WinningStreakRewardData& data);

protected:
    void Bind(Fields& fields) override;

private:
    Node& GetItemParent() const { return *m_PosList.back(); }
    void Fly(const RewardInfo& reward);

    Ref<WinningStreakFlyItem> m_WinningStreakFlyItemObj;
    std::vector<Ref<Node>> m_PosList;
};
