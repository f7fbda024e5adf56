/*
 * Answers HTTP requests on the loopback address with replies that a test has set up. One thread
 * runs the accept loop, taking connections one at a time: it reads a request, records it, picks a
 * reply and closes the connection. The test's thread adds replies and reads the recorded requests
 * meanwhile, so m_Mutex guards both lists.
 */
#include "support/LoopbackServer.h"

#include "engine/core/Strings.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace
{
constexpr std::string_view EndOfHead = "\r\n\r\n";
// A client that sends nothing for two seconds makes recv fail, and its connection is closed
// without a reply, so it cannot block the loop for good.
constexpr timeval Patience{.tv_sec = 2};

// The head is lowered first because header names ignore case. A request without the header counts
// as having no body.
size_t ContentLength(const std::string& head)
{
    constexpr std::string_view name = "content-length:";
    for (const std::string& line : Strings::Lines(Strings::ToLower(head)))
    {
        if (line.starts_with(name))
            return Strings::ParseInt(line.substr(name.size())).value_or(0);
    }
    return 0;
}

std::optional<LoopbackServer::Request> ReadRequest(int connection)
{
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &Patience, sizeof Patience);
    std::string received;
    char chunk[4096];
    for (ssize_t count = 0; (count = recv(connection, chunk, sizeof chunk, 0)) > 0;)
    {
        received.append(chunk, count);
        // A request may arrive in several pieces, so the search is repeated over everything
        // received so far.
        const size_t headSize = received.find(EndOfHead);
        if (headSize == std::string::npos)
            continue;
        const std::string head = received.substr(0, headSize);
        const std::string body = received.substr(headSize + EndOfHead.size());
        // From "GET /a HTTP/1.1" the first two words are the method and the path.
        const std::vector<std::string> words = Strings::Split(head, ' ');
        if (words.size() > 1 && body.size() >= ContentLength(head))
            return LoopbackServer::Request{words[0], words[1], head, body};
    }
    return std::nullopt;
}

void WriteReply(int connection, const LoopbackServer::Reply& reply)
{
    std::string text = Format("HTTP/1.1 {0} Reply\r\nConnection: close\r\nContent-Length: {1}\r\n", reply.m_Status,
                              reply.m_Body.size());
    for (const auto& [name, value] : reply.m_Headers)
        text += Format("{0}: {1}\r\n", name, value);
    text += "\r\n" + reply.m_Body;
    // If the client has already gone, the flag makes send return an error instead of raising
    // SIGPIPE, which would end the test process.
    send(connection, text.data(), text.size(), MSG_NOSIGNAL);
}
} // namespace

LoopbackServer::LoopbackServer() : m_Socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    // The port is left at 0, so the system picks a free one, and getsockname then writes it back
    // into this address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* general = reinterpret_cast<sockaddr*>(&address);
    if (bind(m_Socket, general, size) != 0 || listen(m_Socket, SOMAXCONN) != 0 ||
        getsockname(m_Socket, general, &size) != 0)
        throw std::runtime_error("cannot listen on 127.0.0.1");
    m_Port = ntohs(address.sin_port);
    // Started last, once the socket listens and the port is known.
    m_Thread = std::thread([this] { Run(); });
}

LoopbackServer::~LoopbackServer()
{
    // Shutting the socket down makes the waiting accept fail, which ends Run. The descriptor is
    // closed only after the join, so its number cannot be reused while the thread still holds it.
    shutdown(m_Socket, SHUT_RDWR);
    m_Thread.join();
    close(m_Socket);
}

std::string LoopbackServer::Serve(const std::string& path, Reply reply)
{
    const std::scoped_lock lock(m_Mutex);
    m_Replies.emplace_back(path, std::move(reply));
    return Url(path);
}

std::string LoopbackServer::Url(const std::string& path) const
{
    return Format("http://127.0.0.1:{0}{1}", m_Port, path);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const
{
    const std::scoped_lock lock(m_Mutex);
    return m_Requests;
}

void LoopbackServer::Run()
{
    std::vector<int> hanging;
    for (int connection = 0; (connection = accept(m_Socket, nullptr, nullptr)) >= 0;)
    {
        if (const std::optional<Request> request = ReadRequest(connection))
        {
            const Reply reply = ReplyTo(*request);
            if (reply.m_Hangs)
            {
                // Kept open and unanswered until the server stops, so the client goes on waiting
                // while later connections are served.
                hanging.push_back(connection);
                continue;
            }
            WriteReply(connection, reply);
        }
        close(connection);
    }
    std::ranges::for_each(hanging, close);
}

LoopbackServer::Reply LoopbackServer::ReplyTo(const Request& request)
{
    const std::scoped_lock lock(m_Mutex);
    // Recorded before a reply is sought, so requests that end in a 404 are listed too.
    m_Requests.push_back(request);
    const auto isForPath = [&request](const auto& each) { return each.first == request.m_Path; };
    const auto found = std::ranges::find_if(m_Replies, isForPath);
    if (found == m_Replies.end())
        return {.m_Status = 404};
    // Copied, because the entry may be erased below.
    const Reply reply = found->second;
    // Replies for one path are used in the order they were added, and the last one stays: with A
    // and then B, the first request gets A and all later ones get B.
    if (std::ranges::count_if(m_Replies, isForPath) > 1)
        m_Replies.erase(found);
    return reply;
}
