#pragma once

#include "engine/core/Callback.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct HttpHeader
{
    std::string m_Name;
    std::string m_Value;
};

enum class HttpMethod
{
    Get,
    Head,
    Post,
};

struct HttpRequest
{
    static constexpr float DefaultTimeoutSeconds = 30;

    std::string m_Url;
    HttpMethod m_Method = HttpMethod::Get;
    std::vector<HttpHeader> m_Headers;
    std::string m_Body;
    // None if 0 or less.
    float m_TimeoutSeconds = DefaultTimeoutSeconds;
};

struct HttpResponse
{
    // 0 if no answer came.
    int m_Status = 0;
    // Why the transfer failed; empty if an answer came, whatever its status.
    std::string m_Error;
    bool m_TimedOut = false;
    std::vector<HttpHeader> m_Headers;
    std::string m_Body;

    bool IsSuccess() const;
    // The name's case does not matter.
    std::optional<std::string> Header(std::string_view name) const;
};

// Web requests that never hold up a frame. Each is answered once, from a later Poll(), unless it is aborted or its
// callback's owner dies. Only http and https are spoken.
// On a virtual clock nothing leaves the machine: any host but the loopback one fails as if offline.
class Http
{
public:
    using Answer = Callback<void(const HttpResponse&)>;
    // Names a request; never 0.
    using Id = int;

    // Answered locally, with the Clock's time in a "Date" header.
    static constexpr std::string_view DeviceClockUrl = "device:clock";

    static Id Send(const HttpRequest& request, Answer answer);
    static Id Get(const std::string& url, Answer answer, float timeoutSeconds = HttpRequest::DefaultTimeoutSeconds);
    static Id Post(const std::string& url, const std::string& contentType, const std::string& body, Answer answer,
                   float timeoutSeconds = HttpRequest::DefaultTimeoutSeconds);
    // Does nothing to a request that is over.
    static void Abort(Id id);
    static int PendingCount();

    // Moves the transfers on and gives the answers that are ready. The frame loop calls it.
    static void Poll();
    // Polls until nothing is pending. For tests, whose frames take no real time.
    static void WaitForAll();
};
