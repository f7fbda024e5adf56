/*
 * Makes, configures and controls tweens through handles that share one state. Custom registers the
 * state with TweenPlayer, which plays it from then on. The setters write into the state and return
 * another handle to it, but leave an empty handle or an ended tween alone. Restart and Kill only
 * set flags, which the player acts on in a later pass.
 */
#include "engine/scene/Tween.h"

#include "engine/scene/TweenPlayer.h"

Tween::Tween(std::shared_ptr<TweenState> state) : m_State(std::move(state)) {}

Tween Tween::Custom(const Owner& target, float seconds, std::function<std::function<void(float)>()> begin)
{
    const auto state = std::make_shared<ValueTweenState>(TweenState::ToTicks(seconds), std::move(begin));
    // Registered at once, yet settings chained after this still come in time, as the player moves
    // new tweens only from its next pass on.
    TweenPlayer::Instance().Add(state, target);
    return Tween(state);
}

Tween Tween::Ease(::Ease ease) const
{
    if (IsActive())
    {
        m_State->m_Ease = ease;
        // Without this, a curve set earlier would remain beside the new ease.
        m_State->m_Curve.reset();
    }
    return *this;
}

Tween Tween::Ease(const Curve& curve) const
{
    if (IsActive())
        m_State->m_Curve = curve;
    return *this;
}

Tween Tween::Delay(float seconds) const
{
    if (IsActive())
        m_State->m_Delay = TweenState::ToTicks(seconds);
    return *this;
}

Tween Tween::Loops(int count, LoopType type) const
{
    if (IsActive())
    {
        // Any negative count means forever and 0 is raised to 1: -3 becomes Forever, 0 becomes 1,
        // 4 stays 4.
        m_State->m_Loops = count < 0 ? Forever : std::max(count, 1);
        m_State->m_LoopType = type;
    }
    return *this;
}

Tween Tween::Id(std::string_view id) const
{
    if (IsActive())
        m_State->m_Id = id;
    return *this;
}

Tween Tween::OwnedBy(const Owner& owner) const
{
    if (IsActive())
        TweenPlayer::Instance().AddOwner(m_State, owner);
    return *this;
}

Tween Tween::OnStart(Action action) const
{
    // Hooks add up: a second call keeps the first action, here and in the three methods below.
    if (IsActive())
        m_State->m_OnStart.push_back(std::move(action));
    return *this;
}

Tween Tween::OnUpdate(Action action) const
{
    if (IsActive())
        m_State->m_OnUpdate.push_back(std::move(action));
    return *this;
}

Tween Tween::OnLoop(Action action) const
{
    if (IsActive())
        m_State->m_OnLoop.push_back(std::move(action));
    return *this;
}

Tween Tween::Then(Action action) const
{
    if (IsActive())
        m_State->m_OnComplete.push_back(std::move(action));
    return *this;
}

void Tween::Pause() const
{
    if (m_State)
        m_State->m_IsPaused = true;
}

void Tween::Play() const
{
    if (m_State)
        m_State->m_IsPaused = false;
}

void Tween::Restart() const
{
    if (!IsActive())
        return;
    // The rewind waits for the next Advance, so a callback may restart its own tween without
    // moving it while it runs. Play lifts a pause, which would otherwise hold it at the start.
    m_State->m_IsRestartDue = true;
    Play();
}

void Tween::Kill() const
{
    // The state and its functions stay until a later Sweep, so a tween may be killed from its own
    // callback.
    if (m_State)
        m_State->m_IsKilled = true;
}

void Tween::Complete() const
{
    if (IsActive())
        m_State->Complete();
}

bool Tween::IsActive() const
{
    return m_State && m_State->IsActive();
}

bool Tween::IsPlaying() const
{
    return IsActive() && !m_State->m_IsPaused;
}

float Tween::Duration() const
{
    return m_State ? static_cast<float>(m_State->Duration() / TweenState::TicksPerSecond) : 0;
}

void Tween::KillById(std::string_view id)
{
    TweenPlayer::Instance().KillById(id);
}

void UpdateTweens(float seconds)
{
    TweenPlayer::Instance().Advance(seconds);
}
