/*
 * Runs requests against a server on this machine and checks what reaches the caller. Answers come
 * from Poll or WaitForAll, not from inside Get or Post. Those made by Keep are tied to m_Owner, so
 * renewing it cuts off the ones still under way, and m_Answers collects the rest.
 */
#include "engine/net/Http.h"

#include "engine/core/Clock.h"
#include "support/GlobalsTest.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

using namespace testing;

class HttpTest : public GlobalsTest
{
protected:
    Http::Answer Keep()
    {
        return {&m_Owner, [this](const HttpResponse& response) { m_Answers.push_back(response); }};
    }

    HttpResponse Get(const std::string& url, float timeoutSeconds = HttpRequest::DefaultTimeoutSeconds)
    {
        // A test may call this several times, and each call expects exactly one answer.
        m_Answers.clear();
        Http::Get(url, Keep(), timeoutSeconds);
        EXPECT_THAT(m_Answers, IsEmpty()) << "answered inside the call";
        Http::WaitForAll();
        EXPECT_THAT(m_Answers, SizeIs(1));
        return m_Answers.at(0);
    }

    LoopbackServer m_Server;
    Owner m_Owner;
    std::vector<HttpResponse> m_Answers;
};

TEST_F(HttpTest, GivesTheStatusHeadersAndBodyAtTheEndOfARedirect)
{
    // Both answers carry a Date, so the stale one would show if the redirect's headers were mixed
    // in.
    m_Server.Serve("/new", {200, "hello", {{"Date", "today"}}});
    const HttpResponse response = Get(m_Server.Serve("/old", {302, "", {{"Location", "/new"}, {"Date", "stale"}}}));

    EXPECT_TRUE(response.IsSuccess());
    EXPECT_EQ(response.m_Body, "hello");
    EXPECT_EQ(response.Header("date"), "today");
    EXPECT_EQ(response.Header("Location"), std::nullopt);
}

TEST_F(HttpTest, PostsItsBodyAndHeaders)
{
    // The length is given, as the text would otherwise end at its zero byte.
    const std::string body("a\0b", 3);
    Http::Post(m_Server.Serve("/form", {}), "text/plain\r\nSmuggled: 1", body, Keep());
    Http::WaitForAll();

    const LoopbackServer::Request request = m_Server.Requests().at(0);
    EXPECT_EQ(request.m_Method, "POST");
    EXPECT_EQ(request.m_Body, body);
    // The line break in the type must not reach the server, or the text after it would become a
    // header of its own.
    EXPECT_THAT(request.m_Head, AllOf(HasSubstr("Content-Type: text/plain"), Not(HasSubstr("\nSmuggled"))));
}

TEST_F(HttpTest, EveryFailureIsAnswered)
{
    // An error status still brings its body.
    const HttpResponse refusal = Get(m_Server.Serve("/broken", {500, "sorry"}));
    EXPECT_FALSE(refusal.IsSuccess());
    EXPECT_EQ(refusal.m_Body, "sorry");
    EXPECT_TRUE(Get(m_Server.Serve("/slow", {.m_Hangs = true}), 0.05f).m_TimedOut);
    for (const char* url : {"http://127.0.0.1:1/", "file:///etc/passwd", ""})
        EXPECT_THAT(Get(url).m_Error, Not(IsEmpty())) << url;
}

TEST_F(HttpTest, AnAbortedOrOrphanedRequestIsDroppedUnanswered)
{
    Http::Get(m_Server.Serve("/slow", {.m_Hangs = true}), Keep(), 0);
    Http::Poll();
    // The hanging request was made before this and loses its answer; those below belong to the
    // renewed owner.
    m_Owner.Renew();
    Http::Id second = 0;
    // Captures by reference, as the id is assigned after this call; the answer comes in Poll, when
    // it is set.
    Http::Get("device:clock", {&m_Owner, [&](const HttpResponse&) { Http::Abort(second); }});
    second = Http::Get("device:clock", Keep());
    Http::Poll();

    // One request was orphaned, one answered and one aborted, so none is left.
    EXPECT_EQ(Http::PendingCount(), 0);
    EXPECT_THAT(m_Answers, IsEmpty());
}

TEST_F(HttpTest, OnAVirtualClockOnlyThisMachineAnswers)
{
    Clock::SetZone("Asia/Tokyo");
    Clock::UseVirtual({2025, 3, 10, 14, 30});

    // Tokyo is nine hours ahead, so 14:30 there is 05:30 GMT.
    EXPECT_EQ(Get("device:clock").Header("Date"), "Mon, 10 Mar 2025 05:30:00 GMT");
    EXPECT_TRUE(Get(m_Server.Serve("/", {})).IsSuccess());
    EXPECT_THAT(Get("https://example.org/").m_Error, HasSubstr("virtual clock"));
}
