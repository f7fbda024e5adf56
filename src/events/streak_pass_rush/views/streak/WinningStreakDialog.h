#pragma once

#include "app/ui/UIBase.h"
#include "events/streak_pass_rush/rules/WinningStreakData.h"

#include <map>

class ButtonTouchEffect;
class NuRiseSpine;
class Text;
class WinningStreakItem;
class WinningStreakItemProgress;
class WinScrollRect;

// The winning streak as a tree that a chick climbs. It opens as the player last saw it, and then plays the wins or the
// fall since.
class WinningStreakDialog : public UIBase
{
protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow(const AnyList& parameters) override;
    void OnShowOver() override;
    void OnClose(Sequence sequence) override;

private:
    enum class AniType
    {
        None,
        Advance,
        Regress,
    };

    void InitData(const WinningStreakData& current);
    void SaveData();
    void ChangeUI();
    void InitItem();
    void InitHeightInfo();
    void InitProgressPos();
    void SetProgressValue();
    void InitPointer();
    void InitChick();
    void SetPointerText(int count);
    void RefreshTime();

    void ScrollToPos(int targetId, float time);
    void ScrollToPosDelay(int targetId, float time, float delay);
    void SetScrollEnable(bool enable);
    void OnValueChange(Vec2 position);
    void OnBeginDrag();
    void OnClickRuleBtn();
    void OnClickCloseBtn();

    // In WinningStreakDialog.Climb.cpp
    bool CanPlayAni() const { return m_AniType != AniType::None; }
    void PlayAni();
    void DoAdvanceAnim(Sequence sequence);
    void DoRegressAnim(Sequence sequence);
    void AppendSegment(Sequence sequence, WinningStreakItemProgress& segment, bool isUpwards);
    void ReachWin(WinningStreakItem& item, int win);
    void AppendLanding(Sequence sequence);
    void PlayNuRiseLoop(const WinningStreakData& data);

    Ref<ButtonTouchEffect> m_CloseBtn;
    Ref<ButtonTouchEffect> m_RuleBtn;
    Ref<Node> m_RuleDialogUI;
    Ref<Node> m_ListUI;
    Ref<Node> m_TipUI;
    Ref<Node> m_TimeUI;
    Ref<Text> m_TimeText;
    Ref<WinScrollRect> m_ScrollView;
    Ref<Node> m_ScrollRect;
    Ref<Node> m_ScrollContent;
    Ref<Node> m_ItemsContent;
    Ref<Node> m_BgRect;
    Ref<WinningStreakItem> m_Item;
    Ref<Node> m_Chick;
    Ref<NuRiseSpine> m_NuRiseSpine;
    Ref<Node> m_Pointer;
    Ref<Text> m_PointerText;

    // The activity as the view starts from it, and as it is.
    WinningStreakData m_InitData;
    WinningStreakData m_NewData;
    AniType m_AniType = AniType::None;
    // By step; the crown is under m_MaxCount.
    std::map<int, Ref<WinningStreakItem>> m_WinningStreakItemDict;
    // By the number of the win.
    std::map<int, Ref<WinningStreakItemProgress>> m_ProgressDict;
    int m_MaxCount = 0;
    float m_ScrollContentHeight = 0;
    bool m_ShowRuleDialog = false;
};
