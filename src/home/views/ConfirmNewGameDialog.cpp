/*
 * A refusal just closes the dialog, while a yes closes it and sends the restart event for the
 * arcade level afterwards.
 */
#include "home/views/ConfirmNewGameDialog.h"

#include "app/core/EventManager.h"
#include "app/definitions/GameEnums.h"
#include "app/ui/ButtonTouchEffect.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(ConfirmNewGameDialog);

void ConfirmNewGameDialog::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_CloseBtn, m_YesBtn, m_CancelBtn);
}

void ConfirmNewGameDialog::OnCreate()
{
    m_CloseBtn->AddListener(this, [this] { CloseSelf(); });
    m_CancelBtn->AddListener(this, [this] { CloseSelf(); });
    m_YesBtn->AddListener(this, [this] { OnClickYesBtn(); });
}

void ConfirmNewGameDialog::OnClickYesBtn()
{
    // Connected before CloseSelf, so that the restart waits for the end of the close.
    OnCloseOverEvent.Connect(
        this, [] { EventManager::Instance().TriggerEvent(EventName::ArcadeRestart, EnterType::Shuffle); });
    CloseSelf();
}
