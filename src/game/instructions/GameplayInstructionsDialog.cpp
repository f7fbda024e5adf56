/*
 * Lists the given goals in a window that is fitted to a short list. The goals are shown before the
 * height is taken, because FitHeight measures the content that Show has laid out.
 */
#include "game/instructions/GameplayInstructionsDialog.h"

#include "app/definitions/AnalyticsEvents.h"
#include "app/ui/ButtonTouchEffect.h"
#include "engine/scene/Fields.h"
#include "engine/ui/ScrollView.h"
#include "game/instructions/GameplayInstructionsUI.h"
#include "sdk/core/AnalyticsManager.h"

REGISTER_COMPONENT(GameplayInstructionsDialog);

namespace
{
// A longer list keeps the layout's height.
constexpr size_t MaxFittedGoals = 3;
// What the window adds to the list's height.
constexpr float DefaultHeight = 315;
constexpr float MaxHeight = 1340;
} // namespace

void GameplayInstructionsDialog::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_CloseBtn, m_GameplayInstructionsUI, m_ScrollRect);
}

void GameplayInstructionsDialog::OnShow(const AnyList& parameters)
{
    Zorvane::AnalyticsManager::SendEvent(AnalyticsEvents::Instructions_Dialog_Show);
    m_CloseBtn->AddListener(this, [this] { OnClickCloseBtn(); });

    const auto goals = parameters[0].As<std::vector<GoalType>>();
    m_GameplayInstructionsUI->Show(goals);
    if (goals.size() <= MaxFittedGoals)
        FitHeight();
}

void GameplayInstructionsDialog::FitHeight()
{
    // Content 600 high gives a window of 915 with scrolling off. Content 1100 high would need
    // 1415, so the window stops at 1340 and scrolling is switched on.
    const float height = DefaultHeight + m_ScrollRect->Content().Height();
    m_ScrollRect->SetEnabled(height > MaxHeight);
    m_Content->SetHeight(std::min(height, MaxHeight));
}

void GameplayInstructionsDialog::OnClickCloseBtn()
{
    Zorvane::AnalyticsManager::SendEvent(AnalyticsEvents::Instructions_Dialog_Close);
    CloseSelf();
}
