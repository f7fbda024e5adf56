#pragma once

#include "app/ui/SwitchButton.h"

// A switch whose knob slides across, and which cannot be switched while it does.
class SwitchAniButton : public SwitchButton
{
public:
    void AddListener(const Owner* owner, bool isOn, std::function<void(bool)> callback) override;
    void SwitchState() override;
    // Switches if that is needed and possible, and gives the state it then has.
    bool ChangeState(bool isOn);

protected:
    void Bind(Fields& fields) override;
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    Routine MoveHandler();
    Vec2 HandlerPos() const;
    void PlaceHandler();
    void ShowMarks(bool areShown);

    Ref<Node> m_Handler;
    Ref<Node> m_OnMark;
    Ref<Node> m_OffMark;
    float m_MoveTime = 0.2f;
    // The off position is its opposite.
    Vec2 m_HandlerOnPos{50, 0};
    bool m_IsPlaying = false;
};
