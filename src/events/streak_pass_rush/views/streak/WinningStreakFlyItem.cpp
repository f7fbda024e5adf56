/*
 * Starts a reward at a world position, lets it rise and fade, and then destroys its own node.
 */
#include "events/streak_pass_rush/views/streak/WinningStreakFlyItem.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(WinningStreakFlyItem);

namespace
{
constexpr float Rise = 220;
constexpr float RiseSeconds = 0.5f;
constexpr float FadeSeconds = 0.3f;
} // namespace

void WinningStreakFlyItem::PlayFlyAni(Vec2 worldStart, const RewardInfo& reward)
{
    m_AddStr = "+";
    Init(reward);
    SetWorldPosition(worldStart);
    Animate()
        .Append(MoveYTo(AnchoredPosition().y + Rise, RiseSeconds))
        .Insert(RiseSeconds - FadeSeconds, FadeTo(0, FadeSeconds))
        .Then([this] { DestroyNode(); });
}
