/*
 * Builds frame time, real time and the date from the system clocks and a few running sums held in
 * one shared ClockState. Tick() feeds the sums once a frame, and the readers work out their
 * answers on demand. The date is a base time plus a shift, so setting it changes the shift and
 * leaves real time alone. A virtual clock leaves the system clocks out, and its base moves by the
 * added seconds.
 */
#include "engine/core/Clock.h"

#include "engine/core/Global.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

namespace
{
constexpr int64_t NanosecondsPerTick = 100;

TimeSpan ReadSystemClock(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return TimeSpan(now.tv_sec * TimeSpan::TicksPerSecond + now.tv_nsec / NanosecondsPerTick);
}

// This clock runs on while the machine sleeps, and so must the timers of the events.
TimeSpan Uptime()
{
    return ReadSystemClock(CLOCK_BOOTTIME);
}

struct ClockState
{
    float m_DeltaTime = 0;
    double m_Time = 0;
    int m_FrameCount = 0;

    bool m_IsVirtual = false;
    TimeSpan m_UptimeAtStart = Uptime();
    // What skips and virtual frames have added.
    double m_AddedSeconds = 0;
    TimeSpan m_DateShift;

    // On a virtual clock the base is the Unix epoch itself, and m_DateShift covers the distance
    // from 1970 to the wanted date.
    DateTime UnshiftedUtc() const
    {
        const TimeSpan system = m_IsVirtual ? TimeSpan() : ReadSystemClock(CLOCK_REALTIME);
        return (DateTime::UnixEpoch() + system).AddSeconds(m_AddedSeconds);
    }
};

// The C library takes its zone from the environment; this puts the user's back when the globals go.
class ZoneOverride
{
public:
    ZoneOverride()
    {
        // Copied, because a later setenv() may overwrite the text that getenv() points to.
        if (const char* zone = std::getenv("TZ"))
            m_UsersZone = zone;
    }
    ~ZoneOverride() { Apply(m_UsersZone); }

    void Apply(const std::optional<std::string>& zone)
    {
        if (zone)
            setenv("TZ", zone->c_str(), true);
        else
            unsetenv("TZ");
        // localtime_r() need not look at TZ again by itself, so the new zone is put in force here.
        tzset();
    }

private:
    std::optional<std::string> m_UsersZone;
};

std::tm LocalCalendar(DateTime utc)
{
    const std::time_t seconds = utc.ToUnixSeconds();
    std::tm calendar{};
    localtime_r(&seconds, &calendar);
    return calendar;
}
} // namespace

float Clock::DeltaTime()
{
    return Global<ClockState>().m_DeltaTime;
}

double Clock::Time()
{
    return Global<ClockState>().m_Time;
}

double Clock::RealTime()
{
    const ClockState& clock = Global<ClockState>();
    return clock.m_AddedSeconds + (clock.m_IsVirtual ? 0 : (Uptime() - clock.m_UptimeAtStart).TotalSeconds());
}

int Clock::FrameCount()
{
    return Global<ClockState>().m_FrameCount;
}

DateTime Clock::Now()
{
    return UtcNow().ToLocalTime();
}

DateTime Clock::UtcNow()
{
    const ClockState& clock = Global<ClockState>();
    return clock.UnshiftedUtc() + clock.m_DateShift;
}

DateTime Clock::Today()
{
    return Now().Date();
}

TimeSpan Clock::ZoneOffset(DateTime utc)
{
    // tm_gmtoff counts seconds east of UTC, summer time included: Berlin in July gives 7200, which
    // is two hours.
    return TimeSpan(LocalCalendar(utc).tm_gmtoff * TimeSpan::TicksPerSecond);
}

void Clock::Tick(float deltaSeconds)
{
    ClockState& clock = Global<ClockState>();
    clock.m_DeltaTime = deltaSeconds;
    clock.m_Time += deltaSeconds;
    ++clock.m_FrameCount;
    // A real clock already moves with the uptime, so adding the frame there too would count it
    // twice.
    if (clock.m_IsVirtual)
        clock.m_AddedSeconds += deltaSeconds;
}

void Clock::UseVirtual(DateTime localNow)
{
    // Set before SetNow(), which measures its shift from a base that depends on this flag.
    Global<ClockState>().m_IsVirtual = true;
    SetNow(localNow);
}

bool Clock::IsVirtual()
{
    return Global<ClockState>().m_IsVirtual;
}

void Clock::Skip(double seconds)
{
    Global<ClockState>().m_AddedSeconds += std::max(0.0, seconds);
}

void Clock::SetNow(DateTime localNow)
{
    ClockState& clock = Global<ClockState>();
    // Measured from the unshifted time, so a new date replaces the earlier shift instead of adding
    // to it.
    clock.m_DateShift = localNow.ToUniversalTime() - clock.UnshiftedUtc();
}

void Clock::SetZone(const std::string& name)
{
    Global<ZoneOverride>().Apply(name);
}
