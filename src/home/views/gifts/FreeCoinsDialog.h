/*
 * Declares the dialog's hooks and the handlers of its two buttons.
 */
#pragma once

#include "app/ui/UIBase.h"

class ButtonTouchEffect;
class Text;

// A handful of coins for a video.
class FreeCoinsDialog : public UIBase
{
protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow(const AnyList& parameters) override;
    // Clears the reward handler, since its callback uses this dialog.
    void OnClose(Sequence sequence) override;

private:
    // Sends the click event and makes the offer.
    void OnClickVideoCoinBtn();
    void OnClickCloseBtn();

    Ref<Text> m_VideoCoinText;
    Ref<ButtonTouchEffect> m_VideoCoinBtn;
    Ref<ButtonTouchEffect> m_CloseBtn;
};
