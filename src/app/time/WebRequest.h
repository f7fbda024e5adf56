#pragma once

#include "engine/net/Http.h"

// One GET or POST, with a time-out and re-sends. It reports the body, or else the headers, and ends when it is stopped
// or destroyed. A callback may destroy it.
class WebRequest : public Owner
{
public:
    using Form = std::vector<std::pair<std::string, std::string>>;
    using TextCallback = std::function<void(const std::string&)>;
    using HeaderCallback = std::function<void(const std::vector<HttpHeader>&)>;

    WebRequest(std::string url, TextCallback successCallback, TextCallback errorCallback,
               HeaderCallback headerCallback = {});
    // A POST.
    WebRequest(std::string url, const Form& form, TextCallback successCallback, TextCallback errorCallback,
               HeaderCallback headerCallback = {});

    // The failures after which it gives up.
    void SetErrorReSendNum(int attempts) { m_MaxErrorNum = attempts; }
    // Of one attempt; none unless set.
    void SetTimeOut(float seconds) { m_Request.m_TimeoutSeconds = seconds; }

    void Start();
    void Stop();

private:
    void OnSuccess(const HttpResponse& response) const;
    void OnError(const HttpResponse& response);

    HttpRequest m_Request;
    TextCallback m_SuccessCallback;
    TextCallback m_ErrorCallback;
    HeaderCallback m_HeaderCallback;
    int m_MaxErrorNum = 1;
    int m_CurErrorNum = 0;
    Http::Id m_Attempt = 0;
};
