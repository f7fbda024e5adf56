/*
 * Maps the event's screen position through the canvas into an object's own space.
 */
#include "engine/ui/PointerHandler.h"

#include "engine/scene/World.h"

Vec2 PointerEvent::PositionIn(const SceneObject& object) const
{
    return object.ToCanvas().Inverse() * World::Instance().ScreenToCanvas(m_Position);
}
