/*
 * Runs the how-to-play dialog, switching between a demonstration board and the instructions for a
 * list of goals. OnShow wires the buttons, reads the parameters and opens the board tab. ShowTab
 * brings up one tab and has HideTab put away the other, with m_CurTab remembering which is on
 * show.
 */
#include "game/guides/GuideDialog.h"

#include "app/ui/ButtonTouchEffect.h"
#include "engine/render/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "game/guides/GuideBoardAniUI.h"
#include "game/instructions/GameplayInstructionsUI.h"

REGISTER_COMPONENT(GuideDialog);

namespace
{
constexpr float EggFadeSeconds = 0.1f;
} // namespace

void GuideDialog::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_CloseBtn, m_EggAni, m_TabUI, m_BoardBtn, m_BoardBtnImage, m_InstructionsBtn, m_InstructionsBtnImage,
         m_GuideBoardAniUI, m_GameplayInstructionsUI, m_TabCheckColor, m_TabUnCheckColor);
}

void GuideDialog::OnShow(const AnyList& parameters)
{
    m_CloseBtn->AddListener(this, [this] { OnClickCloseBtn(); });
    m_BoardBtn->AddListener(this, [this] { OnClickBoardTab(); });
    m_InstructionsBtn->AddListener(this, [this] { OnClickInstructionsTab(); });

    // The caller must pass a bool and then a vector of GoalType, in that order; the list is needed
    // even when the tabs are hidden.
    m_IsTabMode = parameters[0].As<bool>();
    m_GoalList = parameters[1].As<std::vector<GoalType>>();
    m_TabUI->SetActive(m_IsTabMode);
    m_EggAni->SetAlpha(0);
    m_EggAni->FadeTo(1, EggFadeSeconds);
    ShowTab(Tab::Board);
}

void GuideDialog::ShowTab(Tab tab)
{
    // Tapping the tab on show changes nothing.
    if (m_CurTab == tab)
        return;
    if (tab == Tab::Board)
    {
        m_GuideBoardAniUI->Show();
        m_BoardBtnImage->SetColor(m_TabCheckColor);
        // On the first call this also gives the other tab's button its unchecked colour.
        HideTab(Tab::Instructions);
    }
    else if (tab == Tab::Instructions)
    {
        m_GameplayInstructionsUI->Show(m_GoalList);
        m_InstructionsBtnImage->SetColor(m_TabCheckColor);
        HideTab(Tab::Board);
    }
    m_CurTab = tab;
}

void GuideDialog::HideTab(Tab tab)
{
    if (tab == Tab::Board)
    {
        m_GuideBoardAniUI->Hide();
        m_BoardBtnImage->SetColor(m_TabUnCheckColor);
    }
    else if (tab == Tab::Instructions)
    {
        m_GameplayInstructionsUI->Hide();
        m_InstructionsBtnImage->SetColor(m_TabUnCheckColor);
    }
}

// The tab's button sounds the click, also when it is the tab on show.
void GuideDialog::OnClickBoardTab()
{
    ShowTab(Tab::Board);
}

void GuideDialog::OnClickInstructionsTab()
{
    ShowTab(Tab::Instructions);
}

void GuideDialog::OnClickCloseBtn()
{
    m_EggAni->FadeTo(0, EggFadeSeconds);
    // The demonstration loops forever, so it is killed here and not merely paused.
    m_GuideBoardAniUI->Close();
    CloseSelf();
}
