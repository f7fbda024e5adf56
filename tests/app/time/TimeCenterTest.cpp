/*
 * Runs trusted time against a loopback server that gives scripted replies. Ask serves one reply
 * per address, stores the addresses in a setting, starts the TimeCenter singleton and waits for
 * the requests to end. The tests then compare the time it gives, the number of TimeReady events
 * and the errors reported. The last test drives WebRequest directly to check repeated sending and
 * Stop.
 */
#include "app/time/TimeCenter.h"

#include "app/core/EventManager.h"
#include "app/time/WebRequest.h"
#include "engine/core/Clock.h"
#include "engine/core/Settings.h"
#include "services/CrashReporter.h"
#include "support/LoopbackServer.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
using Reply = LoopbackServer::Reply;

// Keeps each message in a list, so a test can tell a single report from none or several.
struct RecordingReporter : CrashReporter
{
    void LogException(std::string_view message) override { m_Reports.emplace_back(message); }
    void ReportUncaughtExceptionsAsFatal() override {}

    std::vector<std::string> m_Reports;
};

Reply Dated(int status, const char* date)
{
    return {status, "", {{"Date", date}}};
}

class TimeCenterTest : public SceneTest, public Owner
{
protected:
    TimeCenterTest()
    {
        Provide<CrashReporter>(std::unique_ptr<CrashReporter>(m_Reporter));
        // Registered before TimeCenter starts, so an event raised during the start is counted too.
        EventManager::Instance().RegisterEvent(EventName::TimeReady, this, [this] { ++m_TimesReady; });
    }

    // Starts trusted time on one address for each reply.
    TimeCenter& Ask(const std::vector<Reply>& replies)
    {
        Json addresses = Json::Array();
        for (const Reply& reply : replies)
            addresses.Add(m_Server.Serve("/" + std::to_string(addresses.Size()), reply));
        // The addresses must be in place before Instance() is first called, because that call
        // starts the requests.
        Settings::Set("time.servers", addresses);
        TimeCenter& center = TimeCenter::Instance();
        Http::WaitForAll();
        return center;
    }

    LoopbackServer m_Server;
    // The unique_ptr given to Provide owns this object. The fixture only reads from it and must
    // not delete it.
    RecordingReporter* m_Reporter = new RecordingReporter();
    int m_TimesReady = 0;
};
} // namespace

TEST_F(TimeCenterTest, TheFirstGoodAnswerCountsAndThenFollowsRealTimeAlone)
{
    Clock::SetZone("Asia/Tokyo");
    const TimeCenter& center = Ask({{200, "", {}, true},
                                    Dated(503, "Mon, 01 Jan 2024 00:00:00 GMT"),
                                    {200, "no date", {}},
                                    Dated(200, "Tue, 03 Jun 2025 05:00:00 GMT"),
                                    Dated(200, "Mon, 01 Jan 2024 00:00:00 GMT")});
    Clock::Skip(60);
    // Skip stands for time that really passes, while SetNow is a change of the device clock, which
    // must not move trusted time.
    Clock::SetNow(Clock::Now().AddDays(400));

    // 05:00 GMT is 14:00 in Tokyo, nine hours ahead, and the 60 skipped seconds add one minute.
    EXPECT_EQ(center.GetServerNow(false).ToString(), "2025-06-03 14:01:00");
    EXPECT_EQ(center.GetServerNow(DateTime(), true).ToString(), "2025-06-03 00:00:00");
    EXPECT_EQ(m_TimesReady, 1);
    // The fourth reply is the first with both a good status and a date, so the fifth address is
    // never asked. The 503 has a date as well, but its status rules it out.
    EXPECT_EQ(m_Server.Requests().size(), 4u);
    EXPECT_TRUE(m_Reporter->m_Reports.empty());
}

TEST_F(TimeCenterTest, WhenAllFailItIsReportedOnceAndCallersGetTheirFallback)
{
    // Three ways to fail: a bad status, a date that cannot be parsed and no date at all.
    const TimeCenter& center = Ask({{404, "gone", {}}, Dated(200, "soon"), {200, "", {}}});
    EXPECT_FALSE(center.IsServerDateTimeReady());
    // The argument picks the fallback: true gives the device clock, false an empty DateTime.
    EXPECT_EQ(center.GetServerNow(true), Clock::Now());
    EXPECT_EQ(center.GetServerNow(false), DateTime());
    EXPECT_EQ(m_TimesReady, 0);
    EXPECT_THAT(m_Reporter->m_Reports, ElementsAre("Ntp list fail"));
}

TEST_F(TimeCenterTest, OfflineTheShippedListFallsBackToTheDeviceClockLast)
{
    // No web host answers under the virtual clock, so only the last address of the shipped list can.
    const TimeCenter& center = TimeCenter::Instance();
    Http::WaitForAll();
    EXPECT_TRUE(center.IsServerDateTimeReady());
    EXPECT_EQ(m_TimesReady, 1);
    EXPECT_THAT(m_Reporter->m_Reports, IsEmpty());
}

TEST_F(TimeCenterTest, ARequestIsSentAgainUpToItsLimitAndIsSilentOnceStopped)
{
    std::vector<std::string> heard;
    const auto note = [&](const std::string& kind) {
        return [&, kind](const std::string& text) { heard.push_back(kind + text); };
    };
    const auto noHeaders = [](const auto&) { ADD_FAILURE() << "a request with a body callback gave its headers"; };
    // The replies wait in line on one path, and each sending uses up the next one.
    for (const Reply& reply : {Reply{500, "", {}}, Reply{500, "", {}}, Reply{500, "busy", {}}, Reply{200, "fine", {}}})
        m_Server.Serve("/post", reply);

    for (const int attempts : {1, 3})
    {
        WebRequest request(m_Server.Url("/post"), {{"a b", "1&2"}}, note("body "), note("failed "), noHeaders);
        // The limit includes the first sending. With 1, the first 500 is final, and its empty body
        // is reported as "error". With 3, the request gets through the next two 500s and receives
        // "fine".
        request.SetErrorReSendNum(attempts);
        request.Start();
        Http::WaitForAll();
    }
    WebRequest stopped(m_Server.Url("/post"), note("body "), note("failed "));
    stopped.Start();
    // Stopped before the wait, so a reply that still comes in must reach neither callback.
    stopped.Stop();
    Http::WaitForAll();

    EXPECT_THAT(heard, ElementsAre("failed error", "body fine"));
    // The space and the ampersand are escaped, or the value 1&2 would read as two fields.
    EXPECT_EQ(m_Server.Requests().front().m_Body, "a%20b=1%262");
}
