/*
 * Carries won props from the place that grants them to the button that shows them. Send packs a
 * flight into an event payload, From unpacks it at the listener, and Play animates the copies;
 * coins take an event of their own.
 */
#include "app/ui/PropFlight.h"

#include "app/core/EventManager.h"
#include "app/core/GameManager.h"
#include "engine/scene/Instantiate.h"

namespace
{
constexpr int MostCopies = 8;
constexpr float GapSeconds = 0.15f;
constexpr float FlightSeconds = 0.6f;
constexpr float LandingScale = 0.4f;
} // namespace

void PropFlight::Send(PropType kind, Vec2 worldStart, int count, bool isToStore)
{
    if (kind == PropType::Coin)
        EventManager::Instance().TriggerEvent(EventName::UI_EVENT_COIN_ANIMATION, worldStart);
    else
        EventManager::Instance().TriggerEvent(EventName::AddPropNumAni, {kind, worldStart, count, isToStore});
}

bool PropFlight::IsToStoreNow()
{
    const GameState state = GameManager::CurrentGameState();
    return state == GameState::Ready || state == GameState::Complete;
}

std::optional<PropFlight> PropFlight::From(const AnyList& payload)
{
    // The types and their order must match the list that Send builds, or the flight is dropped.
    if (!payload.Holds<PropType, Vec2, int, bool>())
        return std::nullopt;
    return PropFlight{payload[0].As<PropType>(), payload[1].As<Vec2>(), payload[2].As<int>(), payload[3].As<bool>()};
}

// Copy i starts after i * 0.15 s and flies for 0.6 s, so a count of 3 gives 0.3 + 0.6 = 0.9 s. A
// count of 20 is cut to 8 copies, and 0 gives 0 s.
float PropFlight::Play(const Node& model, Node& target, float startScale) const
{
    float seconds = 0;
    for (int i = 0; i < std::min(m_Count, MostCopies); ++i)
    {
        Node& prop = Clone(model, &target);
        prop.SetWorldPosition(m_WorldStart);
        prop.SetScale(startScale);
        prop.SetActive(true);
        prop.Animate()
            .Wait(i * GapSeconds)
            .Append(prop.MoveTo({}, FlightSeconds))
            .Join(prop.ScaleTo(LandingScale, FlightSeconds))
            .Then([&prop] { prop.DestroyNode(); });
        seconds = i * GapSeconds + FlightSeconds;
    }
    return seconds;
}
