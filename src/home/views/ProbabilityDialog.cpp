/*
 * Passes the odds and the position to the bubble, and closes itself once the bubble has finished
 * hiding.
 */
#include "home/views/ProbabilityDialog.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "home/views/ShowProbabilityUI.h"

REGISTER_COMPONENT(ProbabilityDialog);

void ProbabilityDialog::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_CloseBtn, m_Bubble);
}

void ProbabilityDialog::OnShow(const AnyList& parameters)
{
    m_Bubble->Show(parameters[0].As<ShowProbabilityUI::Odds>(), parameters[1].As<Vec2>());
    m_CloseBtn->OnClick(this, [this] {
        // Switched off first, so a second tap cannot start the hiding again.
        m_CloseBtn->SetActive(false);
        m_Bubble->HideAni({this, [this] { CloseSelf(); }});
    });
}
