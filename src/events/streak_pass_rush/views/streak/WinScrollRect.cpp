/*
 * Passes drags and wheel turns on to ScrollView first, then raises the same signal for both, so
 * listeners run after the base class has handled the input.
 */
#include "events/streak_pass_rush/views/streak/WinScrollRect.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(WinScrollRect);

void WinScrollRect::OnBeginDrag(const PointerEvent& event)
{
    ScrollView::OnBeginDrag(event);
    onBeginDrag.Raise();
}

void WinScrollRect::OnWheel(const PointerEvent& event)
{
    ScrollView::OnWheel(event);
    onBeginDrag.Raise();
}
