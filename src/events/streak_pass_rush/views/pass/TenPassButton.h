#pragma once

#include "engine/scene/Component.h"

class ButtonTouchEffect;
class Slider;
class Text;
struct EventInfo;

// The player's level and the way to the next, which follow the score. A tap opens the ten pass.
class TenPassButton : public Component
{
protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateTenPass();
    void UpdateExperience(const EventInfo& info);
    void ShowProgress(int level, int experience);

    Ref<ButtonTouchEffect> m_Btn;
    Ref<Text> m_LevelText;
    Ref<Slider> m_ExpProgress;

    // Counted from 0, unlike its label.
    int m_ShownLevel = 0;
    Sequence m_UpdatePassProgress;
};
