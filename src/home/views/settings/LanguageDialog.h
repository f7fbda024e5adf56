#pragma once

#include "app/localisation/LanguageType.h"
#include "app/ui/UIBase.h"

class ButtonTouchEffect;
class Image;
class Text;

// A button for each language, under the name that the language gives itself.
class LanguageDialog : public UIBase
{
protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow(const AnyList& parameters) override;

private:
    void UpdateUI();
    void SwitchLanguage(LanguageType type);
    void OnClickCloseBtn();

    Ref<ButtonTouchEffect> m_CloseBtn;
    // These two are in the order of LanguageType. Each image is a button.
    std::vector<Ref<Image>> m_BtnImages;
    std::vector<Ref<Text>> m_BtnTexts;
};
