/*
 * Fills a bubble with one reward message, puts it at a given position and scales it up, or scales
 * it down when asked for the same position again. m_Ani keeps Show and Hide out while a tween
 * runs, and m_CurPos remembers where the bubble stands. The buy button inside leads on to the sale
 * dialog.
 */
#include "events/streak_pass_rush/views/pass/TenPassShowReward.h"

#include "app/core/EventManager.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/UIManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "events/streak_pass_rush/rules/PassRewardMessage.h"

REGISTER_COMPONENT(TenPassShowReward);

namespace
{
constexpr float PopSeconds = 0.3f;
constexpr float SamePlaceDistance = 0.1f;
} // namespace

void TenPassShowReward::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Rect, m_TitleText, m_BuyObj, m_BuyBtn, m_KindObjs, m_KindTexts);
}

void TenPassShowReward::OnCreate()
{
    m_BuyBtn->AddListener(this, [this] { OfferPass(); });
    EventManager::Instance().RegisterEvent(EventName::TENPASS_PURCHASE_SUCCESS, this, &TenPassShowReward::HideBuyObj);
}

void TenPassShowReward::HideBuyObj()
{
    m_BuyObj->SetActive(false);
}

void TenPassShowReward::Show(const PassRewardMessage& message, bool isPass, Vec2 worldPosition)
{
    if (message.m_List.empty() || m_Ani.IsActive())
        return;
    m_BuyObj->SetActive(isPass && !PlayerDataModule::Instance().TenPassIsGetPass());
    // Positions are compared with a tolerance: 0.05 away counts as the same place and closes the
    // bubble, while 0.2 away moves it there and pops it again from scale 0.
    if (IsActiveSelf() && (worldPosition - m_CurPos).Length() < SamePlaceDistance)
    {
        Hide();
        return;
    }

    ShowContents(message);
    m_CurPos = worldPosition;
    m_Rect->SetWorldPosition(worldPosition);
    m_Rect->SetScale(0);
    SetActive(true);
    m_Ani = m_Rect->ScaleTo(1, PopSeconds).Ease(Ease::OutBack);
}

void TenPassShowReward::Hide()
{
    // The object is switched off only after the shrinking, so it still counts as active until
    // then.
    if (IsActiveSelf() && !m_Ani.IsActive())
        m_Ani = m_Rect->ScaleTo(0, PopSeconds).Ease(Ease::InBack).Then([this] { SetActive(false); });
}

void TenPassShowReward::ShowContents(const PassRewardMessage& message)
{
    const bool isCertain = message.m_Title == PassRewardMessage::ContainsTitle;
    m_TitleText->SetTerm(isCertain ? LanguageKey::contains : LanguageKey::chance_to_get);
    // Rows of the last message have to go first, since the loop below only switches rows on.
    for (Node* kind : m_KindObjs)
        kind->SetActive(false);
    for (const RewardMessage& entry : message.m_List)
    {
        // A type without a row is skipped. Only m_KindObjs is measured, so m_KindTexts must be at
        // least as long. Of two entries with one type, the later text stays.
        if (const auto kind = static_cast<size_t>(entry.m_RewardType); kind < m_KindObjs.size())
        {
            m_KindObjs[kind]->SetActive(true);
            m_KindTexts[kind]->SetText(entry.m_Message);
        }
    }
}

void TenPassShowReward::OfferPass()
{
    // Switched off directly, because Hide does nothing while the bubble is still popping up.
    SetActive(false);
    UIManager::Instance().ShowUI(UIPath::TenPassSaleDialog, {"PassItemPreview"});
}
