/*
 * Formats spans of seconds and runs a countdown that ticks once a second. Run builds a tick that
 * asks for the time left, writes it on the Text and books the next tick through m_NextTick, until
 * the time reaches 0 and the final callback runs. As the time is asked for afresh on each tick, a
 * late tick does not make the countdown drift.
 */
#include "app/ui/CountdownLabel.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(CountdownLabel);

namespace
{
constexpr int64_t Minute = 60;
constexpr int64_t Hour = 60 * Minute;
constexpr int64_t Day = 24 * Hour;
} // namespace

std::string CountdownLabel::MinutesSeconds(int64_t seconds)
{
    return Format("{0:D2}:{1:D2}", seconds / Minute, seconds % Minute);
}

std::string CountdownLabel::HoursMinutesSeconds(int64_t seconds)
{
    return Format("{0:D2}:{1}", seconds / Hour, MinutesSeconds(seconds % Hour));
}

std::string CountdownLabel::TwoUnits(int64_t seconds)
{
    if (seconds >= Day)
        return Format("{0}d {1}h", seconds / Day, seconds % Day / Hour);
    if (seconds >= Hour)
        return Format("{0}h {1}m", seconds / Hour, seconds % Hour / Minute);
    return Format("{0}m {1}s", seconds / Minute, seconds % Minute);
}

std::string CountdownLabel::DaysOrClock(int64_t seconds)
{
    return seconds >= Day ? TwoUnits(seconds) : HoursMinutesSeconds(seconds);
}

void CountdownLabel::Run(const Owner* owner, SecondsLeft secondsLeft, Formatter format, Action onOver)
{
    m_Tick = {owner, [=, this] {
                  const int64_t seconds = std::max<int64_t>(secondsLeft(), 0);
                  if (Text* label = GetComponentInChildren<Text>())
                      label->SetText(format(seconds));
                  // Drops a tick still booked by an earlier Run, so that only one chain goes on.
                  Stop();
                  if (seconds > 0)
                      m_NextTick = Invoke(1, [this] { m_Tick(); });
                  else if (onOver)
                      onOver();
              }};
    m_Tick();
}

void CountdownLabel::Stop()
{
    m_NextTick.Stop();
}
