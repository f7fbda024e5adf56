#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/Axes.h"
#include "engine/ui/PointerHandler.h"

// A value in a range, shown by the length of its part "Fill" within that part's parent. With a part "Handle" the
// player can drag it; without, it is a progress bar and leaves the pointer alone.
class Slider : public Component, public PointerHandler
{
public:
    // Where the fill grows to.
    enum class Direction
    {
        Right,
        Left,
        Up,
        Down,
    };

    float Value() const { return m_Value; }
    // Kept within the range.
    void SetValue(float value);
    Tween ValueTo(float value, float seconds);
    float MinValue() const { return m_Min; }
    float MaxValue() const { return m_Max; }
    void SetRange(float min, float max);
    void SetMaxValue(float max) { SetRange(m_Min, max); }
    // From 0 at the minimum to 1 at the maximum.
    float Fraction() const;

    PointerKind Handles() const override;
    bool WaitsForDragThreshold() const override { return false; }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    // Also for a change by code.
    Signal<float> m_Changed;

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    Axis Along() const;
    bool IsReversed() const;
    void Show();
    void ShowFill();
    void ShowHandle();

    float m_Min = 0;
    float m_Max = 1;
    float m_Value = 0;
    bool m_IsWhole = false;
    Direction m_Direction = Direction::Right;
    Ref<Node> m_Fill;
    Ref<Node> m_Handle;
    // Around the full fill; unless given, the insets that the fill has in the layout.
    std::optional<Insets> m_Padding;
    Vec2 m_ShownSize;
};

bool ParseField(std::string_view text, Slider::Direction& direction);
