#pragma once

#include "app/ui/UIBase.h"
#include "engine/core/DateTime.h"

class ButtonTouchEffect;
class PassExtraItem;
class PassInfoItem;
class ScrollView;
class Slider;
class TenPassShowReward;
class Text;
struct EventInfo;

// The ten pass's season: its time, the player's level, and the track of free and premium rewards.
// Its parameter says whether it was opened to buy the pass; it then offers it every time, and not just once a season.
class TenPassPanel : public UIBase
{
protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow(const AnyList& parameters) override;
    void OnShowOver() override;
    void OnDestroy() override;

private:
    void Refresh();
    void UpdateProgress();
    void StartCountdown();
    void BuildRows();
    void PlaceUnlockedLine();
    void ScrollToFirstReward();
    void OnScrolled();
    void UpdateTitleLayer(const EventInfo& info);
    void OnClickGetPass();
    void OnClickClose();

    Ref<Text> m_SeasonText;
    Ref<Text> m_RemainTime;
    Ref<Slider> m_LevelProgress;
    Ref<Text> m_LevelText;
    Ref<Text> m_NextLevelText;
    Ref<Text> m_ExpProgress;
    Ref<ButtonTouchEffect> m_CloseBtn;
    Ref<ButtonTouchEffect> m_GetPassBtn;
    Ref<Node> m_PurchasedObj;
    Ref<ScrollView> m_ScrollRect;
    Ref<TenPassShowReward> m_PreviewReward;
    Ref<Node> m_TitleContent;
    Ref<Node> m_ItemParent;
    Ref<PassInfoItem> m_RowTemplate;
    Ref<Node> m_UnlockedLineRect;
    Ref<PassExtraItem> m_PassExtraItem;

    std::vector<Ref<PassInfoItem>> m_PassItemList;
    // The season that the header shows, and its end.
    int m_SeasonLevel = 0;
    DateTime m_EndTime;
    Tween m_Glide;
    bool m_HasRewarded = false;
    bool m_IsPurchaseEntrance = false;
};
