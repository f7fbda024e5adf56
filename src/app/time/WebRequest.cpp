/*
 * Sends one HTTP request and passes its outcome to a callback. The request is built once by the
 * constructor and kept, so that Start can send the same one again after a failure. Each answer
 * goes to OnSuccess or OnError, and OnError either starts the next attempt or reports the failure.
 */
#include "app/time/WebRequest.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace
{
// Names and values are encoded before they are joined, so a "&" or "=" inside them cannot be taken
// for a separator: the field b with the value x&y becomes "b=x%26y".
std::string Encode(const WebRequest::Form& form)
{
    std::vector<std::string> fields;
    for (const auto& [name, value] : form)
        fields.push_back(Strings::PercentEncode(name) + "=" + Strings::PercentEncode(value));
    return Strings::Join(fields, "&");
}
} // namespace

WebRequest::WebRequest(std::string url, TextCallback successCallback, TextCallback errorCallback,
                       HeaderCallback headerCallback)
    : m_SuccessCallback(std::move(successCallback)), m_ErrorCallback(std::move(errorCallback)),
      m_HeaderCallback(std::move(headerCallback))
{
    m_Request.m_Url = std::move(url);
    m_Request.m_TimeoutSeconds = 0;
}

// Builds on the other constructor and then turns its request into a POST.
WebRequest::WebRequest(std::string url, const Form& form, TextCallback successCallback, TextCallback errorCallback,
                       HeaderCallback headerCallback)
    : WebRequest(std::move(url), std::move(successCallback), std::move(errorCallback), std::move(headerCallback))
{
    m_Request.m_Method = HttpMethod::Post;
    m_Request.m_Headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
    m_Request.m_Body = Encode(form);
}

void WebRequest::Start()
{
    // Drops an attempt still under way, so that two answers cannot arrive for one request.
    Stop();
    m_Attempt = Http::Send(m_Request, {this, [this](const HttpResponse& response) {
                                           if (response.IsSuccess())
                                               OnSuccess(response);
                                           else
                                               OnError(response);
                                       }});
}

void WebRequest::Stop()
{
    Http::Abort(std::exchange(m_Attempt, 0));
}

// Here and below a copy of the callback runs, and runs last, since it may destroy the request.
void WebRequest::OnSuccess(const HttpResponse& response) const
{
    // The body callback takes precedence; the headers are reported only when there is none.
    if (const TextCallback onBody = m_SuccessCallback)
    {
        Log::Info("Request Success " + (response.m_Body.empty() ? "null" : response.m_Body));
        onBody(response.m_Body);
    }
    else if (const HeaderCallback onHeaders = m_HeaderCallback)
        onHeaders(response.m_Headers);
    else
        Log::Info("Request No headers");
}

void WebRequest::OnError(const HttpResponse& response)
{
    // Counted before the comparison: with a limit of 3, the first two failures send again and the
    // third reports. The default limit of 1 means no second attempt.
    if (++m_CurErrorNum < m_MaxErrorNum)
        Start();
    else if (const TextCallback onError = m_ErrorCallback)
    {
        const std::string result = response.m_Error.empty() ? "ProtocolError" : "ConnectionError";
        Log::Info("Request Error " + (response.m_Body.empty() ? "null" : result));
        // The listener gets the body of the failed answer, or the word "error" when it is empty.
        onError(response.m_Body.empty() ? "error" : response.m_Body);
    }
}
