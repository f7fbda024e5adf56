#pragma once

#include "engine/scene/Component.h"

class Painter;
class QuadEffect;

// A component that draws.
class Graphic : public Component
{
public:
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    float Alpha() const override { return m_Color.a; }
    void SetAlpha(float alpha) override { m_Color.a = alpha; }
    Tween ColorTo(Color color, float seconds);

    // Whether its rectangle stops the pointer. A node with a pointer handler does so anyway.
    bool IsHitTarget() const { return m_IsHitTarget; }
    void SetHitTarget(bool isHitTarget) { m_IsHitTarget = isHitTarget; }

    // The size that its content asks for; a layout gives it to a node that states none.
    virtual Vec2 PreferredSize() const { return {}; }
    virtual void Draw(Painter& painter) = 0;
    // True if it never draws outside its node's rectangle, so that it can be skipped while that is out of sight.
    virtual bool StaysInArea() const { return false; }
    Graphic* AsGraphic() final { return this; }

    // Null unless a live one rewrites what this graphic draws.
    QuadEffect* Effect() const;
    void SetEffect(QuadEffect* effect);

protected:
    void Bind(Fields& fields) override;

private:
    Color m_Color;
    bool m_IsHitTarget = false;
    Ref<QuadEffect> m_Effect;
};
