/*
 * Checks two rules of the event hub: an event with more subscribers than its limit calls none of
 * them, and a raise calls the handlers that were subscribed when it began.
 */
#include "sdk/core/ZorvEventHandler.h"

#include "sdk/SdkTest.h"

namespace Zorvane
{
namespace
{
using EventHub = SdkTest;

TEST_F(EventHub, TooManySubscribersSilenceAnEventAndAreReported)
{
    StartAnalytics();
    int calls = 0;
    for (int i = 0; i < 16; ++i)
        ZorvEventHandler::OnTrackEvent().Subscribe(&m_Game, [&](std::string_view) { ++calls; });
    ZorvEventHandler::TrackEvent("token");
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(ServiceLog("crash_reports").Entries().size(), 1u);

    // Unsubscribe takes away one subscription of the owner and not all 16, which leaves 15, a
    // number that is heard again.
    ZorvEventHandler::OnTrackEvent().Unsubscribe(&m_Game);
    ZorvEventHandler::TrackEvent("token");
    EXPECT_EQ(calls, 15);

    Owner intruder;
    // For this event two subscribers are already too many. Renewing the intruder drops its
    // subscription, and the game's own is heard again.
    for (const Owner* owner : {&m_Game, &intruder})
        ZorvEventHandler::OnPublicParamsEvent().Subscribe(owner, [](ValueMap& map) { map.Set("level", 1); });
    ValueMap params;
    ZorvEventHandler::GetPublicParams(params);
    EXPECT_FALSE(params.Has("level"));
    intruder.Renew();
    ZorvEventHandler::GetPublicParams(params);
    EXPECT_TRUE(params.Has("level"));
}

TEST_F(EventHub, ChangesMadeByAHandlerHoldFromTheNextRaise)
{
    auto& event = ZorvEventHandler::OnRemoteConfigInitializedEvent();
    Owner other;
    std::string calls;
    event.Subscribe(&m_Game, [&] {
        calls += 'a';
        event.Unsubscribe(&m_Game);
        event.Subscribe(&other, [&] { calls += 'c'; });
    });
    event.Subscribe(&other, [&] { calls += 'b'; });
    ZorvEventHandler::RemoteConfigInitializedEvent();
    ZorvEventHandler::RemoteConfigInitializedEvent();
    // The first raise gives a and b, the second b and c.
    EXPECT_EQ(calls, "abbc");
}
} // namespace
} // namespace Zorvane
