/*
 * Asks the player to confirm a restart and tells what it would cost. OnShow takes two flags, which
 * choose the visible blocks and the message. Confirming reports the click and requests a shuffle
 * restart after the dialog has closed, while cancelling reports and closes only. The pending
 * amount is read afresh from the player data, for the label and for the reports alike.
 */
#include "events/collection_offers/views/carnival/NumberCarnivalLoseDialog.h"

#include "app/core/EventManager.h"
#include "app/definitions/AnalyticsEvents.h"
#include "app/localisation/LanguageKey.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/ButtonTouchEffect.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/collection_offers/views/carnival/LuckyDigit.h"
#include "sdk/core/AnalyticsManager.h"

REGISTER_COMPONENT(NumberCarnivalLoseDialog);

namespace
{
constexpr auto WarningStart = "<color=#E5004F>";
constexpr auto WarningEnd = "</color>";

int PendingAmount()
{
    return PlayerDataModule::Instance().NumberCarnivalArcadeAmount();
}

void Report(std::string_view eventName)
{
    Zorvane::AnalyticsManager::SendEvent(eventName, std::to_string(PendingAmount()));
}
} // namespace

void NumberCarnivalLoseDialog::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_NumberContent, m_ImgNumber, m_TxtAmount, m_WinningContent, m_MessageText);
    BIND(fields, m_YesBtn, m_CancelBtn, m_CloseBtn);
}

void NumberCarnivalLoseDialog::OnCreate()
{
    m_YesBtn->AddListener(this, [this] { OnClickYesBtn(); });
    m_CancelBtn->AddListener(this, [this] { OnClickCancelBtn(); });
    // The close button shares the cancel handler, so it is also reported as a cancel.
    m_CloseBtn->AddListener(this, [this] { OnClickCancelBtn(); });
}

void NumberCarnivalLoseDialog::OnShow(const AnyList& parameters)
{
    // Digits first, streak second: callers must keep this order, and each flag falls back to
    // false.
    m_ShowNum = parameters[0].As(false);
    m_ShowWinning = parameters[1].As(false);
    m_NumberContent->SetActive(m_ShowNum);
    m_WinningContent->SetActive(m_ShowWinning);
    m_ImgNumber->SetSprite(LuckyDigit::CurrentSprite());
    m_TxtAmount->SetNumber(PendingAmount());
    ShowMessage();
}

void NumberCarnivalLoseDialog::ShowMessage()
{
    // The case with both flags must come first, or the digits-only text would hide the streak.
    // With neither flag the text is left as it was.
    if (m_ShowNum && m_ShowWinning)
        m_MessageText->SetTerm(LanguageKey::fail_number_dream_tip);
    else if (m_ShowNum)
        m_MessageText->SetTerm(LanguageKey::number_carnival_lose, WarningStart, WarningEnd);
    else if (m_ShowWinning)
        m_MessageText->SetTerm(LanguageKey::fail_dream_tip);
}

void NumberCarnivalLoseDialog::OnClickYesBtn()
{
    Report(AnalyticsEvents::Click_NumberCarnival_Retry_NumberLose_Btn);
    // Connected before CloseSelf, so that the restart is triggered when closing is over and not
    // under a dialog that is still open.
    OnCloseOverEvent.Connect(
        this, [] { EventManager::Instance().TriggerEvent(EventName::ArcadeRestart, EnterType::Shuffle); });
    CloseSelf();
}

void NumberCarnivalLoseDialog::OnClickCancelBtn()
{
    Report(AnalyticsEvents::Click_NumberCarnival_Retry_NumberLoseCancel_Btn);
    CloseSelf();
}
