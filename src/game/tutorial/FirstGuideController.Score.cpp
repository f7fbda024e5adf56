/*
 * Shows the score and the remaining pairs during the tutorial. Points send a label from the pair
 * to the score, its landing starts the count up, and the end of that count finishes the game if
 * this was the last move. Whether the game is complete is decided at the start and carried through
 * the chain.
 */
#include "game/tutorial/FirstGuideController.h"

#include "app/core/Timer.h"
#include "app/definitions/GameColors.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Text.h"
#include "game/ScoreLabel.h"

namespace
{
// From here on the rules stop counting.
constexpr int ManyPairs = 6;

constexpr float PopSeconds = 0.4f;
constexpr float FlightSecondsPerWorldUnit = 0.125f;
constexpr float LandingScale = 0.5f;

constexpr float CountUpSeconds = 0.8f;
} // namespace

void FirstGuideController::ShowHintTipText()
{
    const int pairs = m_History.GetCanHintNum();
    // Up to five pairs are shown as a number, and six or more as "5+".
    m_HintTipsText->SetText(pairs < ManyPairs ? std::to_string(pairs) : "5+");
}

void FirstGuideController::AddScoreEvent(int addScore, Vec2 startPos)
{
    const bool isComplete = m_History.CheckGameComplete();
    // The clock stops with the move itself, so the animation that follows does not add to the
    // time.
    if (isComplete)
        m_Timer->Stop();
    ShowHintTipText();

    Text& popUp = Clone(*m_AddScorePrefab, m_AddScoreParent);
    popUp.SetText(Format("+ {0}", addScore));
    popUp.SetColor(GameDefine::GetRandomColor());
    popUp.SetWorldPosition(startPos);
    popUp.SetScale(0);
    popUp.SetActive(true);

    const Vec2 target = m_ScoreTargetRect->WorldPosition();
    // Flight time grows with distance, which keeps the speed even: 4 units take half a second.
    const float flight = FlightSecondsPerWorldUnit * Distance(startPos, target);
    Animate()
        .Append(popUp.ScaleTo(1, PopSeconds).Ease(Ease::OutBack))
        .Append(popUp.WorldMoveTo(target, flight))
        .Join(popUp.ScaleTo(LandingScale, flight))
        .Then([this, &popUp, targetScore = m_History.m_Score, isComplete] {
            // The label is a clone made for this flight, so it is removed here, on landing.
            popUp.DestroyNode();
            UpdateScore(targetScore, isComplete);
            CountPair();
        });
}

void FirstGuideController::UpdateScore(int targetScore, bool isComplete)
{
    // Runs when the count reaches its target, so the player sees the final score before the game
    // ends.
    const auto done = [this, isComplete] {
        if (isComplete)
            GameComplete();
    };
    m_ScoreText->CountTo(targetScore, CountUpSeconds, {this, done});
}
