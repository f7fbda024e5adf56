#pragma once

#include "engine/ui/Button.h"

class Image;

// An on/off switch that swaps its sprites. It brings its own Button.
class SwitchButton : public Component
{
public:
    // Sets the state without telling; `callback` then gets every change.
    virtual void AddListener(const Owner* owner, bool isOn, std::function<void(bool)> callback);
    virtual void SwitchState();
    bool IsOn() const { return m_IsOn; }

    // Whether it takes taps.
    bool Enabled() { return GetButton().IsEnabled(); }
    void SetEnable(bool isEnabled) { GetButton().SetEnabled(isEnabled); }

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    virtual void UpdateState();

private:
    Button& GetButton() { return GetOrAddComponent<Button>(); }

    Ref<Image> m_Image;
    Sprite m_SpriteOn;
    Sprite m_SpriteOff;
    Ref<Image> m_Backgroud;
    Sprite m_BgOn;
    Sprite m_BgOff;
    bool m_IsOn = false;
    Callback<void(bool)> m_ClickAction;
};
