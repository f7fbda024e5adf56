#pragma once

#include "engine/net/Http.h"

#include <mutex>
#include <thread>

// A web server on 127.0.0.1 that gives prepared replies. A path without one gets 404.
class LoopbackServer
{
public:
    struct Reply
    {
        int m_Status = 200;
        std::string m_Body;
        std::vector<HttpHeader> m_Headers;
        // Keeps the connection open and says nothing, so that the request times out.
        bool m_Hangs = false;
    };

    struct Request
    {
        std::string m_Method;
        std::string m_Path;
        // The header lines as they came.
        std::string m_Head;
        std::string m_Body;
    };

    LoopbackServer();
    ~LoopbackServer();

    // Adds a reply for a path such as "/time" and returns its address. A path's replies are given in turn, and its
    // last one for ever.
    std::string Serve(const std::string& path, Reply reply);
    std::string Url(const std::string& path) const;
    std::vector<Request> Requests() const;

private:
    void Run();
    Reply ReplyTo(const Request& request);

    int m_Socket;
    int m_Port = 0;
    mutable std::mutex m_Mutex;
    std::vector<std::pair<std::string, Reply>> m_Replies;
    std::vector<Request> m_Requests;
    std::thread m_Thread;
};
