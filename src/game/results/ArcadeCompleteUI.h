#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

#include <deque>

class ButtonTouchEffect;
class CarnivalProgress;
class CompleteEggAni;
class CompleteEntries;
class DoubleRewardObj;
class Particles;
class RankClimb;
class RewardRing;
class StageCompletePanel;
class StarPlanetUI;
class Text;
struct EventInfo;

// The screen after a won level, "Prefab/Game/ArcadeCompleteUI". It plays a fixed script: the egg pops up, the
// board's numbers turn into stars, those fly into the planet, the reward ring and the live events move on, and the
// button for the next level comes in.
class ArcadeCompleteUI : public Component
{
public:
    // The level has been recorded and its stars added; they start from the world positions in `targetPosList`.
    // `stageIndex` is the stage that the level belongs to. `aniFinish` runs when the script has played.
    void Show(int stageIndex, int levelID, int stageScore, int oldStarNum, std::vector<Vec2> targetPosList,
              Callback<void()> aniFinish);
    // Active from Show until the player leaves the screen.
    Node& Content() const { return *m_Content; }

    // Logs the player's stocks.
    static void ShowNumberAwardCount();

protected:
    void Bind(Fields& fields) override;
    void OnFirstFrame() override;

private:
    void ShowPlanetUI(int oldStarNum, const std::vector<Vec2>& targetPosList);
    // A star flies from a swept cell's position.
    void CreateCompleteNumStar(const EventInfo& info);
    void PlayStarCollectAni();
    void PlayCompleteAni();
    Sequence PlayeSliderRewardAnim();
    void EndScript();
    void PlayNextBtnAni();
    void QueueDialogs();
    void ShowRateDialog();
    void ShowDialogList();

    void OnClickNextLevelBtn();
    void OnClickHomeBtn();
    void OnClickNewGameBtn();
    void ShowStageComplete();

    Ref<Node> m_Content;
    // These two cover the board once the egg and the stars have had their turn on it: behind the planet, and before it.
    Ref<Node> m_Background;
    Ref<Node> m_UIObj;
    Ref<Node> m_StandardBg;
    Ref<Node> m_TenRushBg;
    Ref<CompleteEggAni> m_CompleteEggAni;
    Ref<StarPlanetUI> m_StarPlanetUI;

    Ref<Node> m_LevelCompleteObj;
    Ref<Text> m_LevelText;
    Ref<Node> m_LevelTitle;
    Ref<Particles> m_Confetti;
    // Fills the room of the live events while neither has a block to show.
    Ref<Node> m_Mascot;
    Ref<CompleteEntries> m_Entries;
    Ref<RewardRing> m_RewardRing;
    Ref<CarnivalProgress> m_CarnivalProgress;
    Ref<RankClimb> m_RankClimb;
    Ref<ButtonTouchEffect> m_NextLevelBtn;
    // Around the button, so that its entrance and the button's own bounce do not share a scale.
    Ref<Node> m_NextLevelRect;
    Ref<Text> m_NextLevelText;
    Ref<Particles> m_NextParticle;
    Ref<DoubleRewardObj> m_DoubleRewardObj;

    Ref<StageCompletePanel> m_StageCompleteObj;
    Ref<ButtonTouchEffect> m_HomeBtn;
    Ref<ButtonTouchEffect> m_NewGameBtn;

    int m_StageIndex = 0;
    int m_LevelID = 0;
    int m_StageScore = 0;
    bool m_IsLastLevel = false;
    Callback<void()> m_AniFinish;
    // The paths of the dialogs that wait for their turn.
    std::deque<std::string> m_DialogList;
};
