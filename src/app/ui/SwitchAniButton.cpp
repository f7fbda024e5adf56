/*
 * Adds a sliding knob to SwitchButton. The base class flips the state and tells the listener at
 * once; the knob then catches up in a routine, and m_IsPlaying refuses further switching until it
 * arrives.
 */
#include "app/ui/SwitchAniButton.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(SwitchAniButton);

void SwitchAniButton::Bind(Fields& fields)
{
    SwitchButton::Bind(fields);
    BIND(fields, m_Handler, m_MoveTime, m_HandlerOnPos);
    BIND_OPTIONAL(fields, m_OnMark, m_OffMark);
}

void SwitchAniButton::OnFirstFrame()
{
    SwitchButton::OnFirstFrame();
    // A slide may have begun before the first frame, and placing the knob now would make it jump
    // to the end.
    if (!m_IsPlaying)
        PlaceHandler();
}

void SwitchAniButton::OnDisable()
{
    // Hiding the switch ends its routine, which would otherwise leave it locked half way.
    if (std::exchange(m_IsPlaying, false))
        PlaceHandler();
}

void SwitchAniButton::AddListener(const Owner* owner, bool isOn, std::function<void(bool)> callback)
{
    SwitchButton::AddListener(owner, isOn, std::move(callback));
    PlaceHandler();
}

void SwitchAniButton::SwitchState()
{
    if (m_IsPlaying)
        return;
    SwitchButton::SwitchState();
    // A hidden switch has no slide to show, so its knob goes straight to the new place.
    if (IsActive())
        StartRoutine(MoveHandler());
    else
        PlaceHandler();
}

bool SwitchAniButton::ChangeState(bool isOn)
{
    if (isOn != IsOn())
        SwitchState();
    return IsOn();
}

Routine SwitchAniButton::MoveHandler()
{
    m_IsPlaying = true;
    ShowMarks(false);
    for (float time = Clock::DeltaTime(); time < m_MoveTime; time += Clock::DeltaTime())
    {
        // The state has already flipped, so HandlerPos is the goal and the factor runs from -1,
        // the opposite side, to 1. With the knob's on position at x = 50 and a quarter of the time
        // gone, it is -0.5, so x = -25.
        m_Handler->SetAnchoredPosition(HandlerPos() * (2 * time / m_MoveTime - 1));
        co_await EndOfFrame();
    }
    PlaceHandler();
    m_IsPlaying = false;
}

Vec2 SwitchAniButton::HandlerPos() const
{
    return IsOn() ? m_HandlerOnPos : -m_HandlerOnPos;
}

void SwitchAniButton::PlaceHandler()
{
    m_Handler->SetAnchoredPosition(HandlerPos());
    ShowMarks(true);
}

void SwitchAniButton::ShowMarks(bool areShown)
{
    if (m_OnMark)
        m_OnMark->SetActive(areShown && IsOn());
    if (m_OffMark)
        m_OffMark->SetActive(areShown && !IsOn());
}
