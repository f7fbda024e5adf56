#include "game/tutorial/FirstGuideController.h"

#include "app/core/Timer.h"
#include "app/definitions/GameColors.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Text.h"

namespace
{
// From here on the rules stop counting.
constexpr int ManyPairs = 6;

constexpr float PopSeconds = 0.4f;
constexpr float FlightSecondsPerWorldUnit = 0.125f;
constexpr float LandingScale = 0.5f;

constexpr float CountUpSeconds = 0.8f;
constexpr float CountUpScale = 1.2f;
} // namespace

void FirstGuideController::ShowHintTipText()
{
    const int pairs = m_History.GetCanHintNum();
    m_HintTipsText->SetText(pairs < ManyPairs ? std::to_string(pairs) : "5+");
}

void FirstGuideController::AddScoreEvent(int addScore, Vec2 startPos)
{
    const bool isComplete = m_History.CheckGameComplete();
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
    const float flight = FlightSecondsPerWorldUnit * Distance(startPos, target);
    Animate()
        .Append(popUp.ScaleTo(1, PopSeconds).Ease(Ease::OutBack))
        .Append(popUp.WorldMoveTo(target, flight))
        .Join(popUp.ScaleTo(LandingScale, flight))
        .Then([this, &popUp, targetScore = m_History.m_Score, isComplete] {
            popUp.DestroyNode();
            UpdateScore(targetScore, isComplete);
            CountPair();
        });
}

void FirstGuideController::UpdateScore(int targetScore, bool isComplete)
{
    // An earlier pair's score may land later. It must not stop the last count, whose end is that of the tutorial.
    if (targetScore <= m_TargetScore)
        return;
    m_TargetScore = targetScore;

    const auto show = [this](float score) { ShowScore(static_cast<int>(score)); };
    m_UpdateScoreAni.Kill();
    m_UpdateScoreAni = Animate()
                           .Append(m_ScoreText->ScaleTo(CountUpScale, CountUpSeconds / 2).Ease(Ease::InQuad))
                           .Append(m_ScoreText->ScaleTo(1, CountUpSeconds / 2).Ease(Ease::InBack))
                           .Insert(0, TweenValue(m_ShownScore, targetScore, CountUpSeconds, show));
    m_UpdateScoreAni.Then([this, isComplete] {
        ShowScore(m_TargetScore);
        if (isComplete)
            GameComplete();
    });
}

void FirstGuideController::ShowScore(int score)
{
    m_ShownScore = score;
    m_ScoreText->SetNumber(score);
}
