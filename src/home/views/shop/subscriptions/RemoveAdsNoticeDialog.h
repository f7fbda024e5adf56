#pragma once

#include "app/ui/UIBase.h"

class ButtonTouchEffect;

// Tells that any purchase removes the ads. Both of its buttons lead on to the shop.
class RemoveAdsNoticeDialog : public UIBase
{
protected:
    void Bind(Fields& fields) override;
    void OnFirstFrame() override;
    void OnCloseOver() override;

private:
    void Leave(std::string_view event);

    Ref<ButtonTouchEffect> m_GoBtn;
    Ref<ButtonTouchEffect> m_CloseBtn;
};
