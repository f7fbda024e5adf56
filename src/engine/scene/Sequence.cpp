/*
 * Builds a time line by handing each step to the SequenceState behind the handle. The constructor
 * registers that state with TweenPlayer under its owner. Each method returns another handle to the
 * same state, so a chain of calls builds one sequence, and on an empty handle it changes nothing.
 */
#include "engine/scene/TweenPlayer.h"

namespace
{
SequenceState& StepsOf(TweenState& state)
{
    // The unchecked cast holds because a Sequence is either empty or constructed with a
    // SequenceState.
    return static_cast<SequenceState&>(state);
}

Tween MomentOf(Action action)
{
    // A tween of no length and with nothing to animate, whose completion runs the action. It is
    // not registered with the player here.
    return Tween(std::make_shared<ValueTweenState>(0, nullptr)).Then(std::move(action));
}
} // namespace

Sequence::Sequence(const Owner& owner) : Tween(std::make_shared<SequenceState>())
{
    TweenPlayer::Instance().Add(m_State, owner);
}

Sequence Sequence::Append(const Tween& step) const
{
    if (m_State)
        StepsOf(*m_State).Append(step.m_State);
    return *this;
}

Sequence Sequence::Join(const Tween& step) const
{
    if (m_State)
        StepsOf(*m_State).Join(step.m_State);
    return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& step) const
{
    if (m_State)
        StepsOf(*m_State).Insert(TweenState::ToTicks(atSeconds), step.m_State);
    return *this;
}

Sequence Sequence::Wait(float seconds) const
{
    if (m_State)
        StepsOf(*m_State).Wait(TweenState::ToTicks(seconds));
    return *this;
}

Sequence Sequence::Call(Action action) const
{
    // The action becomes an appended step like any other, so a Join that follows starts together
    // with it.
    return Append(MomentOf(std::move(action)));
}

Sequence Sequence::CallAt(float atSeconds, Action action) const
{
    return Insert(atSeconds, MomentOf(std::move(action)));
}

Sequence Sequence::Ease(::Ease ease) const
{
    // The base class changes the shared state; its result is dropped because it is a plain Tween,
    // which would end the Sequence chain.
    Tween::Ease(ease);
    return *this;
}

Sequence Sequence::Ease(const Curve& curve) const
{
    Tween::Ease(curve);
    return *this;
}

Sequence Sequence::Delay(float seconds) const
{
    Tween::Delay(seconds);
    return *this;
}

Sequence Sequence::Loops(int count, LoopType type) const
{
    Tween::Loops(count, type);
    return *this;
}

Sequence Sequence::Id(std::string_view id) const
{
    Tween::Id(id);
    return *this;
}

Sequence Sequence::OnStart(Action action) const
{
    Tween::OnStart(std::move(action));
    return *this;
}

Sequence Sequence::OnUpdate(Action action) const
{
    Tween::OnUpdate(std::move(action));
    return *this;
}

Sequence Sequence::OnLoop(Action action) const
{
    Tween::OnLoop(std::move(action));
    return *this;
}

Sequence Sequence::Then(Action action) const
{
    Tween::Then(std::move(action));
    return *this;
}
