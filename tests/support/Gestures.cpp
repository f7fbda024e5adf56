/*
 * Plays finger and wheel input through the pointer, running a frame after each step so that the
 * scene reacts before the next. The larger gestures are built from Press, MoveBy and Release.
 */
#include "support/Gestures.h"

#include "engine/host/Frame.h"
#include "engine/scene/World.h"
#include "engine/ui/Pointer.h"

namespace Gestures
{
namespace
{
constexpr float FrameSeconds = 1.0f / 60;
// At 60 frames a second a stroke lasts a sixth of a second and a rest two thirds.
constexpr int StrokeFrames = 10;
constexpr int RestFrames = 40;
} // namespace

Vec2 CentreOf(const SceneObject& node)
{
    return node.CanvasBounds().Centre();
}

void Press(Vec2 point)
{
    Pointer::Press(World::Instance().CanvasToScreen(point));
    RunFrame(FrameSeconds);
}

void MoveBy(Vec2 distance, int frames)
{
    const Vec2 from = Pointer::Position();
    for (int frame = 1; frame <= frames; ++frame)
    {
        // Each point is measured from the start, so rounding does not add up and the last frame
        // lands on the full distance.
        Pointer::Move(from + distance * World::Instance().PixelsPerUnit() * frame / frames);
        RunFrame(FrameSeconds);
    }
}

void Release()
{
    Pointer::Release(Pointer::Position());
    RunFrame(FrameSeconds);
}

void Tap(Vec2 point)
{
    Press(point);
    Release();
}

void Tap(const SceneObject& node)
{
    Tap(CentreOf(node));
}

void Drag(Vec2 from, Vec2 distance)
{
    Press(from);
    MoveBy(distance, StrokeFrames);
    // A move of no distance still reports the same point on every frame, which lets the pointer's
    // speed die away before release.
    MoveBy({}, RestFrames);
    Release();
}

void Fling(Vec2 from, Vec2 distance)
{
    Press(from);
    MoveBy(distance, StrokeFrames);
    Release();
}

void Wheel(Vec2 point, float steps)
{
    Pointer::Wheel(World::Instance().CanvasToScreen(point), steps);
    RunFrame(FrameSeconds);
}
} // namespace Gestures
