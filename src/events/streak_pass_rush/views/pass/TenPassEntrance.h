#pragma once

#include "engine/scene/Component.h"

class ButtonTouchEffect;
class CountdownLabel;
class Rig;

// The base of the moon buttons, which count the season down and open the ten pass with its offer.
class TenPassEntrance : public Component
{
protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

    void WakeMoon();
    // Goes on into the next season.
    void StartCountdown();

    Ref<ButtonTouchEffect> m_Btn;
    Ref<CountdownLabel> m_CDText;

private:
    Ref<Rig> m_MoonAni;
};
