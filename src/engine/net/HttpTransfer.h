/*
 * Wraps a libcurl easy handle as an owned object: it joins a pool when made, is later matched by
 * its handle and finished, and leaves the pool when destroyed.
 */
#pragma once

#include "engine/net/Http.h"

#include <curl/curl.h>

// One request on its way through libcurl. Destroying it abandons the request.
class HttpTransfer
{
public:
    HttpTransfer(CURLM* pool, const HttpRequest& request);
    // Neither copied nor moved, as libcurl holds its address for Receive().
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    static bool IsLoopback(const std::string& url);

    bool Uses(const CURL* handle) const { return handle == m_Handle; }
    HttpResponse Finish(CURLcode result);

private:
    static size_t Receive(char* data, size_t itemSize, size_t count, void* transfer);

    void SetMessage(const HttpRequest& request);

    CURLM* m_Pool;
    CURL* m_Handle = curl_easy_init();
    curl_slist* m_Headers = nullptr;
    std::string m_Body;
};
