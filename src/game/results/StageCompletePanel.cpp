/*
 * Fills in the result of a finished stage, reports it and fades the panel in. Show starts two
 * independent animations, the trophy's and the panel's, and calls onShown from the second.
 */
#include "game/results/StageCompletePanel.h"

#include "app/definitions/AnalyticsEvents.h"
#include "app/localisation/LanguageKey.h"
#include "app/storage/PlayerDataModule.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "sdk/core/AnalyticsManager.h"

REGISTER_COMPONENT(StageCompletePanel);

namespace
{
constexpr float FadeSeconds = 0.2f;
constexpr float PauseSeconds = 0.2f;
constexpr float TrophySeconds = 0.5f;
} // namespace

void StageCompletePanel::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_StageText, m_StageClear, m_ScoreText, m_NewRecord, m_RibbonObj, m_NewGameBtn);
}

void StageCompletePanel::Show(int stageIndex, int stageScore, Callback<void()> onShown)
{
    const PlayerDataModule& player = PlayerDataModule::Instance();
    // The best score already counts this pass.
    const bool isRecord = stageScore >= player.BestScore(stageIndex);
    // The index counts from 0, so the player sees it plus one, while the event below sends it
    // unchanged.
    m_StageText->SetTerm(LanguageKey::stage_1, stageIndex + 1);
    m_ScoreText->SetNumber(stageScore);
    m_NewRecord->SetActive(isRecord);
    m_RibbonObj->SetActive(false);
    m_NewGameBtn->SetActive(player.CanShowNextStageBtn());
    Zorvane::AnalyticsManager::SendEvent(AnalyticsEvents::Stage_Complete, {{"stage", stageIndex}});

    SetAlpha(0);
    SetActive(true);
    m_StageClear->SetScale(0);
    m_StageClear->ScaleTo(1, TrophySeconds).Ease(Ease::OutBack);
    // onShown runs after 0.2 + 0.2 = 0.4 seconds, before the trophy has finished growing at 0.5.
    // The ribbon appears after that call, on a record.
    Animate().Append(FadeTo(1, FadeSeconds)).Wait(PauseSeconds).Then([this, isRecord, onShown] {
        onShown();
        m_RibbonObj->SetActive(isRecord);
    });
}
