/*
 * Connects five switches to the player's stored settings through one Setting record each. OnCreate
 * reads the stored state with IsOn and passes it to the button as its starting position. A press
 * returns through the lambda in Connect to that switch's handler, which calls Switch with its
 * record. This class holds no copy of a state: PlayerDataModule is both the source and the target.
 */
#include "home/views/SettingSwitches.h"

#include "app/definitions/AnalyticsEvents.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/NewSwitchButton.h"
#include "app/ui/UIManager.h"
#include "engine/scene/Fields.h"
#include "sdk/core/AnalyticsManager.h"

REGISTER_COMPONENT(SettingSwitches);

namespace
{
// The member pointers say which getter and setter to use but not on which object; IsOn and Switch
// supply PlayerDataModule::Instance() when they call. A new switch needs a record, a button and a
// handler.
struct Setting
{
    bool (PlayerDataModule::*m_Get)() const;
    void (PlayerDataModule::*m_Set)(bool);
    LanguageKey m_OnToast;
    LanguageKey m_OffToast;
    const char* m_Event;
};

constexpr Setting Music{&PlayerDataModule::MusicState, &PlayerDataModule::SetMusicState, LanguageKey::music_on,
                        LanguageKey::music_off, AnalyticsEvents::Click_Setting_MusicSwitch};
constexpr Setting Sound{&PlayerDataModule::SoundState, &PlayerDataModule::SetSoundState, LanguageKey::sound_on,
                        LanguageKey::sound_off, AnalyticsEvents::Click_Setting_AudioSwitch};
constexpr Setting Vibration{&PlayerDataModule::VibrateState, &PlayerDataModule::SetVibrateState,
                            LanguageKey::vibration_on, LanguageKey::vibration_off,
                            AnalyticsEvents::Click_Setting_VibrationSwitch};
constexpr Setting AutoHint{&PlayerDataModule::AutoHintState, &PlayerDataModule::SetAutoHintState, LanguageKey::hint_on,
                           LanguageKey::hint_off, AnalyticsEvents::Click_Setting_AutoHintSwitch};
constexpr Setting Drag{&PlayerDataModule::DragState, &PlayerDataModule::SetDragState, LanguageKey::swipe_on,
                       LanguageKey::swipe_off, AnalyticsEvents::Click_Setting_DragSwitch};

// For example, Switch(Music, false) shows music_off, sends Click_Setting_MusicSwitch and then
// calls SetMusicState(false).
void Switch(const Setting& setting, bool isOn)
{
    UIManager::Instance().ShowMessage(isOn ? setting.m_OnToast : setting.m_OffToast);
    // The event does not carry the new state, so turning on and turning off send the same thing.
    Zorvane::AnalyticsManager::SendEvent(setting.m_Event);
    (PlayerDataModule::Instance().*setting.m_Set)(isOn);
}

bool IsOn(const Setting& setting)
{
    return (PlayerDataModule::Instance().*setting.m_Get)();
}
} // namespace

void SettingSwitches::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_MusicBtn, m_SoundBtn, m_VibrationBtn, m_AutoHintBtn, m_DragBtn);
}

void SettingSwitches::OnCreate()
{
    Connect(*m_MusicBtn, IsOn(Music), &SettingSwitches::OnClickMusicSwitch);
    Connect(*m_SoundBtn, IsOn(Sound), &SettingSwitches::OnClickSoundSwitch);
    Connect(*m_VibrationBtn, IsOn(Vibration), &SettingSwitches::OnClickVibrationSwitch);
    Connect(*m_AutoHintBtn, IsOn(AutoHint), &SettingSwitches::OnClickAutoHintSwitch);
    Connect(*m_DragBtn, IsOn(Drag), &SettingSwitches::OnClickDragSwitch);
}

void SettingSwitches::Connect(NewSwitchButton& button, bool isOn, void (SettingSwitches::*handler)(bool))
{
    // The handler is captured by value because the parameter is gone by the time the button is
    // pressed.
    button.AddListener(this, isOn, [this, handler](bool isNowOn) { (this->*handler)(isNowOn); });
}

void SettingSwitches::OnClickMusicSwitch(bool isOn)
{
    Switch(Music, isOn);
}

void SettingSwitches::OnClickSoundSwitch(bool isOn)
{
    Switch(Sound, isOn);
}

void SettingSwitches::OnClickVibrationSwitch(bool isOn)
{
    Switch(Vibration, isOn);
}

void SettingSwitches::OnClickAutoHintSwitch(bool isOn)
{
    Switch(AutoHint, isOn);
}

void SettingSwitches::OnClickDragSwitch(bool isOn)
{
    Switch(Drag, isOn);
}
