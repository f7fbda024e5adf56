#pragma once

#include "engine/scene/Tween.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

// What a Tween handle points at: the clock, loops and hooks of one animation. Subclasses say what a lap shows.
// Its time counts whole microseconds, so that the end of one step and the start of the next are the very same moment.
class TweenState
{
public:
    using Ticks = int64_t;
    static constexpr Ticks Never = std::numeric_limits<Ticks>::max() / 2;
    static constexpr double TicksPerSecond = 1e6;

    static Ticks ToTicks(float seconds);

    virtual ~TweenState() = default;

    // Neither killed nor orphaned; a finished step of a sequence is alive, because the sequence may loop.
    bool IsAlive() const;
    bool IsActive() const { return !m_IsFinished && IsAlive(); }
    bool CanRun() const;
    // All its laps; an endless tween counts as one.
    Ticks Duration() const { return m_Length * std::max(m_Loops, 1); }

    // Times are counted from the start of the delay.
    Ticks Time() const { return m_Time; }
    // When it next has to run a callback or read a start value.
    Ticks NextMoment() const;
    void RunTo(Ticks time);
    // Shows a time that has been run through before, without any callback.
    void PoseAt(Ticks time);
    void Complete();
    // Makes it ready to run from the start once more.
    void Rearm();
    // Drops everything that its functions hold, which may include handles on itself.
    virtual void Release();

    ::Ease m_Ease = ::Ease::Linear;
    std::optional<Curve> m_Curve;
    Ticks m_Delay = 0;
    int m_Loops = 1;
    LoopType m_LoopType = LoopType::Restart;
    std::string m_Id;
    std::vector<Action> m_OnStart;
    std::vector<Action> m_OnUpdate;
    std::vector<Action> m_OnLoop;
    std::vector<Action> m_OnComplete;
    bool m_IsKilled = false;
    bool m_IsPaused = false;
    bool m_IsRestartDue = false;

    // It dies with any of these. The address is only a key for finding it.
    std::vector<std::pair<const Owner*, LifeToken>> m_Owners;
    class SequenceState* m_Parent = nullptr;
    Ticks m_StartInParent = 0;

protected:
    // Positions are within one lap, before the ease.
    virtual void RunLapTo(Ticks position) = 0;
    virtual void PoseLapAt(Ticks position, int lap) = 0;
    virtual Ticks NextMomentInLap() const { return m_Length; }
    virtual void RearmLap() {}

    bool IsLinear() const { return m_Ease == ::Ease::Linear && !m_Curve; }
    float Progress(Ticks position) const;
    // How many times the distance has been covered before `lap`, by incremental loops here and above.
    int Increments(int lap) const;

    Ticks m_Length = 0;
    int m_Lap = 0;

private:
    bool IsBackwards(int lap) const { return m_LoopType == LoopType::Yoyo && lap % 2 == 1; }
    Ticks LapStart() const { return m_Delay + m_Lap * m_Length; }
    void EndLap();
    void Run(const std::vector<Action>& hooks) const;

    Ticks m_Time = 0;
    bool m_IsStarted = false;
    bool m_IsCompleting = false;
    bool m_IsFinished = false;
};

// Moves one value; without a function it is a plain moment in a sequence.
class ValueTweenState final : public TweenState
{
public:
    using Apply = std::function<void(float)>;

    ValueTweenState(Ticks length, std::function<Apply()> begin);
    void Release() override;

private:
    void RunLapTo(Ticks position) override;
    void PoseLapAt(Ticks position, int lap) override;

    std::function<Apply()> m_Begin;
    Apply m_Apply;
};

// Plays other tweens on its own time line.
class SequenceState final : public TweenState
{
public:
    void Append(std::shared_ptr<TweenState> step);
    void Join(std::shared_ptr<TweenState> step) { Insert(m_LastAppend, std::move(step)); }
    void Insert(Ticks start, std::shared_ptr<TweenState> step);
    void Wait(Ticks length);
    void Release() override;

private:
    void RunLapTo(Ticks position) override;
    void PoseLapAt(Ticks position, int lap) override;
    Ticks NextMomentInLap() const override;
    void RearmLap() override;

    Ticks Eased(Ticks position) const;
    Ticks NextMomentOfSteps() const;
    void RunStepsTo(Ticks place);
    void PoseStepsAt(Ticks place);
    void ExtendTo(Ticks length);

    // By their start, then in the order they were added.
    std::vector<std::shared_ptr<TweenState>> m_Steps;
    Ticks m_LastAppend = 0;
    // The furthest place of this lap. A bouncing ease falls back behind it.
    Ticks m_Reached = 0;
    bool m_HasFallenBack = false;
};
