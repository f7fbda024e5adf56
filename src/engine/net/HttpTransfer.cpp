/*
 * Runs one request on a libcurl easy handle. The constructor sets the options and the message and
 * adds the handle to the shared pool, whose owner then drives it. Receive() gathers the body as
 * pieces arrive, and Finish() turns the outcome into a response. Finish() is to be called once,
 * after libcurl reports the transfer done, since it moves the body out.
 */
#include "engine/net/HttpTransfer.h"

#include "engine/core/Saturate.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr size_t MaxBodyBytes = 16 << 20;
constexpr long MaxRedirects = 10;
constexpr const char* Protocols = "http,https";
constexpr int LastRequest = -1;
} // namespace

HttpTransfer::HttpTransfer(CURLM* pool, const HttpRequest& request) : m_Pool(pool)
{
    curl_easy_setopt(m_Handle, CURLOPT_URL, request.m_Url.c_str());
    curl_easy_setopt(m_Handle, CURLOPT_PROTOCOLS_STR, Protocols);
    curl_easy_setopt(m_Handle, CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
    curl_easy_setopt(m_Handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(m_Handle, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(m_Handle, CURLOPT_USERAGENT, "Moonsum");
    curl_easy_setopt(m_Handle, CURLOPT_ACCEPT_ENCODING, "");
    // libcurl takes 0 as no limit, which is what 0 or less becomes here. Rounding up keeps a tiny
    // limit from turning into none: 0.0004 s is 0.4 ms and becomes 1.
    curl_easy_setopt(m_Handle, CURLOPT_TIMEOUT_MS,
                     SaturatingCast<long>(std::ceil(std::max(0.0f, request.m_TimeoutSeconds) * 1000)));
    curl_easy_setopt(m_Handle, CURLOPT_NOSIGNAL, 1L);
    // Without this, giving up would hold the frame until a slow name lookup returns.
    curl_easy_setopt(m_Handle, CURLOPT_QUICK_EXIT, 1L);
    if (IsLoopback(request.m_Url))
        curl_easy_setopt(m_Handle, CURLOPT_PROXY, "");
    curl_easy_setopt(m_Handle, CURLOPT_WRITEFUNCTION, &HttpTransfer::Receive);
    curl_easy_setopt(m_Handle, CURLOPT_WRITEDATA, this);
    SetMessage(request);
    curl_multi_add_handle(m_Pool, m_Handle);
}

HttpTransfer::~HttpTransfer()
{
    // The order matters: the handle leaves the pool before its cleanup, and libcurl does not copy
    // the header list, so the list is freed last.
    curl_multi_remove_handle(m_Pool, m_Handle);
    curl_easy_cleanup(m_Handle);
    curl_slist_free_all(m_Headers);
}

void HttpTransfer::SetMessage(const HttpRequest& request)
{
    for (const auto& [name, value] : request.m_Headers)
    {
        // A line break would let a value add headers of its own.
        const std::string line = Strings::Join(Strings::Lines(Format("{0}: {1}", name, value)), " ");
        m_Headers = curl_slist_append(m_Headers, line.c_str());
    }
    curl_easy_setopt(m_Handle, CURLOPT_HTTPHEADER, m_Headers);

    if (request.m_Method == HttpMethod::Head)
        curl_easy_setopt(m_Handle, CURLOPT_NOBODY, 1L);
    if (request.m_Method == HttpMethod::Post)
    {
        // The size has to be set first, because the next option copies that many bytes at once.
        // The body may thus hold zero bytes and need not outlive the call.
        curl_easy_setopt(m_Handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.m_Body.size()));
        curl_easy_setopt(m_Handle, CURLOPT_COPYPOSTFIELDS, request.m_Body.data());
    }
}

bool HttpTransfer::IsLoopback(const std::string& url)
{
    CURLU* parsed = curl_url();
    char* host = nullptr;
    curl_url_set(parsed, CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME);
    curl_url_get(parsed, CURLUPART_HOST, &host, 0);
    // The host stays null if the URL cannot be parsed, and the result is then false.
    const std::string name = host ? host : "";
    curl_free(host);
    curl_url_cleanup(parsed);
    return name == "127.0.0.1" || name == "localhost" || name == "[::1]";
}

size_t HttpTransfer::Receive(char* data, size_t itemSize, size_t count, void* transfer)
{
    std::string& body = static_cast<HttpTransfer*>(transfer)->m_Body;
    // Returning the error ends the transfer, and Finish() then reports a failure without the body.
    if (body.size() > MaxBodyBytes)
        return CURL_WRITEFUNC_ERROR;
    body.append(data, itemSize * count);
    return itemSize * count;
}

HttpResponse HttpTransfer::Finish(CURLcode result)
{
    // An answer such as 404 is still CURLE_OK and goes on below, while a failed transfer leaves
    // the status at 0.
    if (result != CURLE_OK)
        return {.m_Error = curl_easy_strerror(result), .m_TimedOut = result == CURLE_OPERATION_TIMEDOUT};

    long status = 0;
    curl_easy_getinfo(m_Handle, CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response{.m_Status = static_cast<int>(status), .m_Body = std::move(m_Body)};
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(m_Handle, CURLH_HEADER, LastRequest, header));)
        response.m_Headers.push_back({header->name, header->value});
    return response;
}
