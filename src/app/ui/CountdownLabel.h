#pragma once

#include "engine/scene/Component.h"

class Text;

// Shows a time that is running out, on the nearest Text: its node's own, or one below it.
class CountdownLabel : public Component
{
public:
    using SecondsLeft = std::function<int64_t()>;
    using Formatter = std::function<std::string(int64_t seconds)>;

    // "01:05", "100:00".
    static std::string MinutesSeconds(int64_t seconds);
    // "07:03:09", "31:00:00".
    static std::string HoursMinutesSeconds(int64_t seconds);
    // The two largest units: "1d 12h", "7h 3m", "3m 9s".
    static std::string TwoUnits(int64_t seconds);
    // TwoUnits for a day or more, else HoursMinutesSeconds.
    static std::string DaysOrClock(int64_t seconds);

    // Asks for the time at once and then every second, also while hidden, in place of any countdown before. At 0 it
    // stops and runs `onOver`. It ends with `owner`.
    void Run(const Owner* owner, SecondsLeft secondsLeft, Formatter format = DaysOrClock, Action onOver = {});
    void Stop();
    bool IsRunning() const { return m_NextTick.IsRunning(); }

private:
    Callback<void()> m_Tick;
    JobHandle m_NextTick;
};
