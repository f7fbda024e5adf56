#pragma once

#include "engine/scene/Component.h"

class NewSwitchButton;

// The row of switches that the settings and the pause dialog share.
class SettingSwitches : public Component
{
protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    Ref<NewSwitchButton> m_MusicBtn;
    Ref<NewSwitchButton> m_SoundBtn;
    Ref<NewSwitchButton> m_VibrationBtn;
    Ref<NewSwitchButton> m_AutoHintBtn;
    Ref<NewSwitchButton> m_DragBtn;
};
