/*
 * Lists the languages as buttons, highlights the current one and switches on a press. The position
 * of a button is its LanguageType, and OnCreate, which names and wires the buttons, relies on this
 * just as UpdateUI does. The current language is read from LanguageController each time, not kept
 * here.
 */
#include "home/views/settings/LanguageDialog.h"

#include "app/definitions/AnalyticsEvents.h"
#include "app/localisation/LanguageController.h"
#include "app/ui/ButtonTouchEffect.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/core/AnalyticsManager.h"

REGISTER_COMPONENT(LanguageDialog);

using Zorvane::AnalyticsManager;

namespace
{
constexpr float DimmedImageAlpha = 0.3f;
constexpr float DimmedTextAlpha = 1.0f / 3;
} // namespace

void LanguageDialog::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_CloseBtn, m_BtnImages, m_BtnTexts);
}

void LanguageDialog::OnCreate()
{
    m_CloseBtn->AddListener(this, [this] { OnClickCloseBtn(); });
    // Each image needs a text at the same index, as this loop runs over the images alone.
    for (size_t i = 0; i < m_BtnImages.size(); ++i)
    {
        const auto type = static_cast<LanguageType>(i);
        m_BtnTexts[i]->SetText(LanguageController::GetNativeName(type));
        // The type is copied into each listener, so each button keeps its own language.
        m_BtnImages[i]->GetComponent<ButtonTouchEffect>()->AddListener(this, [this, type] { SwitchLanguage(type); });
    }
}

void LanguageDialog::OnShow(const AnyList& /*parameters*/)
{
    UpdateUI();
    AnalyticsManager::SendEvent(AnalyticsEvents::Dialog_Language_Show);
}

void LanguageDialog::UpdateUI()
{
    // If the current type is 2, button 2 is fully opaque and the others are dimmed.
    const auto current = static_cast<size_t>(LanguageController::Instance().CurrentType());
    for (size_t i = 0; i < m_BtnImages.size(); ++i)
    {
        m_BtnImages[i]->SetAlpha(i == current ? 1 : DimmedImageAlpha);
        m_BtnTexts[i]->SetAlpha(i == current ? 1 : DimmedTextAlpha);
    }
}

void LanguageDialog::SwitchLanguage(LanguageType type)
{
    // The switch comes first because UpdateUI reads the current type back from the controller.
    LanguageController::Instance().SwitchLanguage(type);
    UpdateUI();
    AnalyticsManager::SendEvent(AnalyticsEvents::SwitchLanguage, type);
    CloseSelf();
}

void LanguageDialog::OnClickCloseBtn()
{
    AnalyticsManager::SendEvent(AnalyticsEvents::Click_Language_Close);
    CloseSelf();
}
