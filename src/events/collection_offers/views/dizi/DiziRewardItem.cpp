/*
 * Draws one step's reward, as a box if it is random and as the prop itself otherwise, and plays
 * the claim.
 */
#include "events/collection_offers/views/dizi/DiziRewardItem.h"

#include "engine/scene/Fields.h"
#include "events/collection_offers/rules/dizi/DiziManager.h"
#include "events/collection_offers/views/EventRewardView.h"

REGISTER_COMPONENT(DiziRewardItem);

void DiziRewardItem::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_PropUI, m_BoxUI, m_ClaimObj, m_FrameObj, m_FlyRect);
}

void DiziRewardItem::InitUI(const DiziRewardData& step, bool showFrame)
{
    SetActive(true);
    // Only the address is kept, so the step must outlive its use here; the dialog passes elements
    // of the manager's own list.
    m_OnlineRewardData = &step;
    m_ShowFrame = showFrame;
    ShowUI();
}

void DiziRewardItem::ShowUI()
{
    const DiziRewardData& step = *m_OnlineRewardData;
    m_BoxUI->SetActive(step.IsRandom());
    m_PropUI->SetActive(!step.IsRandom());
    m_PropUI->Show({step.m_RewardType, step.m_RewardCount});
    m_FrameObj->SetActive(m_ShowFrame);
    m_ClaimObj->SetActive(DiziManager::Instance().GetSaveData().m_ClaimLevel >= step.m_Level);
}

void DiziRewardItem::PlayClaimAni(const RewardInfo& reward, Callback<void()> done)
{
    // The mark is set directly, without waiting for the pop-up, which calls `done`.
    m_ClaimObj->SetActive(true);
    EventRewardView::Pop(*m_FlyRect, reward, std::move(done));
}
