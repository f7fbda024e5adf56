/*
 * Turns a claimed step's rewards into a staggered row of flights, each a fresh clone that removes
 * itself when done.
 */
#include "events/streak_pass_rush/views/streak/WinningStreakFlyUI.h"

#include "app/core/EventManager.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "events/streak_pass_rush/rules/WinningStreakManager.h"
#include "events/streak_pass_rush/views/streak/WinningStreakFlyItem.h"

REGISTER_COMPONENT(WinningStreakFlyUI);

namespace
{
constexpr float SecondsBetween = 0.3f;
} // namespace

void WinningStreakFlyUI::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_WinningStreakFlyItemObj, m_PosList);
}

void WinningStreakFlyUI::FlyRewards(const WinningStreakRewardData& data)
{
    EventManager::Instance().TriggerEvent(EventName::CloseWinningStreakToast);
    const Sequence flights = Animate();
    // Each reward is copied into its callback, which runs after this loop has ended. Three rewards
    // leave at 0, 0.3 and 0.6 seconds, so neighbouring flights overlap.
    for (const RewardInfo& reward : WinningStreakManager::GetRewards(data))
        flights.Call([this, reward] { Fly(reward); }).Wait(SecondsBetween);
}

void WinningStreakFlyUI::Fly(const RewardInfo& reward)
{
    const Node& start = GetItemParent();
    Clone(*m_WinningStreakFlyItemObj, &start).PlayFlyAni(start.WorldPosition(), reward);
}
