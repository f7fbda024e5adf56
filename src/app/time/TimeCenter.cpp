/*
 * Asks the listed servers one by one until an answer has a readable date, then keeps that date
 * together with the real time of its arrival. A failed request and an unreadable date both lead to
 * RequestNext. GetServerNow only adds the real time that has passed since, and sends nothing
 * itself.
 */
#include "app/time/TimeCenter.h"

#include "app/core/EventManager.h"
#include "app/time/WebRequest.h"
#include "engine/core/Clock.h"
#include "engine/core/Settings.h"
#include "services/CrashReporter.h"

namespace
{
constexpr float TimeOutSeconds = 3;
}

TimeCenter::TimeCenter() = default;
TimeCenter::~TimeCenter() = default;

void TimeCenter::OnInit()
{
    m_HttpServerList = Settings::List("time.servers");
    TestRequest();
}

// A time that was read earlier stays in use until a new answer replaces it.
void TimeCenter::TestRequest()
{
    m_RequestIndex = 0;
    Request();
}

void TimeCenter::Request()
{
    if (m_RequestIndex >= m_HttpServerList.size())
    {
        m_RequestIndex = 0;
        if (IsProvided<CrashReporter>())
            Provided<CrashReporter>().LogException("Ntp list fail");
        return;
    }
    // With no success callback, WebRequest hands over the headers instead of the body. This
    // assignment may destroy the request whose callback is running, which WebRequest allows for.
    m_Request = std::make_unique<WebRequest>(
        m_HttpServerList[m_RequestIndex], nullptr, [this](const std::string&) { RequestNext(); },
        std::bind_front(&TimeCenter::ReadDate, this));
    m_Request->SetTimeOut(TimeOutSeconds);
    m_Request->Start();
}

void TimeCenter::RequestNext()
{
    ++m_RequestIndex;
    Request();
}

void TimeCenter::ReadDate(const std::vector<HttpHeader>& headers)
{
    HttpResponse answer;
    answer.m_Headers = headers;
    const std::string date = answer.Header("Date").value_or("");
    const std::optional<DateTime> utc = DateTime::ParseHttpDate(date);
    // An HTTP date is in UTC and is converted; a date in the plain form is taken as local already.
    const std::optional<DateTime> local = utc ? utc->ToLocalTime() : DateTime::Parse(date);
    if (!local)
    {
        RequestNext();
        return;
    }
    m_ServerTime = *local;
    m_RealtimeSinceStartup = Clock::RealTime();
    EventManager::Instance().TriggerEvent(EventName::TimeReady);
}

DateTime TimeCenter::GetServerNow(bool returnDefault) const
{
    return GetServerNow(returnDefault ? Clock::Now() : DateTime());
}

DateTime TimeCenter::GetServerNow(DateTime defaultTime, bool simple) const
{
    // A date of 12:00:00 read at real time 100 gives 12:01:00 at real time 160.
    const DateTime now =
        IsServerDateTimeReady() ? m_ServerTime.AddSeconds(Clock::RealTime() - m_RealtimeSinceStartup) : defaultTime;
    return simple ? now.Date() : now;
}
