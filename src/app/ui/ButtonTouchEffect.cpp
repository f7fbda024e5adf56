/*
 * Adds motion, sound and a tap lock to a Button. Pointer events drive the scale alone, while the
 * Button's click signal leads to OnClick, which plays the sound and calls the listener later
 * through Invoke. All motion is relative to m_LocalScale, the resting scale taken when the
 * component is created.
 */
#include "app/ui/ButtonTouchEffect.h"

#include "app/audio/AudioManager.h"
#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(ButtonTouchEffect);

namespace
{
constexpr float PressedScale = 0.96f;
constexpr float PressSeconds = 0.2f;
constexpr float BounceScale = 1.1f;
constexpr float BounceSeconds = 0.13f;
constexpr float SettleSeconds = 0.12f;
constexpr double ClickDelaySeconds = 0.18;
// Counted from when the callback is due.
constexpr double LockSeconds = 0.3;
} // namespace

void ButtonTouchEffect::Bind(Fields& fields)
{
    Component::Bind(fields);
    fields("hit-padding, sound", m_HitPadding, m_AudioName);
}

void ButtonTouchEffect::OnCreate()
{
    GetButton();
    // A sound named in the layout connects the click even before there is a listener. The copy
    // keeps the argument apart from m_AudioName, which AddListener overwrites.
    if (!m_AudioName.empty() && !m_Callback)
        AddListener(this, nullptr, false, std::string(m_AudioName));
    // A button that starts out shrunk to nothing is waiting to pop in.
    if (Scale() != Vec2{})
        m_LocalScale = Scale();
}

void ButtonTouchEffect::OnDisable()
{
    if (m_IsPressed)
        Rest();
}

Button& ButtonTouchEffect::GetButton()
{
    if (!m_Btn)
    {
        m_Btn = GetOrAddComponent<Button>();
        // The scaling here takes the place of the Button's own feedback.
        m_Btn->SetHasFeedback(false);
    }
    return *m_Btn;
}

void ButtonTouchEffect::AddListener(const Owner* owner, Action callback, bool isDelayClick, std::string_view audioName)
{
    m_Callback = {owner, std::move(callback)};
    m_IsDelayInvoke = isDelayClick;
    m_AudioName = audioName.empty() ? AudioManager::ClickSound : audioName;
    // Without this, a second AddListener would make one tap run OnClick twice.
    GetButton().m_Clicked.Disconnect(this);
    GetButton().OnClick(this, [this] { OnClick(); });
}

void ButtonTouchEffect::SetEnable(bool isEnabled)
{
    m_IsCanTouch = isEnabled;
    GetButton().SetEnabled(isEnabled);
}

void ButtonTouchEffect::OnPointerDown(const PointerEvent&)
{
    if (!m_IsCanTouch)
    {
        Rest();
        return;
    }
    m_IsPressed = true;
    m_Motion.Kill();
    m_Motion = ScaleTo(m_LocalScale * PressedScale, PressSeconds);
}

void ButtonTouchEffect::OnPointerUp(const PointerEvent&)
{
    if (!m_IsCanTouch)
    {
        Rest();
        return;
    }
    m_IsPressed = false;
    m_Motion.Kill();
    m_Motion = Animate()
                   .Append(ScaleTo(m_LocalScale * BounceScale, BounceSeconds))
                   .Append(ScaleTo(m_LocalScale, SettleSeconds));
}

void ButtonTouchEffect::OnClick()
{
    // A delayed tap at 10 s runs its callback at 10.18 and locks the button until 10.48; an
    // undelayed one locks it until 10.3.
    if (Clock::Time() < m_CanClickAt)
        return;
    const double delay = m_IsDelayInvoke ? ClickDelaySeconds : 0;
    m_CanClickAt = Clock::Time() + delay + LockSeconds;
    AudioManager::Instance().PlayAudioEffect(m_AudioName);
    Invoke(delay, [this] {
        // Tested again here, because the button may have been switched off since the tap.
        if (m_IsCanTouch && IsInteractable())
            m_Callback();
    });
}

void ButtonTouchEffect::Rest()
{
    m_IsPressed = false;
    // The tween has to go first, or it would move the scale away again.
    m_Motion.Kill();
    SetScale(m_LocalScale);
}
