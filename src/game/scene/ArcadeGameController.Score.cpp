/*
 * Shows points won on the board: the player's total grows at once, while a "+ n" label pops up,
 * flies to the score and only then sets the level's score counting. The values to be shown at the
 * end are captured at the start, so each label ends on the score of its own moment even if more
 * points come in while it flies.
 */
#include "game/scene/ArcadeGameController.h"

#include "app/core/EventManager.h"
#include "app/definitions/GameColors.h"
#include "app/storage/PlayerDataModule.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Text.h"
#include "game/ScoreLabel.h"
#include "game/background/BGCanvas.h"
#include "puzzle/rules/ArcadeCollectHistory.h"

namespace
{
constexpr float CountSeconds = 0.8f;
constexpr float PopSeconds = 0.4f;
constexpr float FlySeconds = 0.4f;
constexpr float LandingScale = 0.5f;
} // namespace

void ArcadeGameController::AddScoreEvent(int addScore, Vec2 startPos, float delayTime)
{
    BGCanvas::Instance().DOScore(PlayerDataModule::Instance().AddTotalScore(addScore), CountSeconds);

    Text& popup = Clone(*m_AddScorePrefab, m_AddScoreParent);
    popup.SetText(Format("+ {0}", addScore));
    popup.SetColor(GameDefine::GetRandomColor());
    popup.SetWorldPosition(startPos);
    popup.SetScale(0);
    // The label appears after delayTime, grows for 0.4 seconds and then shrinks to half size over
    // a 0.4 second flight. With a delay of 0.2, the score starts counting 1 second after the call.
    popup.Animate()
        .Wait(delayTime)
        .Call([&popup] { popup.SetActive(true); })
        .Append(popup.ScaleTo(1, PopSeconds).Ease(Ease::OutBack))
        .Append(popup.WorldMoveTo(m_ScoreText->WorldPosition(), FlySeconds))
        .Join(popup.ScaleTo(LandingScale, FlySeconds))
        .Then([this, &popup, targetScore = m_History->m_Score] {
            popup.DestroyNode();
            UpdateScore(targetScore, CountSeconds);
        })
        .Then(ShowPassExperienceLater());
    ShowHintTipText();
}

void ArcadeGameController::UpdateScore(int targetScore, float time)
{
    m_ScoreText->CountTo(targetScore, time);
}

Action ArcadeGameController::ShowPassExperienceLater()
{
    const PlayerDataModule& player = PlayerDataModule::Instance();
    // Level and experience are copied now, not when the returned action runs.
    return [level = player.UserLevel(), experience = player.TenPassCurrentExp()] {
        EventManager::Instance().TriggerEvent(EventName::TENPASS_ADD_EXPERIENCE_ANI, {level, experience});
    };
}
