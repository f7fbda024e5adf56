#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

#include <deque>

class ButtonTouchEffect;
class DoubleRewardObj;
class Image;
class MoneyButton;
class NewbieItem;
class Slider;
class StarPlanetUI;
class Text;
class WinningStreakActivityBtn;
struct EventInfo;

// The home screen: the current stage, the way to every other screen, the entries of the live events, and the dialogs
// that are due, one after another. All that it shows is read from the player's state.
class HomeController : public Component
{
protected:
    void Bind(Fields& fields) override;
    void OnFirstFrame() override;
    void OnPause(bool isPaused) override;
    void OnDestroy() override;

private:
    void WireButtons();
    void RegisterEvents();
    void UpdateStageUI();
    void UpdateModeUI();
    void UpdateNoAdsState();
    void OnUpdateStoreSort(const EventInfo& info);
    void UpdateLeaderboardState();
    Routine DelayPostScore();
    static void RetentionAnalytics();
    static bool IsClickNoticeBtn();
    void OnClickModeBtn();
    void OnClickNoAdsBtn();

    // HomeController.DialogQueue.cpp
    void FillDialogList();
    void Enqueue(std::string_view path);
    void ShowDialogList();

    // HomeController.Entries.cpp
    void WireEntries();
    void UpdateServerTime();
    void InitNumberCarnivalUI();
    void DrawNumberCarnivalTime();
    void OnClickNumberCarnivalBtn();
    void InitTreasureUI();
    void RefreshTreasureUI();
    // The button of the ladder that runs this week, with its time left.
    void InitEndlessTreasureUI(DateTime now);
    void InitMidNightPartyUI(DateTime now);
    // "2d 5h" while a day or more is left, else "07:05:09".
    static std::string GetTreasureTime(int remainSec);
    void UpdateTenRush();
    void ShowTenRushTimeUI();
    void InitWinningStreakObj();
    void UpdateDiziState();
    void UpdateNewbieState();

    Ref<ButtonTouchEffect> m_PlayBtn;
    // The play button's rim, which takes the mode's colour.
    Ref<Image> m_PlayImage;
    Ref<Text> m_PlayText;
    Ref<ButtonTouchEffect> m_StageListBtn;
    Ref<Text> m_StageText;
    Ref<Text> m_ScoreText;
    Ref<Text> m_StageInfoText;
    Ref<Slider> m_StageProgress;
    Ref<StarPlanetUI> m_StarPlanetUI;
    Ref<DoubleRewardObj> m_DoubleRewardObj;

    Ref<MoneyButton> m_StoreBtn;
    Ref<ButtonTouchEffect> m_SettingBtn;
    Ref<ButtonTouchEffect> TutorialBtn;
    Ref<Node> m_LeaderboardObj;
    Ref<ButtonTouchEffect> m_LeaderboardBtn;

    Ref<ButtonTouchEffect> m_ModeDropdownBtn;
    Ref<Node> m_HeroMarkObj;
    Ref<Node> m_HeroPObj;
    Ref<Node> m_HeroGuideObj;

    Ref<Node> m_LeftGroupRect;
    Ref<Node> m_RightGroupRect;
    Ref<ButtonTouchEffect> m_WeeklyBonusBtn;
    Ref<Node> m_NoAdsObj;
    Ref<ButtonTouchEffect> m_NoAdsBtn;
    Ref<Node> m_NoticeMarkObj;
    Ref<Node> m_NumberCarnivalObj;
    Ref<ButtonTouchEffect> m_NumberCarnivalBtn;
    Ref<Text> m_NumberCarnivalTimeTxt;
    Ref<Node> m_TreasureObj;
    Ref<ButtonTouchEffect> m_EndlessTreasureBtn;
    Ref<Text> m_EndlessTreasureTxt;
    Ref<ButtonTouchEffect> m_MidNightPartyBtn;
    Ref<Text> m_MidNightPartyTxt;
    Ref<ButtonTouchEffect> m_TenRushBtn;
    Ref<Text> m_TenRushTimeText;
    Ref<Node> m_WinningStreakObj;
    Ref<WinningStreakActivityBtn> m_WinningStreakActivityBtn;
    Ref<Node> m_DiziObj;
    Ref<Node> m_NewbieObj;
    Ref<NewbieItem> m_NewbieItem;

    std::deque<std::string> DialogList;
    // Each countdown has one next tick, however often it is started.
    JobHandle m_CarnivalTick;
    JobHandle m_TreasureTick;
    JobHandle m_TenRushTick;
    JobHandle m_ScorePost;
};
