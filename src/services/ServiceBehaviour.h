#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Json.h"

// What all local services do alike: obey the setting "services.<name>", answer later, and keep a log.
// The setting is "works", "fails" (every request is answered with a failure) or "silent" (none is answered).
class ServiceBehaviour
{
public:
    explicit ServiceBehaviour(std::string_view name);

    bool Works() const;
    bool IsSilent() const;

    // Answers a request at the start of a later frame, `seconds` of real time from now at the earliest, with whether
    // the service worked when it was asked.
    void Answer(std::function<void(bool works)> answer, double seconds = 0) const;
    // Runs `action` at the same kind of moment, whatever the setting. Like an answer, it dies with the service.
    void Later(Action action, double seconds = 0) const;

    // Adds the object, with the time, as one line to the service's log, whose size is bounded. A service that does not
    // work records nothing.
    void Record(Json entry) const;
    static std::string LogPath(std::string_view name);

private:
    std::string m_Name;
    std::string m_SettingKey;
    Owner m_Owner;
};
