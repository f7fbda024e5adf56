/*
 * Keeps an optional child node shown while a bound flag is on; a click flips the flag, and tells
 * listeners so, before the base button handles the click.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(Toggle);

void Toggle::Bind(Fields& fields)
{
    Button::Bind(fields);
    fields("on, Check", m_IsOn, m_Check);
}

void Toggle::OnCreate()
{
    if (m_Check)
        m_Check->SetActive(m_IsOn);
}

void Toggle::SetOn(bool isOn)
{
    if (std::exchange(m_IsOn, isOn) == isOn)
        return;
    if (m_Check)
        m_Check->SetActive(isOn);
    m_Changed.Raise(isOn);
}

void Toggle::OnPointerClick(const PointerEvent& event)
{
    SetOn(!m_IsOn);
    Button::OnPointerClick(event);
}
