/*
 * Moves all tweens forward together, so that callbacks of different tweens run in the order of
 * their times. Each pass first sweeps out ended tweens, then applies restarts and notes which
 * tweens run and from what time. It steps those through their moments within the pass and finally
 * brings the rest to its end. m_ByOwner lists the same states as m_States, and Sweep keeps the two
 * in step.
 */
#include "engine/scene/TweenPlayer.h"

#include "engine/core/Global.h"

TweenPlayer& TweenPlayer::Instance()
{
    return Global<TweenPlayer>();
}

TweenPlayer::~TweenPlayer()
{
    for (const auto& state : m_States)
        state->Release();
}

void TweenPlayer::Add(std::shared_ptr<TweenState> state, const Owner& owner)
{
    AddOwner(state, owner);
    m_States.push_back(std::move(state));
}

void TweenPlayer::AddOwner(const std::shared_ptr<TweenState>& state, const Owner& owner)
{
    state->m_Owners.emplace_back(&owner, owner.Life());
    m_ByOwner[&owner].push_back(state);
}

const TweenPlayer::States& TweenPlayer::OwnedBy(const Owner& owner) const
{
    // A shared empty list, so that a lookup can return a reference without adding an entry to the
    // map.
    static const States None;
    const auto found = m_ByOwner.find(&owner);
    return found == m_ByOwner.end() ? None : found->second;
}

void TweenPlayer::KillById(std::string_view id)
{
    // An empty id matches nothing, or it would kill the tweens that have none.
    for (const auto& state : m_States)
        if (!id.empty() && state->m_Id == id)
            state->m_IsKilled = true;
}

void TweenPlayer::Advance(float seconds)
{
    Sweep();
    // Tweens made from here on wait for the next pass.
    m_Running.clear();
    for (size_t index = 0; index < m_States.size(); ++index)
    {
        TweenState& state = *m_States[index];
        if (std::exchange(state.m_IsRestartDue, false))
        {
            state.PoseAt(-1);
            state.Rearm();
        }
        if (!state.m_Parent && state.CanRun())
            m_Running.push_back({&state, state.Time()});
    }

    const TweenState::Ticks length = TweenState::ToTicks(seconds);
    RunCallbacksInOrder(length);
    // A callback may have made a tween a step of a sequence since it was noted; its parent moves
    // it then. Tweens already at the end of the pass need no second run.
    for (const auto [state, from] : m_Running)
        if (!state->m_Parent && state->Time() < from + length)
            state->RunTo(from + length);
}

// Takes each tween from one of its moments to the next, always the earliest of all first.
void TweenPlayer::RunCallbacksInOrder(TweenState::Ticks length)
{
    const auto schedule = [&](size_t index) {
        const auto [state, from] = m_Running[index];
        // Offsets make tweens with different clocks comparable. In a pass of 50 ticks, one at 100
        // with its next moment at 130 gets 30, and one at 400 with 410 gets 10 and goes first.
        const TweenState::Ticks offset = state->NextMoment() - from;
        if (offset > length || state->m_Parent)
            return;
        m_Due.emplace_back(offset, index);
        // Turns the heap around so that the smallest offset is on top; equal offsets go by index,
        // the tween added first leading.
        std::ranges::push_heap(m_Due, std::greater());
    };

    for (size_t index = 0; index < m_Running.size(); ++index)
        schedule(index);
    while (!m_Due.empty())
    {
        std::ranges::pop_heap(m_Due, std::greater());
        const auto [offset, index] = m_Due.back();
        m_Due.pop_back();
        m_Running[index].m_State->RunTo(m_Running[index].m_From + offset);
        // Queued again for its next moment, so one tween can have several in a pass.
        schedule(index);
    }
}

// The only place that lets go of tweens, so none is freed while one of its functions runs.
void TweenPlayer::Sweep()
{
    // Released only after the erasing, so that nothing Release sets off can disturb m_States while
    // it is being walked.
    States ended;
    std::erase_if(m_States, [&](const auto& state) {
        if (state->m_Parent ? state->IsAlive() : state->IsActive())
            return false;
        ended.push_back(state);
        return true;
    });
    for (const auto& state : ended)
    {
        for (const auto& [owner, life] : std::exchange(state->m_Owners, {}))
        {
            // The owner may be gone by now, so its address serves only as a key. One that was
            // added twice does no harm: the second round finds an empty list and removes it again.
            std::erase(m_ByOwner[owner], state);
            if (m_ByOwner[owner].empty())
                m_ByOwner.erase(owner);
        }
        state->Release();
    }
}
