/*
 * Gives a service its behaviour from one setting, which is read anew at each call rather than
 * kept. Answers and delayed actions share one path through the main queue, and records go to a
 * file named after the service.
 */
#include "services/ServiceBehaviour.h"

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"

namespace
{
// 1,048,576 bytes for each service's log.
constexpr size_t MaxLogBytes = 1 << 20;
}

// m_Name is declared before m_SettingKey, which is built from it: "store" gives "services.store".
ServiceBehaviour::ServiceBehaviour(std::string_view name) : m_Name(name), m_SettingKey("services." + m_Name)
{
    if (!Works() && !IsSilent() && Settings::Text(m_SettingKey) != "fails")
        Log::Warning(Format(R"({0} is none of "works", "fails" and "silent", so the service fails)", m_SettingKey));
}

bool ServiceBehaviour::Works() const
{
    return Settings::Text(m_SettingKey) == "works";
}

bool ServiceBehaviour::IsSilent() const
{
    return Settings::Text(m_SettingKey) == "silent";
}

void ServiceBehaviour::Answer(std::function<void(bool works)> answer, double seconds) const
{
    if (!IsSilent())
        Later([answer = std::move(answer), works = Works()] { answer(works); }, seconds);
}

void ServiceBehaviour::Later(Action action, double seconds) const
{
    // The callback is bound to m_Owner, a member, which ties it to this object's lifetime.
    MainQueue::PostAfter(seconds, Callback<void()>(&m_Owner, std::move(action)));
}

void ServiceBehaviour::Record(Json entry) const
{
    if (!Works())
        return;
    entry.Set("time", Clock::UtcNow().ToString("yyyy-MM-dd'T'HH:mm:ss.fff'Z'"));
    // Dump's text and the line break are appended together, to keep one entry per line.
    Files::AppendBounded(LogPath(m_Name), entry.Dump() + '\n', MaxLogBytes);
}

std::string ServiceBehaviour::LogPath(std::string_view name)
{
    return Paths::InDataFolder(Format("logs/{0}.jsonl", name));
}
