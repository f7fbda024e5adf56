#pragma once

#include "engine/scene/Component.h"
#include "events/streak_pass_rush/rules/WinningStreakData.h"

class ButtonTouchEffect;
class Image;
class Particles;
class Rig;
class Text;

// The winning streak's entry. At home it counts down; on the level-complete screen it slides in, and a ring shows what
// the win has brought.
class WinningStreakActivityBtn : public Component
{
public:
    // `result` is for the level-complete screen, where `resultShowProgress` shows the ring as it was before the win.
    void Init(bool result, bool resultShowProgress);
    void Hide();
    void StopTime();
    // Puts it off screen, from where PlayOutAni slides it in.
    void SetContenteIn();
    void PlayOutAni();
    // Counts the win on the ring. `lastAni` tells that it completed the ladder.
    void PlayChangeAni(bool lastAni);

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    static float GetRewardCircleAngle(float fillAmount);

    void InitData();
    void InitResultProgress(bool showProgress);
    void InitLastProgress();
    void SetProgressValue(int curIndex, int curWinCount);
    void SetFill(float fill);
    Tween FillTo(float from, float to);
    void HideProgressUI();
    // Leaves the `last` newest rewards out of the count.
    void UpdateBubbleUI(int last, const std::optional<WinningStreakData>& data);
    void StartRefreshTime();
    void RefreshTime();
    void ClearChickAni();
    void PlayHomeChickAni();
    void PlayResultChickAni();
    void RewardClaimEvent();
    void OnClickBtn();

    Ref<Node> m_Rect;
    Ref<Node> m_RewardSliderContent;
    Ref<Node> m_ProgressGroup;
    Ref<Image> m_Progress;
    Ref<Node> m_ProgressHandle;
    Ref<Node> m_TimeHomeBg;
    Ref<Node> m_TimeResultBg;
    Ref<Text> m_TimeText;
    Ref<Node> m_BubbleUI;
    Ref<Text> m_ClaimCount;
    Ref<ButtonTouchEffect> m_ClickBtn;
    Ref<Rig> m_ChickSkeleton;
    // The record that stands for the win.
    Ref<Node> m_CDRect;
    Ref<Particles> m_UpPS;
    Color m_TimeHomeTextColor;
    Color m_TimeResultTextColor;

    // The activity as it was at Init.
    WinningStreakData m_NewData;
    JobHandle m_TimeRefresh;
    Sequence m_ChangeAni;
};
