/*
 * Keeps an on/off state that a click flips, and draws it with two images. The on image stays in
 * place and only changes colour, while the off image is active only in the off state.
 */
#include "app/ui/NewSwitchButton.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(NewSwitchButton);

namespace
{
constexpr Color OffColor = Color::FromRgb(0x9F8CAD);
} // namespace

void NewSwitchButton::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_ImgOn, m_ImgOff);
}

void NewSwitchButton::OnCreate()
{
    GetOrAddComponent<Button>().OnClick(this, [this] { OnBtnClick(); });
}

void NewSwitchButton::AddListener(const Owner* owner, bool isOn, std::function<void(bool)> callback)
{
    m_IsOn = isOn;
    m_ClickAction = {owner, std::move(callback)};
    UpdateStatus();
}

void NewSwitchButton::OnBtnClick()
{
    m_IsOn = !m_IsOn;
    // The state is already flipped, so IsOn agrees with the value passed.
    m_ClickAction(m_IsOn);
    UpdateStatus();
}

void NewSwitchButton::UpdateStatus()
{
    m_ImgOff->SetActive(!m_IsOn);
    m_ImgOn->SetColor(m_IsOn ? Colors::White : OffColor);
}
