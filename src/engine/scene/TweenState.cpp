/*
 * Plays tweens on a clock of whole microseconds. RunTo goes forward, lap by lap, and calls hooks;
 * PoseAt shows a time and calls none. A sequence hands its steps times relative to their starts,
 * while the steps look up through m_Parent to learn whether they may run and how far incremental
 * loops have carried them. Hooks may kill, pause or extend what is running, so the flags are set
 * before they run and tested again afterwards.
 */
#include "engine/scene/TweenState.h"

#include <ranges>

TweenState::Ticks TweenState::ToTicks(float seconds)
{
    constexpr float LongestSeconds = 1e7f;
    // The cap of 1e7 seconds gives 1e13 ticks, far below Never. Zero, negative and NaN input give
    // 0; 0.25 gives 250000.
    return seconds > 0 ? std::llround(std::min(seconds, LongestSeconds) * TicksPerSecond) : 0;
}

bool TweenState::IsAlive() const
{
    return !m_IsKilled && std::ranges::all_of(m_Owners, [](const auto& owner) { return owner.second.IsAlive(); }) &&
           (!m_Parent || m_Parent->IsAlive());
}

bool TweenState::CanRun() const
{
    return !m_IsPaused && !m_IsRestartDue && IsActive() && (!m_Parent || m_Parent->CanRun());
}

TweenState::Ticks TweenState::NextMoment() const
{
    if (!CanRun())
        return Never;
    if (!m_IsStarted)
        return m_Delay;
    // After its single run it has no further moment; a real time here would keep the loops in
    // SequenceState::RunLapTo from ending.
    if (m_Length == 0 && m_Loops == Tween::Forever)
        return Never;
    // A backwards lap only poses, so just its end matters. With delay 50, length 100 and m_Lap 1,
    // that is 50 + 100 + 100 = 250.
    return LapStart() + (IsBackwards(m_Lap) ? m_Length : NextMomentInLap());
}

void TweenState::RunTo(Ticks time)
{
    if (!CanRun())
        return;
    m_Time = std::max(m_Time, time);
    if (m_Time < m_Delay)
        return;
    if (!std::exchange(m_IsStarted, true))
        Run(m_OnStart);

    while (CanRun())
    {
        // One call may finish several laps: with no delay, three loops of 100 and time 250, the
        // positions are 100, 100 and then 50, which returns.
        const Ticks position = std::clamp<Ticks>(m_Time - LapStart(), 0, m_Length);
        if (IsBackwards(m_Lap))
            PoseLapAt(m_Length - position, m_Lap);
        else
            RunLapTo(position);
        Run(m_OnUpdate);

        // Asked anew, because a callback may have made the sequence longer.
        if (!CanRun() || position < m_Length)
            return;
        EndLap();
        if (m_Length == 0 && m_Loops == Tween::Forever)
            return;
    }
}

void TweenState::EndLap()
{
    ++m_Lap;
    // Settled before the hooks, so that they already see the tween as finished.
    m_IsFinished = m_Loops != Tween::Forever && m_Lap >= m_Loops;
    if (!m_IsFinished)
    {
        if (!IsBackwards(m_Lap))
            PoseLapAt(0, m_Lap);
        RearmLap();
    }
    Run(m_OnLoop);
    if (m_IsFinished)
        Run(m_OnComplete);
}

void TweenState::PoseAt(Ticks time)
{
    if (!IsAlive())
        return;
    const Ticks played = std::max<Ticks>(time - m_Delay, 0);
    int lap = m_Length > 0 ? static_cast<int>(played / m_Length) : 0;
    // The very end belongs to the last lap: two loops of 100 at time 200 give lap 2, cut to 1, and
    // so position 100 instead of 0.
    if (m_Loops != Tween::Forever)
        lap = std::min(lap, m_Loops - 1);
    // Before the delay is over the position is -1, by which Progress tells before from after when
    // there is no length.
    const Ticks position = time < m_Delay ? -1 : std::min(played - lap * m_Length, m_Length);
    PoseLapAt(IsBackwards(lap) ? m_Length - position : position, lap);
}

void TweenState::Complete()
{
    // Its hooks run meanwhile, and may ask for the same again.
    if (std::exchange(m_IsCompleting, true))
        return;
    m_IsPaused = false;
    if (std::exchange(m_IsRestartDue, false))
        Rearm();
    // An endless tween completes with the lap it is in.
    if (m_Loops == Tween::Forever)
        m_Loops = m_Lap + 1;
    while (CanRun())
        RunTo(m_Delay + Duration());
    m_IsCompleting = false;
}

void TweenState::Rearm()
{
    m_Time = 0;
    m_Lap = 0;
    m_IsStarted = false;
    m_IsFinished = false;
    RearmLap();
}

void TweenState::Release()
{
    m_IsKilled = true;
    m_Parent = nullptr;
    for (std::vector<Action>* hooks : {&m_OnStart, &m_OnUpdate, &m_OnLoop, &m_OnComplete})
        hooks->clear();
}

float TweenState::Progress(Ticks position) const
{
    const double share = m_Length > 0 ? static_cast<double>(position) / m_Length : (position < 0 ? 0 : 1);
    const float t = Clamp01(static_cast<float>(share));
    return m_Curve ? m_Curve->Evaluate(t) : Evaluate(m_Ease, t);
}

int TweenState::Increments(int lap) const
{
    const TweenState* parent = m_Parent;
    // Own lap 2 inside a parent on its lap 1, both incremental, gives 3 whole distances.
    return (m_LoopType == LoopType::Incremental ? lap : 0) + (parent ? parent->Increments(parent->m_Lap) : 0);
}

void TweenState::Run(const std::vector<Action>& hooks) const
{
    // A copy runs, because a hook may add another.
    for (size_t index = 0; index < hooks.size() && IsAlive(); ++index)
        if (const Action hook = hooks[index])
            hook();
}

ValueTweenState::ValueTweenState(Ticks length, std::function<Apply()> begin) : m_Begin(std::move(begin))
{
    m_Length = length;
    m_Ease = ::Ease::OutQuad;
}

void ValueTweenState::Release()
{
    TweenState::Release();
    m_Begin = nullptr;
    m_Apply = nullptr;
}

void ValueTweenState::RunLapTo(Ticks position)
{
    // Called at the first run, not at creation, and only once; later laps and restarts reuse
    // m_Apply.
    if (m_Begin)
        m_Apply = std::exchange(m_Begin, nullptr)();
    PoseLapAt(position, m_Lap);
}

void ValueTweenState::PoseLapAt(Ticks position, int lap)
{
    if (m_Apply)
        m_Apply(static_cast<float>(Increments(lap)) + Progress(position));
}

void SequenceState::Append(std::shared_ptr<TweenState> step)
{
    m_LastAppend = m_Length;
    Insert(m_Length, std::move(step));
}

void SequenceState::Insert(Ticks start, std::shared_ptr<TweenState> step)
{
    if (!step || step->m_Parent || step.get() == this)
        return;
    // A finished sequence inside another still takes steps, because its parent may loop; a
    // finished one on its own kills them.
    if (!IsAlive() || (!IsActive() && !m_Parent))
    {
        step->m_IsKilled = true;
        return;
    }
    step->m_Parent = this;
    step->m_StartInParent = start;
    ExtendTo(start + step->m_Delay + step->Duration());
    m_Steps.insert(std::ranges::upper_bound(m_Steps, start, {}, &TweenState::m_StartInParent), std::move(step));
}

void SequenceState::Wait(Ticks length)
{
    m_LastAppend = m_Length;
    ExtendTo(m_Length + length);
}

void SequenceState::ExtendTo(Ticks length)
{
    m_Length = std::max(m_Length, length);
    if (m_Parent)
        m_Parent->ExtendTo(m_StartInParent + m_Delay + Duration());
}

void SequenceState::Release()
{
    TweenState::Release();
    for (const auto& step : std::exchange(m_Steps, {}))
        step->Release();
}

void SequenceState::RunLapTo(Ticks position)
{
    const Ticks place = Eased(position);
    if (place < m_Reached)
    {
        m_HasFallenBack = true;
        PoseStepsAt(place);
        return;
    }
    // Coming back from a fall, the values return to the furthest pose before new steps read their
    // starts from them.
    if (std::exchange(m_HasFallenBack, false))
        PoseStepsAt(m_Reached);
    m_Reached = place;

    // Stopping at every moment on the way keeps the callbacks in order, however long the frame is.
    for (Ticks moment = NextMomentOfSteps(); moment < place; moment = NextMomentOfSteps())
        RunStepsTo(moment);
    // Runs at least once, to show steps in mid-motion, and again while callbacks leave something
    // due by now.
    do
        RunStepsTo(place);
    while (NextMomentOfSteps() <= place);
}

void SequenceState::PoseLapAt(Ticks position, int /*lap*/)
{
    // A negative position skips the ease, which would clamp it to 0 and count steps that start at
    // 0 as begun.
    PoseStepsAt(position < 0 ? position : Eased(position));
}

TweenState::Ticks SequenceState::NextMomentInLap() const
{
    // With an ease, positions in the lap no longer match the times of the steps, so only the end
    // is given.
    return IsLinear() ? std::min(NextMomentOfSteps(), m_Length) : m_Length;
}

void SequenceState::RearmLap()
{
    m_Reached = 0;
    m_HasFallenBack = false;
    for (const auto& step : m_Steps)
        step->Rearm();
}

TweenState::Ticks SequenceState::Eased(Ticks position) const
{
    return IsLinear() ? position : std::llround(static_cast<double>(Clamp01(Progress(position))) * m_Length);
}

TweenState::Ticks SequenceState::NextMomentOfSteps() const
{
    Ticks moment = Never;
    for (const auto& step : m_Steps)
    {
        if (step->m_StartInParent >= moment)
            break;
        // Never is half the maximum, so adding a start to it does not overflow.
        moment = std::min(moment, step->m_StartInParent + step->NextMoment());
    }
    return moment;
}

void SequenceState::RunStepsTo(Ticks place)
{
    // By index, because a callback may add steps.
    for (size_t index = 0; index < m_Steps.size() && m_Steps[index]->m_StartInParent <= place; ++index)
        m_Steps[index]->RunTo(place - m_Steps[index]->m_StartInParent);
}

void SequenceState::PoseStepsAt(Ticks place)
{
    // Several steps may move one value: those still ahead are undone from the last, then the others done again.
    for (const auto& step : m_Steps | std::views::reverse)
        if (step->m_StartInParent > place)
            step->PoseAt(-1);
    for (const auto& step : m_Steps)
        if (step->m_StartInParent <= place)
            step->PoseAt(place - step->m_StartInParent);
}
