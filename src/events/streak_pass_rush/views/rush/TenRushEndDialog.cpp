/*
 * Shows the final rank with its prize, grants the prize on claiming and plays an egg that opens to
 * reveal it. Init sorts the leaderboard, stores the rank and draws the preview from it. Claiming
 * replaces m_Rewards with what was really granted, and closing sends exactly that list flying to
 * the counters. The close button is switched on at the end of the egg's animation, so the usual
 * path is claim, egg, close.
 */
#include "events/streak_pass_rush/views/rush/TenRushEndDialog.h"

#include "app/audio/AudioManager.h"
#include "app/core/EventManager.h"
#include "app/definitions/AnalyticsEvents.h"
#include "app/definitions/StorageKeys.h"
#include "app/localisation/LanguageKey.h"
#include "app/storage/PlayerDataModule.h"
#include "app/storage/PlayerPrefsUtil.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/PropFlight.h"
#include "app/ui/RewardIcons.h"
#include "engine/core/Format.h"
#include "engine/render/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/streak_pass_rush/rules/TournamentController.h"
#include "events/streak_pass_rush/views/rush/TenRushSeason.h"
#include "sdk/core/AnalyticsManager.h"

#include <ranges>

REGISTER_COMPONENT(TenRushEndDialog);

using Zorvane::AnalyticsManager;

namespace
{
constexpr float EggMoveSeconds = 0.5f;
constexpr float EggCrackSeconds = 0.4f;
constexpr float EggFadeSeconds = 0.5f;

// Ranks count from 1, and ranks past the end share the last entry: with 4 entries, rank 2 gives
// index 1 and rank 9 gives index 3, while rank 0 falls back to index 0. The list must not be
// empty, as clamp needs an upper bound of at least 1.
template <class T>
const T& ForRank(const std::vector<T>& entries, int rank)
{
    return entries[std::clamp(rank, 1, static_cast<int>(entries.size())) - 1];
}

void ShowAmount(Image& image, Text& label, Sprite sprite, int count)
{
    image.SetSprite(sprite);
    image.SetNativeSize();
    label.SetText(Format("+{0}", count));
}

// Reads the rank from the tournament, so it has to run after the final sort in Init.
void ReportShown(const TournamentController& tournament)
{
    // The level reached is stored under a key made from the stage index and the game mode, and
    // both must match the key it was saved under.
    const std::string levelKey =
        Format(GameDefine::ArcadeLevelIndex, PlayerDataModule::TenRushStageIndex, GameMode::TenRush);
    AnalyticsManager::SendEvent(AnalyticsEvents::Dialog_TenRush_End_Show,
                                {{"season", tournament.GetTenRushData().seasonNum},
                                 {"rank", tournament.TenRushSelf().rank},
                                 {"score", tournament.TenRushSelf().score},
                                 {"level", PlayerPrefsUtil::GetInt(levelKey)}});
}
} // namespace

void TenRushEndDialog::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_CloseBtn, m_ClaimBtn, m_SeasonText, m_RankText, m_AchievementImage, m_EggImage, m_EggAniObj);
    BIND(fields, m_RewardObj, m_LeftRewardImage, m_LeftRewardNumText, m_RightRewardImage, m_RightRewardNumText);
    BIND(fields, m_EggSpriteArray, m_EggSkinArray, m_RightSpriteArray);
}

void TenRushEndDialog::OnCreate()
{
    m_CloseBtn->AddListener(this, [this] { OnClickCloseBtn(); });
    m_ClaimBtn->AddListener(this, [this] { OnClickClaimBtn(); });
}

void TenRushEndDialog::OnShow(const AnyList&)
{
    Init();
}

// The rank is sorted again at every opening, until the prize is claimed.
void TenRushEndDialog::Init()
{
    TournamentController& tournament = TournamentController::Instance();
    // Has to come before the rank is read, because the stored rank, the rewards and the pictures
    // below all follow from it.
    tournament.TenRushEndSort();
    const int rank = tournament.TenRushSelf().rank;
    tournament.SetSeasonRank(rank);
    m_Rewards = TournamentController::GetReward(rank);

    TenRushSeason::ShowTitle(*m_SeasonText);
    m_RankText->SetTerm(LanguageKey::rush_rank, Format("<color=#fff000>#{0}</color>", rank));
    ShowPrize(rank);
    ReportShown(tournament);
}

void TenRushEndDialog::ShowPrize(int rank)
{
    m_EggImage->SetSprite(ForRank(m_EggSpriteArray, rank));
    m_EggAniObj->SetSkin(ForRank(m_EggSkinArray, rank));
    // The last reward always goes to the right, with a picture chosen by rank. The list must hold
    // at least one entry.
    ShowAmount(*m_RightRewardImage, *m_RightRewardNumText, ForRank(m_RightSpriteArray, rank), m_Rewards.back().m_Count);

    const RewardInfo& first = m_Rewards.front();
    // The left side is for a prop in first place. A list that holds only coins has the same entry
    // at front and back, so the left side is hidden and the coins are not shown twice.
    const bool hasProp = first.m_RewardType != RewardType::Coin;
    m_LeftRewardImage->Parent()->SetActive(hasProp);
    if (hasProp)
        ShowAmount(*m_LeftRewardImage, *m_LeftRewardNumText, RewardIcons::Of(first.m_RewardType), first.m_Count);
}

void TenRushEndDialog::OnClickClaimBtn()
{
    // Granted before the egg opens, so that quitting meanwhile loses nothing. The counters learn of it at the close.
    m_Rewards = TournamentController::Instance().ClaimSeasonReward();
    m_AchievementImage->SetActive(false);
    m_SeasonText->SetActive(false);
    m_RankText->SetActive(false);
    // Hidden at once, so that a second tap can't claim again while the egg is moving.
    m_ClaimBtn->SetActive(false);
    PlayEggAnim();

    EventManager::Instance().TriggerEvent(EventName::TEN_RUSH_INIT);
    AnalyticsManager::SendEvent(AnalyticsEvents::Click_TenRush_End_Claim);
}

void TenRushEndDialog::PlayEggAnim()
{
    // The still picture travels for 0.5 seconds, then the animated egg takes its place, cracks for
    // 0.4 and fades for 0.5. The reward and the close button therefore appear 1.4 seconds after
    // the claim.
    Animate()
        .Append(m_EggImage->WorldMoveTo(m_RewardObj->WorldPosition(), EggMoveSeconds))
        .Call([this] {
            m_EggImage->SetActive(false);
            m_EggAniObj->SetActive(true);
        })
        .Wait(EggCrackSeconds)
        .Append(m_EggAniObj->FadeTo(0, EggFadeSeconds))
        .Then([this] {
            m_EggAniObj->SetActive(false);
            m_RewardObj->SetActive(true);
            AudioManager::Instance().PlayAudioEffect("m_reward_pop");
            // Comes last, because the props set off from the reward's position when this button is
            // tapped.
            m_CloseBtn->SetActive(true);
        });
}

void TenRushEndDialog::OnClickCloseBtn()
{
    const Vec2 start = m_RewardObj->WorldPosition();
    // Goes from the last reward to the first, so the one shown on the right is sent first. Only
    // the flight happens here; the rewards were granted at the claim.
    for (const RewardInfo& reward : m_Rewards | std::views::reverse)
        PropFlight::Send(reward.RewardType2PropType(), start, reward.m_Count, true);
    AnalyticsManager::SendEvent(AnalyticsEvents::Click_TenRush_End_Close);
    CloseSelf();
}
