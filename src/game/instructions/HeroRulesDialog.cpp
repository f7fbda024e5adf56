/*
 * Shows a text window sized to its text and reports its opening and closing to analytics.
 */
#include "game/instructions/HeroRulesDialog.h"

#include "app/definitions/AnalyticsEvents.h"
#include "app/ui/ButtonTouchEffect.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "sdk/core/AnalyticsManager.h"

REGISTER_COMPONENT(HeroRulesDialog);

namespace
{
constexpr float HeightAroundText = 340;
} // namespace

void HeroRulesDialog::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_CloseBtn, m_Text);
}

void HeroRulesDialog::OnShow(const AnyList&)
{
    Zorvane::AnalyticsManager::SendEvent(AnalyticsEvents::Dialog_Hero_Rules_Show);
    m_CloseBtn->AddListener(this, [this] { OnClickCloseBtn(); });
    // Text with a preferred height of 500 gives a window of 840, so longer wording needs no new
    // layout.
    m_Content->SetHeight(HeightAroundText + m_Text->PreferredHeight());
}

void HeroRulesDialog::OnClickCloseBtn()
{
    Zorvane::AnalyticsManager::SendEvent(AnalyticsEvents::Click_Hero_Rules_Close);
    CloseSelf();
}
