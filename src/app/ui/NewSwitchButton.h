#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

class Image;

// An icon that is greyed and struck through while off. It brings its own Button, and makes no sound.
class NewSwitchButton : public Component
{
public:
    // Sets the state without telling; `callback` then gets every change.
    void AddListener(const Owner* owner, bool isOn, std::function<void(bool)> callback);
    bool IsOn() const { return m_IsOn; }

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void OnBtnClick();
    void UpdateStatus();

    Ref<Image> m_ImgOn;
    Ref<Image> m_ImgOff;
    bool m_IsOn = false;
    Callback<void(bool)> m_ClickAction;
};
