#pragma once

#include "app/ui/UIBase.h"

class ButtonTouchEffect;
class Text;

// Announces the gift of free boosters, which is granted as it opens.
class FreeLimitedTimeBoostDialog : public UIBase
{
protected:
    void Bind(Fields& fields) override;
    void OnShow(const AnyList& parameters) override;

private:
    Ref<Text> m_TimeText;
    Ref<ButtonTouchEffect> m_ClaimBtn;
};
