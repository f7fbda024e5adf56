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
    // The switch starts at `isOn`, and a press passes its new state to the handler.
    void Connect(NewSwitchButton& button, bool isOn, void (SettingSwitches::*handler)(bool));
    void OnClickMusicSwitch(bool isOn);
    void OnClickSoundSwitch(bool isOn);
    void OnClickVibrationSwitch(bool isOn);
    void OnClickAutoHintSwitch(bool isOn);
    void OnClickDragSwitch(bool isOn);

    Ref<NewSwitchButton> m_MusicBtn;
    Ref<NewSwitchButton> m_SoundBtn;
    Ref<NewSwitchButton> m_VibrationBtn;
    Ref<NewSwitchButton> m_AutoHintBtn;
    Ref<NewSwitchButton> m_DragBtn;
};
