#pragma once

#include "app/definitions/RewardInfo.h"
#include "app/ui/UIBase.h"

class ADFreeBadge;
class Button;
class ButtonTouchEffect;
class SignInRewardItem;
class Text;

// Today's sign-in rewards, to be taken as they are or doubled for a video. It closes the calendar with it.
class DailySignInRewardDialog : public UIBase
{
protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow(const AnyList& parameters) override;

private:
    void UpdateData();
    // The row at `i`, where its count of rows puts it.
    void ShowRewardData(size_t i);
    void ShowADFreeUI();
    int Multiplier() const;
    SignInRewardItem& ItemOf(const RewardInfo& reward) const;
    void OnClickClaimBtn();
    void OnClickVideoBtn();
    void OnVideoWatched();
    void GetReward(bool isVideo, bool isADFree);
    void CloseUI();

    // In the order of RewardType.
    std::vector<Ref<SignInRewardItem>> m_SignInRewardItems;
    Ref<ButtonTouchEffect> m_VideoBtn;
    Ref<Text> m_VideoText;
    Ref<Node> m_ADImage;
    Ref<ADFreeBadge> m_RectADFree;
    // Stands in for the video mark and its text once the video has been watched.
    Ref<Node> m_CollectText;
    Ref<ButtonTouchEffect> m_ClaimBtn;
    Ref<Button> m_BgBtn;

    int m_DayIndex = 0;
    std::vector<RewardInfo> m_RewardInfoList;
    bool m_IsTenPass = false;
    bool m_IsDoubled = false;
    bool m_IsRewarded = false;
};
