/*
 * Writes a fixed list of boosters with their counts each time it is shown, and closes on its
 * button. Four lines go through ShowLine, which joins a count to a translated name.
 */
#include "home/views/gifts/BoostGuideDialog.h"

#include "app/definitions/AnalyticsEvents.h"
#include "app/localisation/LanguageController.h"
#include "app/localisation/LanguageKey.h"
#include "app/ui/ButtonTouchEffect.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "sdk/core/AnalyticsManager.h"

REGISTER_COMPONENT(BoostGuideDialog);

using Zorvane::AnalyticsManager;

namespace
{
void ShowLine(Text& line, int count, LanguageKey name)
{
    // Follow gets a function instead of a finished string, so the name is translated whenever that
    // function runs. The count and the key are copied into it, as it outlives this call.
    line.Follow([=] { return Format("+{0} {1}", count, LanguageController::Instance().GetTranslate(name)); });
}
} // namespace

void BoostGuideDialog::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_CloseBtn, m_AirplaneText, m_RocketBombText, m_FiveBreakText, m_ObstacleBrreakText, m_ElimCrossText);
}

void BoostGuideDialog::OnShow(const AnyList& /*parameters*/)
{
    ShowLine(*m_AirplaneText, 3, LanguageKey::paper_plane);
    ShowLine(*m_RocketBombText, 2, LanguageKey::fly_bomb);
    // This line has a name but no count, so it takes the key directly.
    m_FiveBreakText->SetTerm(LanguageKey::replacer);
    ShowLine(*m_ObstacleBrreakText, 2, LanguageKey::magic_brask);
    ShowLine(*m_ElimCrossText, 2, LanguageKey::cross_rocket);
    m_CloseBtn->AddListener(this, [this] { CloseSelf(); });
    AnalyticsManager::SendEvent(AnalyticsEvents::Show_Boost_Guide_UI);
}
