#pragma once

#include "engine/scene/Component.h"

class Text;

// Puts a fixed text into the label on its node, shaped and wrapped, whenever the language changes to Arabic.
class ArabicTextTestView : public Component
{
public:
    ArabicTextTestView& SetFixEnabe(bool fixLine, bool fixArabic);
    ArabicTextTestView& SetText(std::string_view text);

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void UpdateLanguage();
    bool CanFix() const;
    void FixTextForUI();

    Ref<Text> m_Text;
    std::string m_CurText;
    bool m_FixLine = true;
    bool m_FixArabic = true;
    // A layout may state these; the text is always shaped with its marks and Western digits.
    bool m_ShowTashkeel = false;
    bool m_UseHinduNumbers = false;
};
