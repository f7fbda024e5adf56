#pragma once

#include "app/ui/UIBase.h"
#include "engine/render/Sprite.h"

#include <array>

class ADFreeBadge;
class ButtonTouchEffect;
class DiZiSpine;
class DiziRewardItem;
class Image;
class Slider;
class Text;
struct DiziClaim;
struct EventInfo;

// The play-time event's ladder, with the button that counts down to the next step and then claims it.
// It takes what opened it, if that was not a queue of dialogs.
class DiziDialog : public UIBase
{
public:
    static constexpr int FROM_CLICK = 0;
    static constexpr int FROM_AUTOMATIC = 1;

    // The time still to play: mm:ss below an hour, hh:mm:ss below a day, else "1d 2h". A negative span gives
    // `finishStr`, and `loop` false.
    static std::string GetTimeStr(int seconds, bool& loop, std::string_view finishStr);

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow(const AnyList& parameters) override;
    void OnClose(Sequence sequence) override;
    void OnCloseOver() override;

private:
    // The slider's value with so many steps settled, which is where the layout has its stars.
    static constexpr std::array m_ProgressPoints = {0.0f, 0.17f, 0.44f, 0.71f, 1.0f};

    void OnOnlineSettlement(const EventInfo& info);
    void OnDiziPause(const EventInfo& info);
    // Only for an ad-free subscriber.
    void ShowADFreeUI();

    // The ladder
    void InitRewardUI();
    void InitProgressUI();
    void PlayProgressAni();
    void LightStar(int level);
    DiziRewardItem* FindRewardItem(int level) const;

    // The button
    void UpdateUI();
    void SetBtnEndUI();
    void SetBtnClaimUI();
    void SetBtnCountdownUI();
    void SetBtnEnable(bool isEnabled);
    void RefreshWaitOnlineTime();
    void StopRefreshWaitOnlineTime();
    void OnClickClaim();
    void OnRewardAdSuccess(const DiziClaim& claim);

    Ref<ButtonTouchEffect> m_CloseBtn;
    Ref<ButtonTouchEffect> m_ClaimBtn;
    Ref<Text> m_BtnText;
    Ref<ADFreeBadge> m_RectADFree;
    Ref<Slider> m_Slider;
    Ref<DiZiSpine> m_DiZiSpine;
    // One of each for every step.
    std::vector<Ref<DiziRewardItem>> m_OnlineRewardItems;
    std::vector<Ref<Image>> m_ProgressStarList;
    std::vector<Ref<Text>> m_PlayTimeTexts;
    // Unlit, and lit.
    std::vector<Sprite> m_StarSprites;

    // The settled step that the slider shows, or is on its way to.
    int m_CurSettlementLevel = 0;
    Tween m_ProgressAni;
    int m_NeedOnlineTime = 0;
    JobHandle m_WaitOnlineCor;
};
