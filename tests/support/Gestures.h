#pragma once

#include "engine/scene/SceneObject.h"

// A finger for scene tests. It goes through the real pointer, and each step runs the frames that it takes. Points are
// canvas units from the centre, y up.
namespace Gestures
{
Vec2 CentreOf(const SceneObject& node);

void Press(Vec2 point);
// In even steps, one a frame.
void MoveBy(Vec2 distance, int frames = 1);
void Release();

void Tap(Vec2 point);
// On its centre, whatever lies on top there.
void Tap(const SceneObject& node);
// Rests before it lets go, so nothing coasts on.
void Drag(Vec2 from, Vec2 distance);
// Lets go at speed.
void Fling(Vec2 from, Vec2 distance);
void Wheel(Vec2 point, float steps);
} // namespace Gestures
