#pragma once

#include "app/ui/UIBase.h"

class ButtonTouchEffect;
class Image;
class Text;

// Asks before a restart throws something away. Its parameters say whether that is this level's lucky digits, and
// whether it is the winning streak.
class NumberCarnivalLoseDialog : public UIBase
{
protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow(const AnyList& parameters) override;

private:
    void ShowMessage();
    void OnClickYesBtn();
    void OnClickCancelBtn();

    Ref<Node> m_NumberContent;
    Ref<Image> m_ImgNumber;
    Ref<Text> m_TxtAmount;
    Ref<Node> m_WinningContent;
    Ref<Text> m_MessageText;
    Ref<ButtonTouchEffect> m_YesBtn;
    Ref<ButtonTouchEffect> m_CancelBtn;
    Ref<ButtonTouchEffect> m_CloseBtn;

    bool m_ShowNum = false;
    bool m_ShowWinning = false;
};
