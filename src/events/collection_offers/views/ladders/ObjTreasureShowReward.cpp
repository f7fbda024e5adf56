/*
 * Fills a bubble with a chest's totals and opens or closes it over the chest. Show draws, places
 * and toggles, while the hide event closes it from elsewhere. All motion goes through m_Motion,
 * which OnCreate must have built before any of these calls.
 */
#include "events/collection_offers/views/ladders/ObjTreasureShowReward.h"

#include "app/core/EventManager.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "events/collection_offers/views/ContentsList.h"

#include <algorithm>

REGISTER_COMPONENT(ObjTreasureShowReward);

void ObjTreasureShowReward::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_RectContent, m_Bubble, m_Tail, m_Contents);
}

void ObjTreasureShowReward::OnCreate()
{
    EventManager::Instance().RegisterEvent(EventName::PropRewardHintHide, this, &ObjTreasureShowReward::HintHiden);
    // Built here and not at construction because it needs the bound content node.
    m_Motion.emplace(*m_RectContent);
}

void ObjTreasureShowReward::Show(const Rewards& rewards, Vec2 chestPosition)
{
    if (rewards.empty())
    {
        m_RectContent->SetActive(false);
        return;
    }
    DrawUI(rewards);
    // Placed only when fully closed, so a bubble that is open or moving does not jump to another
    // chest.
    if (m_Motion->IsClosed())
        PointAt(chestPosition);
    m_Motion->Toggle();
}

void ObjTreasureShowReward::ShowAni()
{
    m_Motion->ShowAni();
}

void ObjTreasureShowReward::HideAni()
{
    m_Motion->HideAni();
}

void ObjTreasureShowReward::HintHiden(const EventInfo&)
{
    HideAni();
}

void ObjTreasureShowReward::OnClose()
{
    if (m_Motion->IsShow())
        HideAni();
}

void ObjTreasureShowReward::DrawUI(const Rewards& rewards)
{
    m_Contents->HideAll();
    for (const auto& [propType, num] : rewards)
        DrawRewardPropUI(propType, num);
}

void ObjTreasureShowReward::DrawRewardPropUI(PropType propType, int num)
{
    m_Contents->ShowEntry(propType, Format("x{0}", num));
}

void ObjTreasureShowReward::DrawCoinUI(std::string_view message)
{
    m_Contents->HideAll();
    m_Contents->ShowEntry(PropType::Coin, message);
}

// Moves this node to the chest, then shifts the bubble sideways to fit its parent. With a parent
// 1000 wide and a bubble of 400, x may reach 300, so a chest at 350 gives a shift of -50 and the
// tail gets +50. A bubble wider than the parent is centred.
void ObjTreasureShowReward::PointAt(Vec2 worldPosition)
{
    SetWorldPosition(worldPosition);
    const float x = LocalPosition().x;
    const float play = std::max(Parent()->Width() - m_Bubble->Width(), 0.0f) / 2;
    const float shift = std::clamp(x, -play, play) - x;
    m_Bubble->SetAnchoredX(shift);
    m_Tail->SetAnchoredX(-shift);
}
