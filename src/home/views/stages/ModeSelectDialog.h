/*
 * Declares a dialog that keeps no copy of the mode: the selection marks are set from the player
 * data.
 */
#pragma once

#include "app/definitions/GameEnums.h"
#include "app/ui/UIBase.h"

class ButtonTouchEffect;

// Switches between Normal and Hero mode.
class ModeSelectDialog : public UIBase
{
protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow(const AnyList& parameters) override;

private:
    void MarkCurrentMode();
    // `event` is the analytics event of the button, sent whether or not the mode changes.
    void Choose(GameMode mode, const char* event);
    void OnClickNormalBtn();
    void OnClickHeroBtn();
    void OnClickResumeBtn();
    void OnClickGuideBtn();

    Ref<ButtonTouchEffect> m_CloseBtn;
    Ref<ButtonTouchEffect> m_NormalBtn;
    Ref<ButtonTouchEffect> m_HeroBtn;
    Ref<ButtonTouchEffect> m_GuideBtn;
    // At most one of these two is active at a time.
    Ref<Node> m_NormalSelectedObj;
    Ref<Node> m_HeroSelectedObj;
};
