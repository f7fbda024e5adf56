/*
 * Keeps a text and its switches, given by the layout or by the chained setters, and puts the text
 * into the label when UpdateLanguage is raised. The setters only store values, so a new text does
 * not show until the next such event. OnCreate must have found the label first; until then CanFix
 * refuses.
 */
#include "app/localisation/ArabicTextTestView.h"

#include "app/core/EventManager.h"
#include "app/localisation/LanguageController.h"
#include "app/localisation/LanguageExtensionMethod.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(ArabicTextTestView);

void ArabicTextTestView::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_CurText, m_FixLine, m_FixArabic, m_ShowTashkeel, m_UseHinduNumbers);
}

void ArabicTextTestView::OnCreate()
{
    m_Text = GetComponent<Text>();
    EventManager::Instance().RegisterEvent(EventName::UpdateLanguage, this, &ArabicTextTestView::UpdateLanguage);
}

ArabicTextTestView& ArabicTextTestView::SetFixEnabe(bool fixLine, bool fixArabic)
{
    m_FixLine = fixLine;
    m_FixArabic = fixArabic;
    return *this;
}

ArabicTextTestView& ArabicTextTestView::SetText(std::string_view text)
{
    m_CurText = text;
    return *this;
}

void ArabicTextTestView::UpdateLanguage()
{
    if (CanFix())
        FixTextForUI();
}

bool ArabicTextTestView::CanFix() const
{
    // Either source is enough: the type held by the controller or the name held by the
    // localisation.
    const bool isArabic = LanguageController::Instance().CurrentType() == LanguageType::Arabic ||
                          Localization::Current().m_Name == "Arabic";
    return m_Text && m_FixLine && !m_CurText.empty() && isArabic;
}

void ArabicTextTestView::FixTextForUI()
{
    LanguageExtensionMethod::SetLanguageText(m_Text, m_CurText, m_FixArabic);
}
