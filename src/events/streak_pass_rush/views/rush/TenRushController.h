#pragma once

#include "engine/scene/Component.h"

class Button;
class ButtonTouchEffect;
class CountdownLabel;
class DoubleRewardObj;
class TenRushPlayerView;
class TenRushShowReward;
class Text;

// The ten rush's lobby (Scenes/TenRush): the season, its podium, the player's place and the way into the next level.
class TenRushController : public Component
{
protected:
    void Bind(Fields& fields) override;
    void OnFirstFrame() override;

private:
    void WireButtons();
    void RefreshUIData();
    void ShowTenRushTimeUI();
    void ResetLocalPhoto();
    void ShowPlayers();
    void OnCloseBtnClick();
    void OnPlayBtnClick();
    void OnRulesBtnClick();
    void OnLeaderboardBtnClick();
    void OnClickTopRewardClick(int topRank, Vec2 worldPosition);
    void OnBtnClick();

    Ref<Text> m_SeasonText;
    Ref<CountdownLabel> m_SeasonTimeText;
    Ref<Text> m_LevelText;
    Ref<Text> m_CurrentScoreText;
    // These two go from rank 1 to rank 3.
    std::vector<Ref<TenRushPlayerView>> m_TopObjs;
    std::vector<Ref<ButtonTouchEffect>> m_TopRewardBtns;
    Ref<TenRushPlayerView> m_SelfObj;
    Ref<ButtonTouchEffect> m_BackBtn;
    Ref<ButtonTouchEffect> m_RulesBtn;
    Ref<ButtonTouchEffect> m_LeaderboardBtn;
    Ref<ButtonTouchEffect> m_PlayBtn;
    // Lies under all the others.
    Ref<Button> m_Btn;
    Ref<DoubleRewardObj> m_DoubleRewardObj;
    Ref<TenRushShowReward> m_TenRushShowReward;

    // The rank whose prize was asked for last.
    int m_TopRank = 0;
};
