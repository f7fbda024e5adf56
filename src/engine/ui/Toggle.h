#pragma once

#include "engine/ui/Button.h"

// A button that each tap switches on or off. Its part "Check" shows while it is on.
class Toggle : public Button
{
public:
    bool IsOn() const { return m_IsOn; }
    void SetOn(bool isOn);

    void OnPointerClick(const PointerEvent& event) override;

    // Also for a change by code.
    Signal<bool> m_Changed;

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    bool m_IsOn = false;
    Ref<Node> m_Check;
};
