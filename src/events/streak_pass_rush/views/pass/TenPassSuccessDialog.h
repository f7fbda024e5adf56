#pragma once

#include "app/ui/UIBase.h"

class Button;
class Text;

// Thanks the player for buying the pass.
class TenPassSuccessDialog : public UIBase
{
protected:
    void Bind(Fields& fields) override;
    void OnShow(const AnyList& parameters) override;

private:
    Ref<Button> m_ContinueBtn;
    Ref<Text> m_TapToContinue;
};
