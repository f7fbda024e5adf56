/*
 * Takes a name through the button or through submitting the field, and both go through the same
 * check. A valid name is stored, announced and closes the dialog.
 */
#include "events/streak_pass_rush/views/rush/EnterNameDialog.h"

#include "app/core/EventManager.h"
#include "app/ui/ButtonTouchEffect.h"
#include "engine/scene/Fields.h"
#include "engine/ui/InputField.h"
#include "events/streak_pass_rush/rules/TournamentController.h"

REGISTER_COMPONENT(EnterNameDialog);

void EnterNameDialog::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, NameInputField, OKBtn);
}

void EnterNameDialog::OnCreate()
{
    OKBtn->AddListener(this, [this] { OnOKBtnClicked(); });
    NameInputField->m_Submitted.Connect(this, [this](const std::string&) { OnOKBtnClicked(); });
}

void EnterNameDialog::OnShowOver()
{
    NameInputField->Focus();
}

void EnterNameDialog::OnOKBtnClicked()
{
    const std::string name = NameInputField->GetText();
    if (!TournamentController::CheckNameValidity(name))
    {
        // The refused text is left in the field, and focus returns to it so that the player can
        // correct it.
        NameInputField->Focus();
        return;
    }
    TournamentController::Instance().SetPlayerName(name);
    // Sent after the name is stored, since TenRushController redraws its rows from the leaderboard
    // on this event.
    EventManager::Instance().TriggerEvent(EventName::RefreshLocalPlayerPhoto);
    CloseSelf();
}
