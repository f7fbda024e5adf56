#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/scene/Ease.h"

#include <memory>
#include <string_view>

class TweenState;

enum class LoopType
{
    Restart,
    // Every second loop runs backwards, without the callbacks of a sequence.
    Yoyo,
    // Each loop goes on by the same distance again.
    Incremental,
};

// A handle on an animation, which plays from the next timer pass on, also while its object is hidden. It dies with its
// owner or its target; the handle stays safe to use. Copies refer to the same animation.
class Tween
{
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state);

    // What every other tween is made of. `begin` runs when the tween starts, so it can read the start value, and gives
    // the function that is then called with the eased progress from 0 to 1.
    static Tween Custom(const Owner& target, float seconds, std::function<std::function<void(float)>()> begin);

    // Out-quad unless set; a sequence is linear unless set.
    Tween Ease(::Ease ease) const;
    Tween Ease(const Curve& curve) const;
    Tween Delay(float seconds) const;
    Tween Loops(int count, LoopType type = LoopType::Restart) const;
    Tween Id(std::string_view id) const;
    // Also dies with `owner`: for a tween on someone else's node whose hooks call into the owner.
    Tween OwnedBy(const Owner& owner) const;

    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    Tween OnLoop(Action action) const;
    // Runs on completion, never after a kill. Several run in the order given.
    Tween Then(Action action) const;

    void Pause() const;
    void Play() const;
    // Plays again from the values it first started with. A tween that has ended stays so.
    void Restart() const;
    // Stops where it stands, without completing.
    void Kill() const;
    // Jumps to the end, running the callbacks on the way.
    void Complete() const;

    // Neither finished nor killed.
    bool IsActive() const;
    bool IsPlaying() const;
    // Seconds of all loops, without the delay.
    float Duration() const;

    static void KillById(std::string_view id);

protected:
    friend class Sequence;

    std::shared_ptr<TweenState> m_State;
};

// Tweens and callbacks on one time line, made by SceneObject::Animate(). It dies only with its owner and skips steps
// whose target is gone. Steps may still be added after it was made.
class Sequence : public Tween
{
public:
    Sequence() = default;
    explicit Sequence(const Owner& owner);

    Sequence Append(const Tween& step) const;
    // Starts together with the step that was appended last.
    Sequence Join(const Tween& step) const;
    Sequence Insert(float atSeconds, const Tween& step) const;
    Sequence Wait(float seconds) const;
    Sequence Call(Action action) const;
    Sequence CallAt(float atSeconds, Action action) const;

    // As in Tween, but the chain stays a Sequence.
    Sequence Ease(::Ease ease) const;
    Sequence Ease(const Curve& curve) const;
    Sequence Delay(float seconds) const;
    Sequence Loops(int count, LoopType type = LoopType::Restart) const;
    Sequence Id(std::string_view id) const;
    Sequence OnStart(Action action) const;
    Sequence OnUpdate(Action action) const;
    Sequence OnLoop(Action action) const;
    Sequence Then(Action action) const;
};

// Advances every tween; the frame loop calls it once a frame.
void UpdateTweens(float seconds);
