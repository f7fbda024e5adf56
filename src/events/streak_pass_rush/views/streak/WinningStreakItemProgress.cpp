/*
 * Fills one slider, at once or over time, and tells callers where its two marker nodes stand.
 */
#include "events/streak_pass_rush/views/streak/WinningStreakItemProgress.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Slider.h"

REGISTER_COMPONENT(WinningStreakItemProgress);

void WinningStreakItemProgress::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Slider, m_TopPos, m_BottomPos);
}

void WinningStreakItemProgress::SetProgress(float v)
{
    m_Slider->SetValue(v);
}

Tween WinningStreakItemProgress::ProgressTo(float v, float seconds)
{
    return m_Slider->ValueTo(v, seconds);
}

void WinningStreakItemProgress::InitPos(const Node& layer)
{
    // KeepWorld leaves the marker in place on screen while it changes parent; from here on its
    // local position is measured in the layer, so GetPointerlocalPos only gives layer coordinates
    // after this call.
    m_TopPos->SetParent(&layer, KeepWorld::Yes);
    m_BottomPos->SetParent(&layer, KeepWorld::Yes);
}

Vec2 WinningStreakItemProgress::GetPointerlocalPos(bool top) const
{
    return (top ? m_TopPos : m_BottomPos)->LocalPosition();
}

Vec2 WinningStreakItemProgress::GetPointerPos(bool top) const
{
    return (top ? m_TopPos : m_BottomPos)->WorldPosition();
}
