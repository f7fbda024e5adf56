#pragma once

#include "engine/scene/Component.h"
#include "puzzle/levels/ArcadeLevel.h"

#include <array>

class ArcadeCollectBoard;
class ArcadeCollectHistory;
class ArcadeCompleteUI;
class ArcadeFailureUI;
class BoostUseUI;
class ButtonTouchEffect;
class CollectUI;
class ForwardTimer;
class GameScrollRect;
class MoneyButton;
class NumberCarnivalCollectAni;
class PropButton;
class ScoreLabel;
class Text;
class Timer;
struct EventInfo;

// The pair timer waits for a pair and then shows one; the collect timer waits for a goal and then offers a prop.
NAMED_ENUM(GuideHintType, Pair, Collect, Both);

// Runs the puzzle scene. It owns the level and its rules, hands them to the goal bar and the board, and goes round:
//
//     ArcadeReady -> start panel -> UseBoost, ArcadeStart -> booster reel -> play -> won:  ArcadeReady
//                                                                                 -> lost: ArcadeRevive, ArcadeRestart
//
// Each section below has a source file of its own.
class ArcadeGameController : public Component
{
public:
    ArcadeGameController();
    ~ArcadeGameController() override;

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFocus(bool hasFocus) override;

private:
    void RegisterLevelEvents();
    void RegisterPlayEvents();
    void InitButtons();
    void OnClickTutorialBtn();
    void OnClickStoreBtn();
    void OnUpdateStoreSort(const EventInfo& info);
    void OnClickCompleteBtn();
    void OnClickFailureBtn();

    // ---- Layout

    void ApplyPadLayout();
    void UpdateBottomAd();

    // ---- Level

    void GameReady();
    void CreateNextLevel(EnterType enterType);
    // Ends whatever the last level still has under way.
    void DropLevel();
    std::string PickHistoryText();
    void GetCollectHistory();
    void LoadLevel(EnterType enterType);
    void ShowLevelLabel();
    void UseBoost(BoostPropType booster);
    void GameStart(BoostPropType booster);
    // The reel has stopped, and the board shows the booster taking effect.
    void BoostAniDone();
    void BoostUIShowDone() { GameStart(); }
    void GameStart();
    void ShowStartDialog();
    void GameRestart(EnterType enterType);
    void GameRevive();
    // The egg has hatched over the complete screen: what is left on the board goes.
    void PlayCompleteAni();
    void DoBoardShake(const EventInfo& info);
    void SaveGameHistory();
    void ExistShowDialog();
    void CloseAllDialog();
    void InitNumberCarnival(bool isReplay);
    void ShowNumberCarnivalDialog();

    // ---- Hints, and the play clock

    void InitTimers();
    void TimerUpdateEvent(float seconds);
    void TimerShowEvent(int seconds);
    // They start only during free play, with auto hints on.
    void SetGuideHintTimer(bool isPlay, GuideHintType hintType = GuideHintType::Both);
    void ShowHintTipText();
    void ShowGuideHintAni();
    void StopGuideHint(bool restart);
    void FindPairCollectEvent(const EventInfo& info);
    void ShowGuideHammerAni();
    void PlayPropAni(PropType prop);
    void StopHammerAni();
    void UpdateAutoHintState();
    void GuideStart(bool isShown);
    void OnCollectNumber(const EventInfo& info);
    void PlayHintTipsAni(float delayTime);

    // ---- Score

    void AddScoreEvent(int addScore, Vec2 startPos, float delayTime);
    // Counts the label up; a target below one already counted to changes nothing.
    void UpdateScore(int targetScore, float time);
    // Tells the pass's button, when called, of the experience as it is now.
    static Action ShowPassExperienceLater();

    // ---- Outcome

    void GameComplete(int remainNum, int addScore);
    void AddCompleteScore(int addScore);
    void GameFailure();
    void ReportFailure() const;
    bool CanRevive() const;

    // ---- Props

    void InitPropButtons();
    // The board has found a pair.
    void FindPairNum() { UpdateUndoState(); }
    std::array<PropButton*, 4> PropButtons() const;
    PropButton& ButtonOf(PropType prop) const;
    bool IsAiming() const { return m_UsePropType == PropType::Hammer || m_UsePropType == PropType::Bomb; }
    void UpdateUndoState();
    void OnClickUndoPropBtn();
    void OnClickHammerPropBtn() { EnterProp(PropType::Hammer); }
    void OnClickBombPropBtn() { EnterProp(PropType::Bomb); }
    void OnClickRocketPropBtn();
    // Takes up the hammer, the bomb or the rocket.
    void EnterProp(PropType prop);
    void UseHammerProp();
    void CancelHammerMode();
    void UpdatePropUse();

    Ref<ArcadeCollectBoard> m_CollectBoard;
    Ref<GameScrollRect> m_GameScrollRect;
    Ref<CollectUI> m_CollectUI;
    Ref<BoostUseUI> m_BoostUseUI;
    Ref<ArcadeCompleteUI> m_CompleteUI;
    Ref<ArcadeFailureUI> m_FailureUI;
    Ref<NumberCarnivalCollectAni> m_NumberCarnivalCollectAni;

    Ref<ButtonTouchEffect> m_PauseBtn;
    Ref<ButtonTouchEffect> m_TutorialBtn;
    Ref<MoneyButton> m_StoreBtn;
    Ref<PropButton> m_UndoPropBtn;
    Ref<PropButton> m_HammerPropBtn;
    Ref<PropButton> m_BombPropBtn;
    Ref<PropButton> m_RocketPropBtn;

    Ref<Node> m_ScoreRow;
    Ref<Text> m_LevelText;
    Ref<Text> m_LevelTextPad;
    Ref<ScoreLabel> m_ScoreText;
    Ref<Node> m_AddScoreParent;
    Ref<Text> m_AddScorePrefab;
    Ref<Text> m_HintTipsText;
    Ref<Node> m_HintTipsCG;
    Ref<Node> m_ScoreSpeedObj;
    Ref<Text> m_SpeedText;

    Ref<Node> m_BottomUI;
    Ref<Node> m_BoardRect;
    // These share the board's edges.
    Ref<Node> m_OfferRT;
    Ref<Node> m_TargetRT;
    Ref<Node> m_HammerCenterRT;
    Ref<Node> m_HammerTopRT;
    // What a tablet has no room for.
    std::vector<Ref<Node>> m_PhoneOnlyObjs;

    LevelType m_LevelType = LevelType::Collect;
    ArcadeLevel m_ArcadeLevel;
    std::unique_ptr<ArcadeCollectHistory> m_History;
    int m_StageIndex = 0;
    int m_LevelIndex = 0;
    // The level has been won or lost, and its result is on screen.
    bool m_IsOver = false;
    // The prop in hand; Coin for none.
    PropType m_UsePropType = PropType::Coin;

    Ref<ForwardTimer> m_Timer;
    Ref<Timer> m_PairTimer;
    Ref<Timer> m_CollectTimer;
    // Seconds until a pair is shown.
    int m_HintMaxTime = 20;
    Tween m_PropAni;
    Tween m_HintTipsAni;
    bool m_IsInGuide = false;

    // Since the scene was entered.
    int m_CompleteNum = 0;
    bool m_IsTryShowDaily = false;
    // For this level.
    bool m_IsShowRemoveAdsNotice = false;
    // A carnival has begun that the player has not been told of.
    bool m_NewNumberCarnivalTurnOn = false;
};
