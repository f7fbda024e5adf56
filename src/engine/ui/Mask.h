#pragma once

#include "engine/scene/Component.h"

// Clips all below its node to the node's rectangle, for the eye and for the pointer. A turned mask clips to the
// upright box around it.
class Mask : public Component
{
public:
    Insets Padding() const { return m_Padding; }
    void SetPadding(Insets padding) { m_Padding = padding; }

    // What stays visible of the node's rectangle.
    Rect Window(const Rect& area) const;
    bool Shows(Vec2 localPoint) const { return Window(LocalRect()).Contains(localPoint); }
    Mask* AsMask() final { return this; }

protected:
    void Bind(Fields& fields) override;

private:
    Insets m_Padding;
};
