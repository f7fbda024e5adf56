#include "events/collection_offers/views/ladders/ObjTreasureShowReward.h"

#include "app/core/EventManager.h"
#include "engine/scene/Fields.h"
#include "events/collection_offers/views/ContentsList.h"

#include <algorithm>

REGISTER_COMPONENT(ObjTreasureShowReward);

namespace
{
constexpr float MotionSeconds = 0.3f;
} // namespace

void ObjTreasureShowReward::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_RectContent, m_Bubble, m_Tail, m_Contents);
}

void ObjTreasureShowReward::OnCreate()
{
    EventManager::Instance().RegisterEvent(EventName::PropRewardHintHide, this, [this] { HideAni(); });
    m_RectContent->SetScale(0);
    m_RectContent->SetActive(false);
}

void ObjTreasureShowReward::Show(const std::vector<RewardInfo>& rewards, Vec2 chestPosition)
{
    if (m_AniStatus == AniStatus::ShowComplete)
    {
        HideAni();
    }
    else if (!rewards.empty() && !m_Motion.IsActive())
    {
        m_Contents->Show(rewards);
        PointAt(chestPosition);
        ShowAni();
    }
}

void ObjTreasureShowReward::PointAt(Vec2 worldPosition)
{
    SetWorldPosition(worldPosition);
    const float x = LocalPosition().x;
    const float play = std::max(Parent()->Width() - m_Bubble->Width(), 0.0f) / 2;
    const float shift = std::clamp(x, -play, play) - x;
    m_Bubble->SetAnchoredX(shift);
    m_Tail->SetAnchoredX(-shift);
}

void ObjTreasureShowReward::ShowAni()
{
    m_AniStatus = AniStatus::Show;
    m_RectContent->SetActive(true);
    m_Motion = m_RectContent->ScaleTo(1, MotionSeconds).Ease(Ease::OutBack).OwnedBy(*this).Then([this] {
        m_AniStatus = AniStatus::ShowComplete;
    });
}

void ObjTreasureShowReward::HideAni()
{
    if (m_AniStatus == AniStatus::Hide)
        return;
    m_AniStatus = AniStatus::Hide;
    m_Motion.Kill();
    m_Motion = m_RectContent->ScaleTo(0, MotionSeconds).Ease(Ease::InBack).OwnedBy(*this).Then([this] {
        m_RectContent->SetActive(false);
        m_AniStatus = AniStatus::HideComplete;
    });
}
