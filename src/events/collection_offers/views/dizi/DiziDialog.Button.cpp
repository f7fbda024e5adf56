/*
 * Runs the dialog's one button: finished, ready to claim, or counting down. UpdateUI chooses the
 * state from the manager's data, and the countdown calls it again when it runs out. A click asks
 * the manager whether a claim is possible, begins it, and completes it at once for an ad-free
 * subscriber or else through the rewarded video. A completed claim animates its reward item and
 * refreshes the button.
 */
#include "events/collection_offers/views/dizi/DiziDialog.h"

#include "app/definitions/AdPlacement.h"
#include "app/localisation/LanguageController.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/CountdownLabel.h"
#include "app/ui/RewardedVideo.h"
#include "app/ui/UIManager.h"
#include "engine/ui/Text.h"
#include "events/collection_offers/rules/dizi/DiziManager.h"
#include "events/collection_offers/views/dizi/DiZiSpine.h"
#include "events/collection_offers/views/dizi/DiziRewardItem.h"
#include "home/rules/IAPManager.h"
#include "sdk/core/ValueMap.h"

namespace
{
constexpr float WordFontSize = 86;
constexpr float CountdownFontSize = 78;
constexpr int SecondsPerHour = 60 * 60;
} // namespace

void DiziDialog::UpdateUI()
{
    StopRefreshWaitOnlineTime();
    DiziManager& dizi = DiziManager::Instance();
    // Settled before the save data is read, so that the choice below and the remaining time rest
    // on the updated play time.
    dizi.SettlementOnlineTime(false);

    const DiziRewardData* step = dizi.GetNextCanClaimRewardData();
    if (!dizi.InDuration() || !step)
    {
        SetBtnEndUI();
    }
    else if (dizi.GetSaveData().HasClaimableStep())
    {
        SetBtnClaimUI();
    }
    else
    {
        SetBtnCountdownUI();
        // With a step of 300 seconds and 120 already played, the countdown starts at 180.
        m_NeedOnlineTime = step->m_Time - dizi.GetSaveData().m_Online;
        RefreshWaitOnlineTime();
    }
}

void DiziDialog::SetBtnEndUI()
{
    m_BtnText->SetFontSize(WordFontSize);
    m_BtnText->SetTerm(LanguageKey::finish);
    SetBtnEnable(false);
}

void DiziDialog::SetBtnClaimUI()
{
    m_BtnText->SetFontSize(WordFontSize);
    m_BtnText->SetTerm(LanguageKey::claim);
    SetBtnEnable(true);
}

void DiziDialog::SetBtnCountdownUI()
{
    m_BtnText->SetFontSize(CountdownFontSize);
    SetBtnEnable(false);
}

void DiziDialog::SetBtnEnable(bool isEnabled)
{
    m_ClaimBtn->SetInteractable(isEnabled);
}

// Zero still counts as running, so the last text before `finishStr` is 00:00. 3599 seconds go to
// the minutes form, 3600 to the other.
std::string DiziDialog::GetTimeStr(int seconds, bool& loop, std::string_view finishStr)
{
    loop = seconds >= 0;
    if (!loop)
        return std::string(finishStr);
    return seconds < SecondsPerHour ? CountdownLabel::MinutesSeconds(seconds) : CountdownLabel::DaysOrClock(seconds);
}

// By then the manager has settled the step, so the claim look follows.
void DiziDialog::RefreshWaitOnlineTime()
{
    bool loop = false;
    const std::string claim = LanguageController::Instance().GetTranslate(LanguageKey::claim);
    // The present value is shown and then lowered. Starting at 2, the button reads 00:02, 00:01
    // and 00:00, and the next call sees -1 and hands over to UpdateUI.
    const std::string text = GetTimeStr(m_NeedOnlineTime--, loop, claim);
    if (!loop)
        return UpdateUI();
    m_BtnText->SetText(text);
    m_WaitOnlineCor = Invoke(1, [this] { RefreshWaitOnlineTime(); });
}

void DiziDialog::StopRefreshWaitOnlineTime()
{
    m_WaitOnlineCor.Stop();
}

void DiziDialog::OnClickClaim()
{
    const DiziManager& dizi = DiziManager::Instance();
    const bool isAdFree = IAPManager::Instance().IsADFreeSubscribed();
    switch (dizi.CheckClaim(isAdFree))
    {
    case DiziClaimStatus::Ended: UIManager::Instance().ShowMessage("The activity has ended."); return;
    case DiziClaimStatus::TooSoon: m_DiZiSpine->ShowToast("One minute later, you can have it."); return;
    case DiziClaimStatus::NothingToClaim: return;
    case DiziClaimStatus::Ready: break;
    }

    // Only Ready gets this far. The claim fixes the level and reward, so the video offer and the
    // later grant speak of the same one.
    const DiziClaim claim = dizi.BeginClaim();
    if (isAdFree)
    {
        OnRewardAdSuccess(claim);
        return;
    }
    const auto rewardList = Zorvane::ValueMap().Set(EnumName(claim.m_Reward.m_RewardType), claim.m_Reward.m_Count);
    // The claim is captured by value because the callback may run after this method has returned.
    RewardedVideo::Offer(this, AdPlacement::Reward::Online, rewardList, [this, claim] { OnRewardAdSuccess(claim); });
}

void DiziDialog::OnRewardAdSuccess(const DiziClaim& claim)
{
    DiziManager& dizi = DiziManager::Instance();
    // If the manager refuses the claim, nothing is animated and the button stays as it is.
    if (!dizi.CompleteClaim(claim))
        return;

    // No step after this one means the ladder is done. The dialog then closes from the animation's
    // callback, so the reward is seen first.
    const bool isLast = !dizi.FindRewardData(claim.m_Level + 1);
    const auto closeAfterLast = [this, isLast] {
        if (isLast)
            CloseSelf();
    };
    if (DiziRewardItem* item = FindRewardItem(claim.m_Level))
        item->PlayClaimAni(claim.m_Reward, {this, closeAfterLast});
    UpdateUI();
}
