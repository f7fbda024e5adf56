/*
 * Waits for a press on the OK button and then closes itself, with nothing to set up on showing.
 */
#include "game/instructions/CantUseHintDialog.h"

#include "app/ui/ButtonTouchEffect.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(CantUseHintDialog);

void CantUseHintDialog::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_OKBtn);
}

void CantUseHintDialog::OnCreate()
{
    m_OKBtn->AddListener(this, [this] { OnClickOKBtn(); });
}

void CantUseHintDialog::OnClickOKBtn()
{
    CloseSelf();
}
