/*
 * Keeps web requests in a map from id to exchange and answers them from Poll(). Send() either
 * starts a libcurl transfer or stores what a local answer needs, and an exchange without a
 * transfer counts as ready. A poll first drops requests whose callback has died, then lets libcurl
 * work, turns finished transfers into responses and last calls the callbacks. The static Http
 * functions share one HttpClient through Global.
 */
#include "engine/net/Http.h"

#include "engine/core/Clock.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "engine/net/HttpTransfer.h"

#include <algorithm>
#include <chrono>
#include <map>

namespace
{
constexpr int StatusOk = 200;
constexpr int FirstRedirectStatus = 300;
constexpr float WaitStepSeconds = 0.1f;

// libcurl's set of running transfers.
struct TransferPool
{
    CURLM* m_Handle = curl_multi_init();

    ~TransferPool() { curl_multi_cleanup(m_Handle); }
};

struct Exchange
{
    Http::Answer m_Answer;
    // Tells a request sent without a callback, which runs on, from one whose callback has since
    // become empty, which Poll() drops.
    bool m_WantsAnswer = false;
    bool m_AsksDeviceClock = false;
    std::unique_ptr<HttpTransfer> m_Transfer;
    // Ready once there is no transfer.
    HttpResponse m_Response;
};

class HttpClient
{
public:
    Http::Id Send(const HttpRequest& request, Http::Answer answer)
    {
        Exchange& exchange = m_Exchanges[++m_LastId];
        exchange.m_WantsAnswer = static_cast<bool>(answer);
        exchange.m_Answer = std::move(answer);
        if (request.m_Url == Http::DeviceClockUrl)
            exchange.m_AsksDeviceClock = true;
        else if (Clock::IsVirtual() && !HttpTransfer::IsLoopback(request.m_Url))
            exchange.m_Response.m_Error = "There is no network on a virtual clock";
        else
            exchange.m_Transfer = std::make_unique<HttpTransfer>(Pool(), request);
        return m_LastId;
    }

    void Abort(Http::Id id) { m_Exchanges.erase(id); }
    int PendingCount() const { return static_cast<int>(m_Exchanges.size()); }

    void Poll(float patienceSeconds)
    {
        if (m_Exchanges.empty())
            return;
        std::erase_if(m_Exchanges, [](const auto& each) { return each.second.m_WantsAnswer && !each.second.m_Answer; });
        if (m_Pool)
        {
            RunTransfers(patienceSeconds);
            CollectFinished();
        }
        GiveAnswers();
    }

private:
    CURLM* Pool()
    {
        if (!m_Pool)
            m_Pool.emplace();
        return m_Pool->m_Handle;
    }

    void RunTransfers(float patienceSeconds)
    {
        using namespace std::chrono;
        const auto deadline = steady_clock::now() + duration<double>(patienceSeconds);
        int running = 0;
        while (curl_multi_perform(Pool(), &running) == CURLM_OK && running > 0)
        {
            // Rounded up, so that a last 0.4 ms waits as 1 ms and does not turn the loop into a
            // spin of zero waits. The check comes after curl_multi_perform, so a patience of 0
            // still moves the transfers on once.
            const milliseconds left = ceil<milliseconds>(deadline - steady_clock::now());
            if (left.count() <= 0)
                break;
            curl_multi_poll(Pool(), nullptr, 0, static_cast<int>(left.count()), nullptr);
        }
    }

    void CollectFinished()
    {
        int queued = 0;
        while (const CURLMsg* message = curl_multi_info_read(Pool(), &queued))
        {
            // Each message has its exchange, as aborting a request destroys its transfer, which
            // takes the handle and its queued message out of the pool.
            const auto found = std::ranges::find_if(m_Exchanges, [message](const auto& each) {
                return each.second.m_Transfer && each.second.m_Transfer->Uses(message->easy_handle);
            });
            Exchange& exchange = found->second;
            // The response must be taken before the reset, which frees the easy handle that the
            // status and headers are read from, and the message with it.
            exchange.m_Response = exchange.m_Transfer->Finish(message->data.result);
            exchange.m_Transfer.reset();
        }
    }

    // An answer may abort other requests, or send new ones, which then wait for the next poll.
    void GiveAnswers()
    {
        std::vector<Http::Id> ready;
        for (const auto& [id, exchange] : m_Exchanges)
        {
            if (!exchange.m_Transfer)
                ready.push_back(id);
        }
        for (const Http::Id id : ready)
        {
            // Empty if an earlier answer in this loop aborted the request. Taking the exchange out
            // of the map first keeps it alive during its callback, even if that aborts its own id.
            if (const auto taken = m_Exchanges.extract(id))
                taken.mapped().m_Answer(taken.mapped().m_AsksDeviceClock ? DeviceClock() : taken.mapped().m_Response);
        }
    }

    static HttpResponse DeviceClock()
    {
        return {.m_Status = StatusOk, .m_Headers = {{"Date", Clock::UtcNow().ToHttpDate()}}};
    }

    // Declared before the exchanges so that it is destroyed after them: a transfer's destructor
    // still needs the pool to remove its handle from.
    std::optional<TransferPool> m_Pool;
    std::map<Http::Id, Exchange> m_Exchanges;
    Http::Id m_LastId = 0;
};
} // namespace

bool HttpResponse::IsSuccess() const
{
    return m_Status >= StatusOk && m_Status < FirstRedirectStatus;
}

std::optional<std::string> HttpResponse::Header(std::string_view name) const
{
    // If a header was sent more than once, the first one wins.
    for (const HttpHeader& header : m_Headers)
    {
        if (Strings::EqualsIgnoreCase(header.m_Name, name))
            return header.m_Value;
    }
    return std::nullopt;
}

Http::Id Http::Send(const HttpRequest& request, Answer answer)
{
    return Global<HttpClient>().Send(request, std::move(answer));
}

Http::Id Http::Get(const std::string& url, Answer answer, float timeoutSeconds)
{
    return Send({.m_Url = url, .m_TimeoutSeconds = timeoutSeconds}, std::move(answer));
}

Http::Id Http::Post(const std::string& url, const std::string& contentType, const std::string& body, Answer answer,
                    float timeoutSeconds)
{
    return Send({url, HttpMethod::Post, {{"Content-Type", contentType}}, body, timeoutSeconds}, std::move(answer));
}

void Http::Abort(Id id)
{
    Global<HttpClient>().Abort(id);
}

int Http::PendingCount()
{
    return Global<HttpClient>().PendingCount();
}

void Http::Poll()
{
    // A virtual frame takes no real time, so a transfer is lent as much as the frame stands for.
    Global<HttpClient>().Poll(Clock::IsVirtual() ? Clock::DeltaTime() : 0);
}

void Http::WaitForAll()
{
    // Answers may send further requests, and the loop then goes on until those are over too.
    while (PendingCount() > 0)
        Global<HttpClient>().Poll(WaitStepSeconds);
}
