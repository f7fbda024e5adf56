#pragma once

#include "app/core/Singleton.h"
#include "app/definitions/RewardInfo.h"
#include "engine/core/DateTime.h"

#include <array>

enum class FindType;

// The rules of the free rewards: the daily sign-in, video props and gifts found in pairs.
// "Today" is the day on which it was first used, for as long as the game runs.
class RewardPropController : public Singleton<RewardPropController>
{
public:
    struct Const
    {
        static constexpr auto FirstEnterDate = "FirstEnterDate";
        static constexpr auto LastEnterDate = "LastEnterDate";
        static constexpr auto VideoPropDate = "VideoPropDate";
        static constexpr auto VideoPropNum = "VideoPropNum";
        static constexpr auto VideoReviveNum = "VideoReviveNum";
        static constexpr auto VideoCatGiftNum = "VideoCatGiftNum";
        static constexpr auto IsShowLevelVideoProp = "IsShowLevelVideoProp_{0}";
        static constexpr auto IsShowCatGiftVideo = "IsShowCatGiftVideo_{0}";
        static constexpr auto IsHalfShowVideoProp = "IsHalfShowVideoProp_{0}";
        static constexpr auto DailySignInDays = "DailySignInDays";
        static constexpr auto LastSignInDate = "LastSignInDate";
        static constexpr auto IsBoostRewarded = "IsBoostRewarded";

        static constexpr int BoostGiftMinutes = 30;
        static constexpr int SignInDayCount = 7;
        // A run of sign-ins starts over when the last one is older than this.
        static constexpr int SignInOverdueDays = 2;
        // A pair reward comes once the share of numbers left is down to the first, in a level loaded with at least
        // the second.
        static constexpr std::array PairRewardCheckRatios{0.5f, 1.0f / 3};

        // A list for each day.
        static const std::vector<std::vector<RewardInfo>>& SignInRewardList();
    };

    // ---- The seven-day sign-in

    bool IsTodaySigned() const;
    // The days done in this run of seven.
    int DailySignInDays() const;
    const std::vector<std::vector<RewardInfo>>& GetSignInRewardList() const { return Const::SignInRewardList(); }
    // The index is held to the table.
    const std::vector<RewardInfo>& GetSignInReward(int dayIndex) const;
    // Grants today's rewards; false if that has been done.
    bool SignIn(bool isVideo, bool isADFree);
    void RewardProp(const RewardInfo& reward, bool isTenPass, bool isVideo, bool isADFree);

    // ---- The gift of half an hour's free boosters

    bool CanShowBoostReward() const;
    void ShowBoostReward();

    // ---- A prop for a video

    // A yes uses the offer up.
    bool CheckCanShowVideoProp();
    PropType GetRandomPropType() const;
    // `propCart` is where the offer comes from. False on a PC, where it opens nothing.
    bool ShowVideoPropDialog(std::string_view propCart, PropType propType);
    void GameFailure() { m_NeedFailureVideoProp = true; }
    // Whether the dialog was opened.
    bool TryShowFailureVideoProp();
    void TryShowCoinShopVideoProp(PropType propType);

    // ---- The egg or cat gift that a pair can leave on the board

    void LoadLevel(int line, int levelNumTotal, int levelRemainNum);
    void FindPair(int findNum) { m_LevelRemainNum -= findNum; }
    // None, Egg or CatGift. A level gets one at most.
    FindType TryShowPairReward();
    // A yes uses the gift up.
    bool CheckCanShowCatGift();
    void ShowPairRewardDialog();
    // Lets the next level of the current stage make each of its offers again.
    void ClearLevelHistory();

    // ---- A revive for a video

    bool CheckCanVideoRevive() const;
    void UseVideoRevive();

protected:
    void OnInit() override;

private:
    void InitDate();
    void InitBoost();
    void InitVideoProp();
    void InitDailySignIn();
    int DaysSince(std::string_view dateKey) const;
    // Of the level's numbers; 0 if it has none.
    float RemainingShare() const;

    DateTime m_NowDate;
    int m_LevelNumTotal = 0;
    int m_LevelRemainNum = 0;
    // As the level was loaded.
    float m_LevelRemainRatio = 0;
    bool m_NeedFailureVideoProp = false;
};
