#pragma once

#include "engine/ui/LayoutGroup.h"

// Lines the children up along one axis. A child that stretches across the line goes on doing so.
class LineLayout : public LayoutGroup
{
protected:
    LineLayout(Axis along, Axis across) : m_Along(along), m_Across(across) {}

    void Bind(Fields& fields) override;

private:
    Vec2 SizeOf(const Node& child) const override;
    Vec2 Measure(std::span<const Item> items) const override;
    void Arrange(std::span<const Item> items) const override;
    bool StretchesAcross(const Node& child) const;

    Axis m_Along;
    Axis m_Across;
    bool m_IsReversed = false;
    // On these the children get the size they ask for.
    Axes m_Control;
    // On these they share the room that is left: all of it, equally, unless their size is controlled too.
    Axes m_Expand;
};

// From left to right.
class HorizontalLayout : public LineLayout
{
public:
    HorizontalLayout() : LineLayout(&Vec2::x, &Vec2::y) {}
};

// From top to bottom.
class VerticalLayout : public LineLayout
{
public:
    VerticalLayout() : LineLayout(&Vec2::y, &Vec2::x) {}
};
