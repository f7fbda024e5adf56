#pragma once

#include "app/core/MonoSingleton.h"
#include "engine/core/DateTime.h"

class WebRequest;
struct HttpHeader;

// A time that changing the device's clock cannot cheat: read once from a web server's "Date" header, and moved on by
// real time. The addresses of the setting "time.servers" are asked in turn, and TimeReady is raised on success.
class TimeCenter : public MonoSingleton<TimeCenter>
{
public:
    TimeCenter();
    ~TimeCenter() override;

    bool IsServerDateTimeReady() const { return m_ServerTime > DateTime(); }
    // Local time. Until it is known: the device's time with `returnDefault`, else the minimum date.
    DateTime GetServerNow(bool returnDefault = true) const;
    // `defaultTime` until it is known. With `simple`, the date alone.
    DateTime GetServerNow(DateTime defaultTime, bool simple = false) const;

    // Asks again, from the first address.
    void TestRequest();

protected:
    void OnInit() override;

private:
    void Request();
    void RequestNext();
    void ReadDate(const std::vector<HttpHeader>& headers);

    std::vector<std::string> m_HttpServerList;
    size_t m_RequestIndex = 0;
    std::unique_ptr<WebRequest> m_Request;
    DateTime m_ServerTime;
    // The real time at which m_ServerTime was read.
    double m_RealtimeSinceStartup = 0;
};
