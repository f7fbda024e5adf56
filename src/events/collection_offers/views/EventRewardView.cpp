/*
 * Draws a single reward as an icon with either a time or a count, and starts the floating
 * animation for rewards that were granted elsewhere. The static half needs no view: AppendPops
 * queues one Pop for each reward on the caller's sequence.
 */
#include "events/collection_offers/views/EventRewardView.h"

#include "app/ui/PropRewardAni.h"
#include "app/ui/RewardIcons.h"
#include "app/ui/RewardView.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(EventRewardView);

namespace
{
constexpr int SecondsPerMinute = 60;
constexpr float PropScale = 0.9f;
constexpr float PopIntervalSeconds = 0.4f;
} // namespace

void EventRewardView::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_PropIcon, m_LimitTextGroup, m_LimitText, m_RewardNumText);
}

void EventRewardView::Pop(const SceneObject& place, const RewardInfo& reward, Callback<void()> done)
{
    // Whole minutes only: 900 seconds give 15, and 90 give 1.
    const int amount = reward.IsTimed() ? reward.m_Count / SecondsPerMinute : reward.m_Count;
    PropRewardAni::Pop(&place, {}, reward.m_RewardType, amount, std::move(done));
}

void EventRewardView::AppendPops(Sequence sequence, const SceneObject& place, const std::vector<RewardInfo>& rewards)
{
    // The reward is captured by value, as the list may be gone when the sequence gets there. The
    // place is captured by reference and must outlive the sequence. Three rewards start 0.4
    // seconds apart.
    for (const RewardInfo& reward : rewards)
        sequence.Call([&place, reward] { Pop(place, reward); }).Wait(PopIntervalSeconds);
}

void EventRewardView::Show(const RewardInfo& reward)
{
    m_PropIcon->SetSprite(RewardIcons::Plain(reward.m_RewardType));
    m_PropIcon->SetNativeSize();
    m_PropIcon->SetScale(reward.m_RewardType == RewardType::Coin ? 1 : PropScale);

    m_LimitTextGroup->SetActive(reward.IsTimed());
    m_RewardNumText->SetActive(!reward.IsTimed());
    if (reward.IsTimed())
        m_LimitText->SetText(RewardView::AmountText(reward, RewardView::TimeUnit::Seconds));
    else
        m_RewardNumText->SetText(Format("+{0}", reward.m_Count));
}

void EventRewardView::SetCountColor(Color color)
{
    m_RewardNumText->SetColor(color);
}
