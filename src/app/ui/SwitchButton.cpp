/*
 * Keeps an on/off state, flips it on a tap and draws it by swapping sprites. Both images are
 * optional, so a layout may have either or neither.
 */
#include "app/ui/SwitchButton.h"

#include "app/audio/AudioManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(SwitchButton);

void SwitchButton::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_SpriteOn, m_SpriteOff, m_BgOn, m_BgOff, m_IsOn);
    BIND_OPTIONAL(fields, m_Image, m_Backgroud);
}

void SwitchButton::OnCreate()
{
    GetButton().OnClick(this, [this] { SwitchState(); });
}

void SwitchButton::OnFirstFrame()
{
    UpdateState();
}

void SwitchButton::AddListener(const Owner* owner, bool isOn, std::function<void(bool)> callback)
{
    m_IsOn = isOn;
    m_ClickAction = {owner, std::move(callback)};
    // Only the sprites follow here; the callback isn't called for the state it is given.
    UpdateState();
}

void SwitchButton::SwitchState()
{
    m_IsOn = !m_IsOn;
    // The state is flipped first, so a callback that asks IsOn gets the same value as its
    // argument.
    m_ClickAction(m_IsOn);
    UpdateState();
    // After the callback, so that switching the sound on is heard.
    AudioManager::Instance().PlayAudioEffect(AudioManager::ClickSound);
}

void SwitchButton::UpdateState()
{
    if (m_Backgroud)
        m_Backgroud->SetSprite(m_IsOn ? m_BgOn : m_BgOff);
    if (m_Image)
    {
        m_Image->SetSprite(m_IsOn ? m_SpriteOn : m_SpriteOff);
        m_Image->SetNativeSize();
    }
}
