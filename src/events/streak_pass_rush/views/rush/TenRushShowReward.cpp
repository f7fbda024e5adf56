/*
 * Shows prizes in a single bubble that serves all buttons, so a new request may have to wait for
 * the old bubble to close. Show and ShowRandomCoin both build a Request and pass it to Ask, which
 * opens, closes or queues according to the motion's status. HideAni opens the queued request once
 * the closing is done.
 */
#include "events/streak_pass_rush/views/rush/TenRushShowReward.h"

#include "app/ui/RewardView.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(TenRushShowReward);

namespace
{
constexpr Vec2 WorldLift{0, 0.4f};
} // namespace

void TenRushShowReward::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_RectContent, m_ObjBomb, m_ObjHammer, m_ObjUndo, m_ObjRocket, m_ObjCoin);
}

void TenRushShowReward::OnCreate()
{
    Component::OnCreate();
    // The motion works on m_RectContent, so it can be built only after Bind.
    m_Motion.emplace(*m_RectContent);
}

void TenRushShowReward::Show(const std::vector<RewardInfo>& rewards, Vec2 worldPosition, bool diff)
{
    // No prize means no bubble, and Ask is not involved.
    if (rewards.empty())
    {
        m_RectContent->SetActive(false);
        return;
    }
    Request request{{}, worldPosition};
    for (const RewardInfo& reward : rewards)
        request.m_Rewards.push_back({reward.m_RewardType, Format("x{0}", reward.m_Count)});
    Ask(std::move(request), diff);
}

void TenRushShowReward::ShowRandomCoin(const std::string& message, Vec2 worldPosition, bool diff)
{
    Ask({{}, worldPosition, message}, diff);
}

void TenRushShowReward::OnClose()
{
    if (m_Motion->IsShow())
        HideAni();
}

void TenRushShowReward::Ask(Request request, bool diff)
{
    using AniStatus = BubbleMotion::AniStatus;
    // Tapping button 1 opens its bubble, and tapping 2 closes it and then opens the one for 2.
    // Tapping 2 again closes it for good, because diff is false and nothing is queued.
    switch (m_Motion->Status())
    {
    case AniStatus::None:
    case AniStatus::HideComplete: ShowAni(request); break;
    case AniStatus::Show:
    case AniStatus::ShowComplete:
        if (diff)
            m_Next = std::move(request);
        HideAni();
        break;
    // The bubble is already closing, so the request just waits, whatever diff says. A later one
    // replaces it, and only the last tap opens.
    case AniStatus::Hide: m_Next = std::move(request); break;
    }
}

void TenRushShowReward::InitUI()
{
    // Rows left from the previous prize would otherwise stay visible beside the new ones.
    for (RewardView* row : {m_ObjBomb.Get(), m_ObjHammer.Get(), m_ObjUndo.Get(), m_ObjRocket.Get(), m_ObjCoin.Get()})
        row->SetActive(false);
}

void TenRushShowReward::DrawUI(const std::vector<RewardMessage>& rewards)
{
    InitUI();
    for (const RewardMessage& reward : rewards)
        DrawRewardPropUI(reward);
}

// Boosts have no row here.
void TenRushShowReward::DrawRewardPropUI(const RewardMessage& reward)
{
    RewardView* row = nullptr;
    switch (reward.m_RewardType)
    {
    case RewardType::Bomb: row = m_ObjBomb; break;
    case RewardType::Hammer: row = m_ObjHammer; break;
    case RewardType::Undo: row = m_ObjUndo; break;
    case RewardType::Rocket: row = m_ObjRocket; break;
    case RewardType::Coin: row = m_ObjCoin; break;
    default: return;
    }
    row->SetActive(true);
    row->Show(reward);
}

void TenRushShowReward::DrawCoinUI(const std::string& message)
{
    InitUI();
    DrawRewardPropUI({RewardType::Coin, message});
}

void TenRushShowReward::ShowAni(const Request& request)
{
    if (request.m_CoinMessage)
        DrawCoinUI(*request.m_CoinMessage);
    else
        DrawUI(request.m_Rewards);
    m_RectContent->SetWorldPosition(request.m_WorldPosition + WorldLift);
    // Starts from nothing, before the motion makes the bubble grow.
    m_RectContent->SetScale(0);
    m_Motion->ShowAni();
}

void TenRushShowReward::HideAni()
{
    m_Motion->HideAni([this] {
        // Empties the queue before opening, so the same request cannot come up again after the
        // next closing.
        if (const std::optional<Request> next = std::exchange(m_Next, std::nullopt))
            ShowAni(*next);
    });
}
