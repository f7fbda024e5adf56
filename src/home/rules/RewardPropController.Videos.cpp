/*
 * Decides when a video may be offered for a prop, a gift on the board or a revive. Daily counters
 * and per-stage flags lie in the player prefs: InitVideoProp renews the counters on a new day, and
 * ClearLevelHistory clears the flags. CheckCanShowVideoProp and CheckCanShowCatGift spend the
 * offer when they say yes, so they have to come after the other conditions. For gifts on the
 * board, LoadLevel sets the counts, FindPair lowers them and TryShowPairReward compares the
 * shares.
 */
#include "home/rules/RewardPropController.h"
#include "app/core/GameManager.h"
#include "app/core/UserStatusManager.h"
#include "app/definitions/RemoteConfigDefine.h"
#include "app/definitions/ResourceType.h"
#include "app/storage/PlayerDataModule.h"
#include "app/storage/PlayerPrefsUtil.h"
#include "app/ui/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "puzzle/model/CellKinds.h"
#include "sdk/core/FirebaseRemoteConfig.h"

namespace
{
// A remote number, and what stands in when it cannot be looked up.
struct RemoteNumber
{
    const char* m_Key;
    int m_Fallback;

    int Read() const { return Zorvane::FirebaseRemoteConfig::GetIntValue(m_Key, m_Fallback); }
};

constexpr RemoteNumber PropsPerDay{RemoteConfigDefine::video_prop_num, 10};
constexpr RemoteNumber RevivesPerDay{RemoteConfigDefine::video_revive_num, 6};
constexpr RemoteNumber FreeUserRevivesPerDay{RemoteConfigDefine::zq_video_revive_num_free_user, 9};
constexpr RemoteNumber CatGiftsPerDay{RemoteConfigDefine::config_video_cat_gift_num, 2};
// With 0, the first level of a stage is the one that can have the cat gift.
constexpr RemoteNumber CatGiftEveryLevels{RemoteConfigDefine::config_video_cat_gift_level, 0};

constexpr int FirstOfferLevel = 3;
// The coin shop's smallest pack.
constexpr int SmallestPack = 2;

// A draw from 0 to 100 gives the first prop whose bound it is below, else a bomb.
constexpr std::pair<float, PropType> PropBounds[] = {
    {30, PropType::Hammer}, {40, PropType::Rocket}, {60, PropType::Undo}, {85, PropType::Boost}};

// Each stage has a level in progress, and so flags of its own.
std::string LevelKey(std::string_view format)
{
    return Format(format, PlayerDataModule::Instance().CurrentStageIndex());
}

bool MayOfferInLevel(std::string_view offeredFormat)
{
    const PlayerDataModule& player = PlayerDataModule::Instance();
    // Level indices count from 0, so a player is a beginner in stage 0 until index 3 is unlocked.
    const bool isBeginner = player.UnlockedStageIndex() == 0 && player.UnlockedLevelIndex() < FirstOfferLevel;
    return !isBeginner && !PlayerPrefsUtil::GetBool(LevelKey(offeredFormat));
}

bool IsCatGiftLevel()
{
    const int level = PlayerDataModule::Instance().CurrentLevelIndex();
    const int64_t every = CatGiftEveryLevels.Read();
    // The test for 0 also keeps the remainder from dividing by zero. With 5, the levels with index
    // 0, 5, 10 and so on qualify.
    return every == 0 ? level == 0 : level % every == 0;
}
} // namespace

void RewardPropController::InitVideoProp()
{
    // On the same day, or with a stored date that lies ahead, the counters stay as they are.
    if (DaysSince(Const::VideoPropDate) <= 0)
        return;
    PlayerPrefsUtil::SetDateTime(Const::VideoPropDate, m_NowDate);
    PlayerPrefsUtil::SetInt(Const::VideoPropNum, 0);
    PlayerPrefsUtil::SetInt(Const::VideoReviveNum, 0);
    // This counter holds the gifts left and runs down, while the two above count up from 0.
    PlayerPrefsUtil::SetInt(Const::VideoCatGiftNum, CatGiftsPerDay.Read());
}

bool RewardPropController::CheckCanShowVideoProp()
{
    if (!MayOfferInLevel(Const::IsShowLevelVideoProp) ||
        PlayerPrefsUtil::GetInt(Const::VideoPropNum) >= PropsPerDay.Read())
        return false;

    // The flag and the count are written after both checks have passed, so a refusal costs the
    // player nothing.
    PlayerPrefsUtil::SetBool(LevelKey(Const::IsShowLevelVideoProp), true);
    const int offersToday = PlayerPrefsUtil::AddInt(Const::VideoPropNum, 1);
    Log::Info(Format("Video Prop Num: {0}", offersToday));
    return true;
}

PropType RewardPropController::GetRandomPropType() const
{
    const float draw = Random::Range(0.0f, 100.0f);
    // The bounds must rise for the first match to be the right one. A draw of 35 is not below 30
    // but is below 40, so it gives a rocket. The chances are 30, 10, 20 and 25 percent, with 15
    // left for the bomb.
    for (const auto& [bound, kind] : PropBounds)
        if (draw < bound)
            return kind;
    return PropType::Bomb;
}

bool RewardPropController::ShowVideoPropDialog(std::string_view propCart, PropType propType)
{
    if (GameManager::IsPC())
        return false;
    UIManager::Instance().ShowUI(UIPath::VideoPropDialog, {propCart, propType});
    return true;
}

bool RewardPropController::TryShowFailureVideoProp()
{
    // The exchange clears the request before the checks, so one failure leads to one try at most,
    // even if that try is refused. Without a request, no offer is spent.
    return std::exchange(m_NeedFailureVideoProp, false) && CheckCanShowVideoProp() &&
           ShowVideoPropDialog(AnalyticPropCart::FailureVideoReward, GetRandomPropType());
}

void RewardPropController::TryShowCoinShopVideoProp(PropType propType)
{
    // The check that spends the offer stands last, so a player who has enough of the prop doesn't
    // lose it.
    if (propType != PropType::Coin && !PlayerDataModule::Instance().CheckIsEnough(propType, SmallestPack) &&
        CheckCanShowVideoProp())
        ShowVideoPropDialog(AnalyticPropCart::CoinShopVideoReward, propType);
}

void RewardPropController::LoadLevel(int /*line*/, int levelNumTotal, int levelRemainNum)
{
    m_LevelNumTotal = levelNumTotal;
    m_LevelRemainNum = levelRemainNum;
    // This share stays fixed during the level, while RemainingShare falls with each pair found.
    m_LevelRemainRatio = RemainingShare();
}

float RewardPropController::RemainingShare() const
{
    return m_LevelNumTotal > 0 ? static_cast<float>(m_LevelRemainNum) / static_cast<float>(m_LevelNumTotal) : 0;
}

FindType RewardPropController::TryShowPairReward()
{
    const std::string placedKey = LevelKey(Const::IsHalfShowVideoProp);
    // A level loaded with 60 of 60 numbers starts at 1 and qualifies once 30 are left, which is
    // 0.5. One loaded with 18 of 60 starts at 0.3, below a third, and gets nothing. A level
    // without numbers has share 0 and fails here too.
    if (m_LevelRemainRatio < Const::PairRewardCheckRatios.back() ||
        RemainingShare() > Const::PairRewardCheckRatios.front() || PlayerPrefsUtil::GetBool(placedKey))
        return FindType::None;

    // The cat gift goes first, and when it is granted the video prop's daily count is not touched.
    const bool isCatGift = IsCatGiftLevel() && CheckCanShowCatGift();
    if (!isCatGift && !CheckCanShowVideoProp())
        return FindType::None;
    // The flag is set only on success, so after a refusal a later pair can try again.
    PlayerPrefsUtil::SetBool(placedKey, true);
    return isCatGift ? FindType::CatGift : FindType::Egg;
}

bool RewardPropController::CheckCanShowCatGift()
{
    // Without a stored counter, the full daily number counts as left.
    const int giftsLeft = PlayerPrefsUtil::GetInt(Const::VideoCatGiftNum, CatGiftsPerDay.Read());
    if (!MayOfferInLevel(Const::IsShowCatGiftVideo) || giftsLeft <= 0)
        return false;

    PlayerPrefsUtil::SetInt(Const::VideoCatGiftNum, giftsLeft - 1);
    PlayerPrefsUtil::SetBool(LevelKey(Const::IsShowCatGiftVideo), true);
    return true;
}

void RewardPropController::ShowPairRewardDialog()
{
    ShowVideoPropDialog(AnalyticPropCart::PairVideoReward, GetRandomPropType());
}

void RewardPropController::ClearLevelHistory()
{
    // The keys are built from the current stage, so call this while the stage to be cleared is
    // still the current one.
    for (const char* format : {Const::IsShowLevelVideoProp, Const::IsShowCatGiftVideo, Const::IsHalfShowVideoProp})
        PlayerPrefsUtil::SetBool(LevelKey(format), false);
}

bool RewardPropController::CheckCanVideoRevive() const
{
    const bool isFree = UserStatusManager::Instance().GetUserStatus() == UserStatus::Free;
    // Free users have a limit of their own. This only compares; the count rises in UseVideoRevive,
    // which the caller must call for each revive used.
    return PlayerPrefsUtil::GetInt(Const::VideoReviveNum) < (isFree ? FreeUserRevivesPerDay : RevivesPerDay).Read();
}

void RewardPropController::UseVideoRevive()
{
    PlayerPrefsUtil::AddInt(Const::VideoReviveNum, 1);
}
