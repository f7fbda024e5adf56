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

void Connect(NewSwitchButton& button, const Setting& setting)
{
    button.AddListener(&button, (PlayerDataModule::Instance().*setting.m_Get)(), [&setting](bool isOn) {
        UIManager::Instance().ShowMessage(isOn ? setting.m_OnToast : setting.m_OffToast);
        Zorvane::AnalyticsManager::SendEvent(setting.m_Event);
        (PlayerDataModule::Instance().*setting.m_Set)(isOn);
    });
}
} // namespace

void SettingSwitches::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_MusicBtn, m_SoundBtn, m_VibrationBtn, m_AutoHintBtn, m_DragBtn);
}

void SettingSwitches::OnCreate()
{
    Connect(*m_MusicBtn, Music);
    Connect(*m_SoundBtn, Sound);
    Connect(*m_VibrationBtn, Vibration);
    Connect(*m_AutoHintBtn, AutoHint);
    Connect(*m_DragBtn, Drag);
}
