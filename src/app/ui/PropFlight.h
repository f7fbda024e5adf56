#pragma once

#include "app/core/AnyValue.h"
#include "app/definitions/GameEnums.h"
#include "engine/scene/Node.h"

// Won props on their way to a button: what the event AddPropNumAni asks for.
struct PropFlight
{
    // Sends won goods flying from a world position: coins to the coin counter, a prop to its button, or with
    // `isToStore` to the coin counter too.
    static void Send(PropType kind, Vec2 worldStart, int count, bool isToStore);
    // Where props won from a dialog fly: to the coin counter while no level is in play, as there are no prop buttons.
    static bool IsToStoreNow();

    // Nothing for a payload of another shape.
    static std::optional<PropFlight> From(const AnyList& payload);

    // Sends copies of `model` to the origin of `target`, one after the other. Gives the seconds until the last lands.
    float Play(const Node& model, Node& target, float startScale) const;

    PropType m_Kind = PropType::Coin;
    Vec2 m_WorldStart;
    int m_Count = 0;
    // To the coin counter rather than to the prop's own button.
    bool m_IsToStore = false;
};
