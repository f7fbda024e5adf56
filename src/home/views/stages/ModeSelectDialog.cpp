/*
 * Lets the player pick a mode and brings the rest of the game in line with it. Both mode buttons
 * go through Choose, which stores a new mode, moves the selection mark, announces the change and
 * refreshes the background before the dialog closes. The mark is read back from the player data
 * and not from the button pressed, so it shows what is stored.
 */
#include "home/views/stages/ModeSelectDialog.h"

#include "app/core/EventManager.h"
#include "app/definitions/AnalyticsEvents.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/UIManager.h"
#include "engine/scene/Fields.h"
#include "game/background/BGCanvas.h"
#include "sdk/core/AnalyticsManager.h"

REGISTER_COMPONENT(ModeSelectDialog);

using Zorvane::AnalyticsManager;

void ModeSelectDialog::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_CloseBtn, m_NormalBtn, m_HeroBtn, m_GuideBtn, m_NormalSelectedObj, m_HeroSelectedObj);
}

void ModeSelectDialog::OnCreate()
{
    m_CloseBtn->AddListener(this, [this] { OnClickResumeBtn(); });
    m_NormalBtn->AddListener(this, [this] { OnClickNormalBtn(); });
    m_HeroBtn->AddListener(this, [this] { OnClickHeroBtn(); });
    m_GuideBtn->AddListener(this, [this] { OnClickGuideBtn(); });
    MarkCurrentMode();
}

void ModeSelectDialog::OnShow(const AnyList& /*parameters*/)
{
    AnalyticsManager::SendEvent(AnalyticsEvents::Dialog_Mode_Show);
}

void ModeSelectDialog::MarkCurrentMode()
{
    const GameMode mode = PlayerDataModule::Instance().CurrentGameMode();
    m_NormalSelectedObj->SetActive(mode == GameMode::Normal);
    m_HeroSelectedObj->SetActive(mode == GameMode::Hero);
}

void ModeSelectDialog::Choose(GameMode mode, const char* event)
{
    PlayerDataModule& player = PlayerDataModule::Instance();
    // Picking the mode already in use skips the refresh, but is still reported and still closes
    // the dialog.
    if (mode != player.CurrentGameMode())
    {
        // The mode is stored first because MarkCurrentMode reads it back, and so may the listeners
        // of the event below.
        player.SetCurrentGameMode(mode);
        MarkCurrentMode();
        EventManager::Instance().TriggerEvent(EventName::UI_STAGE_CHANGE);
        BGCanvas::Instance().RefreshBgEffect(mode == GameMode::Hero);
    }
    AnalyticsManager::SendEvent(event);
    CloseSelf();
}

void ModeSelectDialog::OnClickNormalBtn()
{
    Choose(GameMode::Normal, AnalyticsEvents::Click_Mode_Normal);
}

void ModeSelectDialog::OnClickHeroBtn()
{
    Choose(GameMode::Hero, AnalyticsEvents::Click_Mode_Hero);
}

void ModeSelectDialog::OnClickResumeBtn()
{
    AnalyticsManager::SendEvent(AnalyticsEvents::Click_Mode_Close);
    CloseSelf();
}

void ModeSelectDialog::OnClickGuideBtn()
{
    // The rules open while this dialog is left open, so the player can still choose afterwards.
    UIManager::Instance().ShowUI(UIPath::HeroRulesDialog);
    AnalyticsManager::SendEvent(AnalyticsEvents::Click_Mode_Hero_Guide);
}
