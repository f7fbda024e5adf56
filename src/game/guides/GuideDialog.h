/*
 * Declares a dialog with two tabs, of which one is on show at a time. The flag and the goals come
 * from the opening parameters.
 */
#pragma once

#include "app/ui/UIBase.h"
#include "puzzle/levels/LevelKinds.h"

class ButtonTouchEffect;
class GameplayInstructionsUI;
class GuideBoardAniUI;
class Image;
class Rig;

// How to play. Opened with [true, the level's goals], it has a second tab that explains those.
class GuideDialog : public UIBase
{
protected:
    void Bind(Fields& fields) override;
    void OnShow(const AnyList& parameters) override;

private:
    enum class Tab
    {
        // The state before the first ShowTab, which therefore differs from either tab and is not
        // skipped.
        None,
        Board,
        Instructions,
    };

    void ShowTab(Tab tab);
    void HideTab(Tab tab);
    void OnClickBoardTab();
    void OnClickInstructionsTab();
    void OnClickCloseBtn();

    Ref<ButtonTouchEffect> m_CloseBtn;
    Ref<Rig> m_EggAni;
    Ref<Node> m_TabUI;
    Ref<ButtonTouchEffect> m_BoardBtn;
    Ref<Image> m_BoardBtnImage;
    Ref<ButtonTouchEffect> m_InstructionsBtn;
    Ref<Image> m_InstructionsBtnImage;
    Ref<GuideBoardAniUI> m_GuideBoardAniUI;
    Ref<GameplayInstructionsUI> m_GameplayInstructionsUI;
    Color m_TabCheckColor;
    Color m_TabUnCheckColor;

    bool m_IsTabMode = false;
    // Kept because the instructions are filled in when their tab is opened, which may be well
    // after OnShow.
    std::vector<GoalType> m_GoalList;
    Tab m_CurTab = Tab::None;
};
