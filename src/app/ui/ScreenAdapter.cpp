/*
 * Sizes the node to the canvas on its first frame and again whenever the World reports a changed
 * screen.
 */
#include "app/ui/ScreenAdapter.h"

#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

REGISTER_COMPONENT(ScreenAdapter);

void ScreenAdapter::OnCreate()
{
    World::Instance().m_ScreenChanged.Connect(this, [this] { AutoSetAdapt(); });
}

void ScreenAdapter::OnFirstFrame()
{
    AutoSetAdapt();
}

void ScreenAdapter::AutoSetAdapt()
{
    SetSize(World::Instance().CanvasSize());
}
