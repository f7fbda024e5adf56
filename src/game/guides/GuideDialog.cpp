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
    m_BoardBtn->AddListener(this, [this] { ShowTab(Tab::Board); });
    m_InstructionsBtn->AddListener(this, [this] { ShowTab(Tab::Instructions); });

    const bool isTabMode = parameters[0].As<bool>();
    m_GoalList = parameters[1].As<std::vector<GoalType>>();
    m_TabUI->SetActive(isTabMode);
    m_EggAni->SetAlpha(0);
    m_EggAni->FadeTo(1, EggFadeSeconds);
    ShowTab(Tab::Board);
}

void GuideDialog::ShowTab(Tab tab)
{
    if (std::exchange(m_CurTab, tab) == tab)
        return;
    const bool isBoard = tab == Tab::Board;
    m_BoardBtnImage->SetColor(isBoard ? m_TabCheckColor : m_TabUnCheckColor);
    m_InstructionsBtnImage->SetColor(isBoard ? m_TabUnCheckColor : m_TabCheckColor);
    if (isBoard)
    {
        m_GuideBoardAniUI->Show();
        m_GameplayInstructionsUI->Hide();
    }
    else
    {
        m_GameplayInstructionsUI->Show(m_GoalList);
        m_GuideBoardAniUI->Hide();
    }
}

void GuideDialog::OnClickCloseBtn()
{
    m_EggAni->FadeTo(0, EggFadeSeconds);
    m_GuideBoardAniUI->Close();
    CloseSelf();
}
