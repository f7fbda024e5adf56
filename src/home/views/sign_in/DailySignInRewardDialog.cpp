/*
 * Claims the day's gift, either plain or doubled by a video or the ad-free subscription. Opening
 * it reads the day and its rewards, which then stay fixed while the multiplier may change. Every
 * way of claiming goes through GetReward, which acts once, and ends in CloseUI, which also closes
 * the calendar and sends the prizes flying. After a video the two are apart: the gift is granted
 * at once, and the same button then serves to collect and close.
 */
#include "home/views/sign_in/DailySignInRewardDialog.h"

#include "app/core/GameManager.h"
#include "app/definitions/AdPlacement.h"
#include "app/definitions/AnalyticsEvents.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/PropFlight.h"
#include "app/ui/RewardedVideo.h"
#include "app/ui/UIManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ADFreeBadge.h"
#include "home/rules/IAPManager.h"
#include "home/rules/RewardPropController.h"
#include "home/views/sign_in/SignInRewardItem.h"
#include "sdk/ads/AdManager.h"
#include "sdk/core/AnalyticsManager.h"

REGISTER_COMPONENT(DailySignInRewardDialog);

using Zorvane::AnalyticsManager;

namespace
{
// Where the items stand for each number of rewards. Any count other than 1 to 3 gets the four
// places, so the caller has to check its index against them.
std::vector<Vec2> Positions(size_t count)
{
    switch (count)
    {
    case 1: return {{0, -80}};
    case 2: return {{-170, -60}, {170, -60}};
    case 3: return {{-230, 160}, {230, 160}, {0, -160}};
    default: return {{-200, 160}, {200, 160}, {-200, -160}, {200, -160}};
    }
}
} // namespace

void DailySignInRewardDialog::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_SignInRewardItems, m_VideoBtn, m_VideoText, m_ADImage, m_RectADFree, m_CollectText, m_ClaimBtn,
         m_BgBtn);
}

void DailySignInRewardDialog::OnCreate()
{
    m_VideoBtn->AddListener(this, [this] { OnClickVideoBtn(); });
    m_ClaimBtn->AddListener(this, [this] { OnClickClaimBtn(); });

    // A subscriber's way out is the video button, which needs no video, so it stays even on a PC.
    if (IAPManager::Instance().IsADFreeSubscribed())
        m_ClaimBtn->SetActive(false);
    else if (GameManager::IsPC())
    {
        // Without the video button, a press on the background claims as well as the claim button
        // does.
        m_VideoBtn->SetActive(false);
        m_BgBtn->OnClick(this, [this] { OnClickClaimBtn(); });
    }
}

void DailySignInRewardDialog::OnShow(const AnyList& /*parameters*/)
{
    const RewardPropController& rewards = RewardPropController::Instance();
    m_IsTenPass = PlayerDataModule::Instance().TenPassIsGetPass();
    // Read before signing in, when the number of days signed is also the index of today: after 3
    // days, index 3 is the fourth gift.
    m_DayIndex = rewards.DailySignInDays();
    m_RewardInfoList = rewards.GetSignInReward(m_DayIndex);

    // There is an item for each kind of prop, so all are hidden first and only those in today's
    // gift are shown again.
    for (const Ref<SignInRewardItem>& item : m_SignInRewardItems)
        item->Hide();
    UpdateData();
    ShowADFreeUI();
}

void DailySignInRewardDialog::UpdateData()
{
    for (size_t i = 0; i < m_RewardInfoList.size(); ++i)
        ShowRewardData(i);
}

void DailySignInRewardDialog::ShowRewardData(size_t i)
{
    const std::vector<Vec2> positions = Positions(m_RewardInfoList.size());
    // Rewards beyond the fourth have no place and are not shown.
    if (i >= positions.size())
        return;
    const RewardInfo& reward = m_RewardInfoList[i];
    ItemOf(reward).Show(reward.m_Count * Multiplier(), m_IsTenPass, positions[i]);
}

void DailySignInRewardDialog::ShowADFreeUI()
{
    m_RectADFree->Show();
}

int DailySignInRewardDialog::Multiplier() const
{
    // The pass and the doubling multiply each other: a reward of 5 shows as 10 with either one and
    // as 20 with both.
    return (m_IsTenPass ? 2 : 1) * (m_IsDoubled ? 2 : 1);
}

SignInRewardItem& DailySignInRewardDialog::ItemOf(const RewardInfo& reward) const
{
    // The prop's enum value is the index, so the bound items must stand in the order of PropType.
    // Two rewards of one kind would share an item.
    return *m_SignInRewardItems[static_cast<size_t>(reward.RewardType2PropType())];
}

void DailySignInRewardDialog::OnClickClaimBtn()
{
    // Neither flag is set, so the gift is not doubled, though a pass still counts.
    GetReward(false, false);
    CloseUI();
}

void DailySignInRewardDialog::OnClickVideoBtn()
{
    // Also reached on the second press, after a video. GetReward then does nothing, and the press
    // only closes the dialogs.
    if (m_IsRewarded || IAPManager::Instance().IsADFreeSubscribed())
    {
        GetReward(false, true);
        CloseUI();
        return;
    }
    Zorvane::ValueMap rewardList;
    // The video offer is given the plain counts, without the pass or the doubling.
    for (const RewardInfo& reward : m_RewardInfoList)
        rewardList.Set(EnumName(reward.m_RewardType), reward.m_Count);
    RewardedVideo::Offer(this, AdPlacement::Reward::DailyBonus, rewardList, [this] { OnVideoWatched(); });
}

// The dialog stays, to show the doubled amounts.
void DailySignInRewardDialog::OnVideoWatched()
{
    GetReward(true, false);
    // Turns the video button into the collect button, and leaves it as the one to press by hiding
    // the claim button.
    m_ADImage->SetActive(false);
    m_VideoText->SetActive(false);
    m_CollectText->SetActive(true);
    m_ClaimBtn->SetActive(false);
}

void DailySignInRewardDialog::GetReward(bool isVideo, bool isADFree)
{
    // Grants the gift once only. A later call returns before it can change the doubling or sign in
    // again, so the amounts on show stay as claimed.
    if (std::exchange(m_IsRewarded, true))
        return;
    // Set before the redraw, which reads it through Multiplier.
    m_IsDoubled = isVideo || isADFree;
    UpdateData();
    Zorvane::AdManager::ClearRewardHandler();
    // Signing in is told how the gift was claimed, not the amounts worked out here, so both sides
    // must follow the same multipliers.
    RewardPropController::Instance().SignIn(isVideo, isADFree);

    // The video is tested first, then the subscription; what remains is a plain claim.
    const char* event = isVideo    ? AnalyticsEvents::Click_DailySignIn_DoubleVideo
                        : isADFree ? AnalyticsEvents::Click_DailySignIn_ADFreePrivilege
                                   : AnalyticsEvents::Click_DailySignIn_Claim;
    AnalyticsManager::SendEvent(event, {{"DayIndex", m_DayIndex}, {"IsTenPass", m_IsTenPass}});
}

void DailySignInRewardDialog::CloseUI()
{
    CloseSelf();
    UIManager::Instance().CloseUI(UIPath::DailySignInDialog);

    // Each prize leaves from the item that showed it, with the same multiplied count that the
    // player saw.
    for (const RewardInfo& reward : m_RewardInfoList)
        PropFlight::Send(reward.RewardType2PropType(), ItemOf(reward).GetPos(), reward.m_Count * Multiplier(), false);
}
