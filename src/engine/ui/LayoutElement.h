#pragma once

#include "engine/scene/Component.h"

// Overrules how groups and fitters see its node.
class LayoutElement : public Component
{
public:
    // An ignored node is neither placed nor counted.
    bool IsIgnored() const { return m_IsIgnored && IsEnabled(); }
    // `size`, with the sides that this element states put in.
    Vec2 Overrule(Vec2 size) const;

protected:
    void Bind(Fields& fields) override;

private:
    bool m_IsIgnored = false;
    // A negative side is left open.
    Vec2 m_PreferredSize{-1, -1};
};
