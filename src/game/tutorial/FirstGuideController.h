#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "game/tutorial/GuideLevel.h"

class Button;
class ButtonTouchEffect;
class FirstGameCompleteUI;
class GameScrollRect;
class GuideCheckerBoard;
class Rig;
class ScoreLabel;
class Text;
class Timer;

// A newcomer's first game (Scenes/FirstGame): a small board on which the egg teaches the ways to pair, step by step.
// Nothing of it is saved but that it is over.
class FirstGuideController : public Component
{
protected:
    void Bind(Fields& fields) override;
    void OnFirstFrame() override;
    void OnFocus(bool hasFocus) override;

private:
    void StartGame();
    void LoadLevel();
    void GameComplete();
    void HandOver();
    void OnClickBackBtn();
    static void CompleteGuide();

    void TimerShowEvent();
    void ShowTimeText();
    void ExistShowDialog();
    void CloseAllDialog();

    // ---- The steps (FirstGuideController.Steps.cpp)

    void ShowGuideStep(int index);
    void ShowGuideText(LanguageKey key);
    // Counts a pair against the step, once its score has arrived.
    void CountPair();
    void EndStep();
    void GoNextStep();

    void ShowGuideMaskText(LanguageKey key);
    void SetMaskShown(bool isShown);
    void OnClickGuideMaskBtn();

    // ---- The score (FirstGuideController.Score.cpp)

    void ShowHintTipText();
    void AddScoreEvent(int addScore, Vec2 startPos);
    void UpdateScore(int targetScore, bool isComplete);

    // Skips the tutorial.
    Ref<ButtonTouchEffect> m_BackBtn;
    Ref<Button> m_GuideMaskBtn;
    Ref<Node> m_GuideMaskCanvasGroup;
    Ref<Text> m_GuideMaskText;
    Ref<Text> m_TapTextRect;
    Ref<Rig> m_EggAni;
    Ref<Node> m_GuideBubble;
    Ref<Text> m_GuideText;
    Ref<Node> m_HintTipRect;
    Ref<Text> m_HintTipsText;
    Ref<ScoreLabel> m_ScoreText;
    Ref<Node> m_ScoreTargetRect;
    Ref<Text> m_TimeText;
    Ref<Node> m_AddScoreParent;
    Ref<Text> m_AddScorePrefab;
    Ref<GameScrollRect> m_GameScrollRect;
    Ref<GuideCheckerBoard> m_CheckerBoard;
    Ref<FirstGameCompleteUI> m_GameCompleteUI;

    GuideLevel m_GuideLevel;
    GuideHistory& m_History = m_GuideLevel.m_History;
    GuideStep m_GuideStep;
    int m_RemainTargetNum = 0;

    Ref<Timer> m_Timer;
    TimeSpan m_UseTime;
};
