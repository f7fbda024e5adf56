#pragma once

#include "engine/core/Random.h"
#include "engine/scene/TweenState.h"

#include <unordered_map>

// Holds every living tween, finds them by owner or id, and advances those that are not a step of a sequence.
class TweenPlayer
{
public:
    using States = std::vector<std::shared_ptr<TweenState>>;

    static TweenPlayer& Instance();
    ~TweenPlayer();

    void Add(std::shared_ptr<TweenState> state, const Owner& owner);
    void AddOwner(const std::shared_ptr<TweenState>& state, const Owner& owner);
    // May include tweens that have ended.
    const States& OwnedBy(const Owner& owner) const;
    void KillById(std::string_view id);
    void Advance(float seconds);

    // For shakes: how a thing trembles must not change what the game draws next.
    RandomGenerator m_Random{1};

private:
    struct Running
    {
        TweenState* m_State;
        // Its own time at the start of this pass.
        TweenState::Ticks m_From;
    };
    // Ticks into this pass, and an index of m_Running.
    using Due = std::pair<TweenState::Ticks, size_t>;

    void Sweep();
    void RunCallbacksInOrder(TweenState::Ticks length);

    States m_States;
    std::unordered_map<const Owner*, States> m_ByOwner;
    std::vector<Running> m_Running;
    std::vector<Due> m_Due;
};
