/*
 * Checks how remote config values are read as other types, how defaults are layered under them,
 * and how fetched values last from one run to the next. Defaults come from the settings and from a
 * subscriber to the default event, while fetched values come from a JSON file that Publish writes.
 * Initialization returns before a fetch has ended, so the tests first look at the old values and
 * then run the clock on to see the new ones.
 */
#include "sdk/core/FirebaseRemoteConfig.h"

#include "engine/core/Files.h"
#include "sdk/SdkTest.h"
#include "sdk/core/ZorvEventHandler.h"
#include "support/GlobalsTest.h"

namespace Zorvane
{
namespace
{
using Config = FirebaseRemoteConfig;
using RemoteConfigAlone = GlobalsTest;

class RemoteConfig : public SdkTest
{
protected:
    static void Publish(std::string_view json) { Files::Write(Paths::InDataFolder("remote-config.json"), json); }
};

TEST_F(RemoteConfigAlone, WithoutAServiceTheCallersFallbacksHold)
{
    EXPECT_EQ(Config::GetStringValue("week", "0"), "0");
    EXPECT_EQ(Config::GetLongValue("level", 15), 15);
    EXPECT_TRUE(Config::GetBoolValue("egg", true));
    EXPECT_FALSE(Config::GetBoolValue("newbie", false));
}

TEST_F(RemoteConfig, TheFallbackServesOnlyForATextOfAnotherKind)
{
    // A number of 99 is the fallback showing through: "7.0" is no integer, while " -12 " is read
    // despite its spaces. An empty flag means that the result follows the fallback both ways. The
    // empty text is false as a flag yet falls back as a number.
    const struct
    {
        const char* text;
        int64_t number;
        std::optional<bool> flag;
    } cases[] = {
        {" -12 ", -12, {}}, {"7.0", 99, {}}, {"1", 1, true},    {"YES", 99, true},
        {"Off", 99, false}, {"", 99, false}, {"maybe", 99, {}},
    };
    for (const auto& [text, number, flag] : cases)
    {
        SetRemoteValue("key", text);
        EXPECT_EQ(Config::GetLongValue("key", 99), number) << text;
        for (const bool fallback : {false, true})
            EXPECT_EQ(Config::GetBoolValue("key", fallback), flag.value_or(fallback)) << text;
    }
    // With a service present, an unknown key gives an empty text and not the caller's fallback,
    // unlike in the test without a service.
    EXPECT_EQ(Config::GetStringValue("unknown", "fallback"), "");
}

TEST_F(RemoteConfig, TheGamesDefaultsBeatTheSettingsWhichBeatTheSdks)
{
    Settings::Set("ads.floor_list", "settings");
    Config::Initialization();
    EXPECT_EQ(Config::TopAdConfig(), "settings");

    ZorvEventHandler::OnDefaultRemoteConfigEvent().Subscribe(
        &m_Game, [](ValueMap& map) { map.Set("ads_config_info", "game").Set("banner_enable", false); });
    // Defaults are gathered anew at each Initialization, so the handler subscribed after the first
    // call takes effect here.
    Config::Initialization();
    EXPECT_EQ(Config::TopAdConfig(), "game");
    EXPECT_FALSE(Config::IsBannerEnabled());
    EXPECT_EQ(Config::GetLongValue("rewarded_ad_cache_max", 0), 4);
}

TEST_F(RemoteConfig, ActivatedValuesLastThroughRunsWhoseFetchFails)
{
    // The rows build on each other, so their order matters. The first fetch lifts the default 3 to
    // 8. A failed fetch and a malformed file both keep 8. A valid but empty object withdraws the
    // value, which brings back 3.
    const struct
    {
        const char* file;
        const char* service;
        int64_t before;
        int64_t after;
    } runs[] = {
        {R"({"rewarded_ad_cs_config": 8})", "works", 3, 8},
        {"{}", "fails", 8, 8},
        {"{oops", "works", 8, 8},
        {"{}", "works", 8, 3},
    };
    for (const auto& [file, service, before, after] : runs)
    {
        Reopen(Clock::Now());
        Publish(file);
        Settings::Set("services.remote_config", service);
        int ends = 0;
        ZorvEventHandler::OnRemoteConfigInitializedEvent().Subscribe(&m_Game, [&] { ++ends; });
        Config::Initialization();
        EXPECT_EQ(Config::RewardedAdCsConfig(), before) << file;
        RunSeconds(1);
        EXPECT_EQ(Config::RewardedAdCsConfig(), after) << file;
        // The event marks the end of the fetch and not its success, so it comes once in the
        // failing runs too.
        EXPECT_EQ(ends, 1) << file;
    }
}

TEST_F(RemoteConfig, AChangeWhileRunningIsActivatedAndAnnounced)
{
    Publish(R"({"same": 1, "gone": 2})");
    StartSdk();
    std::vector<Names> updates;
    ZorvEventHandler::OnRemoteConfigUpdatedEvent().Subscribe(&m_Game,
                                                             [&](const Names& keys) { updates.push_back(keys); });
    Publish(R"({"same": 1, "new": [3]})");
    RunSeconds(12);
    // Removed and added keys are both announced, and the unchanged one is left out.
    EXPECT_EQ(updates, std::vector<Names>{(Names{"gone", "new"})});
    EXPECT_EQ(Config::GetStringValue("new"), "[3]");
}
} // namespace
} // namespace Zorvane
