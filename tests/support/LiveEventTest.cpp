/*
 * Starts and restarts the game on a virtual clock over one saved game, and reports what the player
 * gains meanwhile. Boot builds on BootOffline and adds a trusted time source. The fixture keeps
 * the saved folder, the remote values and the last known stock, so they carry over from one start
 * to the next.
 */
#include "support/LiveEventTest.h"

#include "app/definitions/GameDefine.h"
#include "app/time/TimeCenter.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Strings.h"
#include "engine/host/Frame.h"
#include "engine/storage/Store.h"
#include "support/Services.h"

namespace
{
// In the unit that the reward is granted in.
int StockOf(RewardType kind)
{
    PlayerDataModule& player = PlayerDataModule::Instance();
    const RewardInfo reward{kind};
    // A started minute counts as a whole one, so 29.2 minutes left give 30; an end time already
    // past gives 0.
    if (kind == RewardType::BoostLimit)
        return static_cast<int>(std::ceil(std::max((player.BoostFreeEndTime() - Clock::Now()).TotalMinutes(), 0.0)));
    if (kind == RewardType::DoubleLimit)
        return player.DoubleRewardBuffLimit();
    return reward.IsTimed() ? player.Limit(reward.RewardType2LimitPropType())
                            : player.GetPropNum(reward.RewardType2PropType());
}
} // namespace

void LiveEventTest::Boot(std::string_view localTime)
{
    BootOffline(localTime);
    // Has to follow BootOffline, which empties the server list, and to precede the first use of
    // TimeCenter.
    Settings::Set("time.servers", Json::Array({"device:clock"}));
    TimeCenter::Instance();
    RunFrames(2);
    ASSERT_TRUE(TimeCenter::Instance().IsServerDateTimeReady());
}

void LiveEventTest::BootOffline(std::string_view localTime)
{
    // Errors left by the previous run are checked before it is shut down.
    EXPECT_EQ(Log::TakeContentErrors(), std::vector<std::string>());
    ShutDown();

    // The zone is set first because the start time on the next line is local.
    Clock::SetZone("Europe/Berlin");
    Clock::UseVirtual(At(localTime));
    Store::Open(m_SavedGame.Path());
    GameDefine::SetIsTestMode(false);
    Settings::Set("time.servers", Json::Array());
    StartAnalytics();
    // Values given to SetRemote earlier are applied again at every start.
    for (const auto& [key, value] : m_RemoteValues.Members())
        SetRemoteValue(key, value);
    // Discards the result: the saved game's stock becomes the baseline, so it is not reported as a
    // gain.
    TakeGains();
}

void LiveEventTest::SkipTo(std::string_view localTime)
{
    // The difference is taken in UTC, so a change of clocks is counted: from noon on 2025-03-29 to
    // noon on 2025-03-30 is 23 hours.
    Clock::Skip((At(localTime).ToUniversalTime() - Clock::UtcNow()).TotalSeconds());
}

void LiveEventTest::SetProgress(int progress)
{
    // Were a stage 10 levels long, a progress of 25 would unlock stage index 2 and level index 5.
    Player().SetUnlockedStageIndex(progress / GameDefine::ArcadeStageLevel);
    Player().SetUnlockedLevelIndex(progress % GameDefine::ArcadeStageLevel);
}

void LiveEventTest::SetRemote(const std::string& key, const Json& value)
{
    m_RemoteValues.Set(key, value);
    SetRemoteValue(key, value);
}

std::string LiveEventTest::TakeGains()
{
    std::vector<RewardInfo> gains;
    for (const RewardType kind : EnumValues<RewardType>())
    {
        const int stock = StockOf(kind);
        const int gain = stock - std::exchange(m_Stock[kind], stock);
        // Free time runs down by itself.
        if (gain > 0 || (gain < 0 && !RewardInfo{kind}.IsTimed()))
            gains.push_back({kind, gain});
    }
    return Describe(gains);
}

std::string LiveEventTest::Describe(const std::vector<RewardInfo>& rewards)
{
    std::vector<std::string> parts;
    parts.reserve(rewards.size());
    for (const RewardInfo& reward : rewards)
        parts.push_back(Format("{0} {1}", reward.m_RewardType, reward.m_Count));
    return Strings::Join(parts, ", ");
}

void LiveEventTest::ExpectReported(std::string_view eventName, std::initializer_list<JsonMember> parameters)
{
    const Json reported = ServiceLog().Params(eventName);
    // Comparing the dumped text makes a failure show both values as JSON.
    for (const auto& [key, value] : parameters)
        EXPECT_EQ(reported[key].Dump(), value.Dump()) << eventName << " " << key;
}
