/*
 * Gathers the children that take part, with their sizes, and leaves measuring and arranging them
 * to the derived class. IsStale compares a fresh collection with the one recorded by the last
 * Apply, so a child added, removed, reordered or resized is noticed without any message. The
 * setters force the same result by clearing the recorded size.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/Fields.h"
#include "engine/ui/LayoutElement.h"

namespace
{
Vec2 Total(const Insets& padding)
{
    return {padding.left + padding.right, padding.top + padding.bottom};
}

bool TakesPart(const Node& child)
{
    if (!child.IsActiveSelf() || child.IsDestroying())
        return false;
    const auto* element = child.GetComponent<LayoutElement>();
    return !element || !element->IsIgnored();
}
} // namespace

bool ParseField(std::string_view text, ChildAlignment& alignment)
{
    // Three to a row, from the bottom.
    constexpr std::string_view Names[] = {"bottom-left", "bottom",   "bottom-right", "left",     "center",
                                          "right",       "top-left", "top",          "top-right"};
    // The index gives column and row: "top-right" is 8, so (2, 2) / 2 = (1, 1), and "left" is 3,
    // which gives (0, 0.5).
    const auto index = std::ranges::find(Names, text) - Names;
    if (index == std::ssize(Names))
        return false;
    alignment.m_Fraction = Vec2{static_cast<float>(index % 3), static_cast<float>(index / 3)} / 2;
    return true;
}

void LayoutGroup::Bind(Fields& fields)
{
    LayoutController::Bind(fields);
    fields("spacing, padding, align", m_Spacing, m_Padding, m_Alignment);
}

void LayoutGroup::SetSpacing(Vec2 spacing)
{
    m_Spacing = spacing;
    Invalidate();
}

void LayoutGroup::SetPadding(Insets padding)
{
    m_Padding = padding;
    Invalidate();
}

void LayoutGroup::SetAlignment(ChildAlignment alignment)
{
    m_Alignment = alignment;
    Invalidate();
}

Vec2 LayoutGroup::PreferredSize()
{
    CollectItems();
    return (m_Items.empty() ? Vec2{} : Measure(m_Items)) + Total(m_Padding);
}

bool LayoutGroup::IsStale()
{
    CollectItems();
    // After Invalidate() the recorded size is empty, which equals no size, so the group counts as
    // stale.
    return m_ArrangedSize != Size() || m_Items != m_ArrangedItems;
}

void LayoutGroup::Apply()
{
    CollectItems();
    // Recorded before Arrange, so a child whose collected size changes through the arranging makes
    // the group stale again.
    m_ArrangedItems = m_Items;
    m_ArrangedSize = Size();
    if (!m_ArrangedItems.empty())
        Arrange(m_ArrangedItems);
}

void LayoutGroup::CollectItems()
{
    m_Items.clear();
    for (Node* child : Children())
        if (TakesPart(*child))
            m_Items.push_back({child, child->Life(), SizeOf(*child), child->Pivot()});
}

Vec2 LayoutGroup::Room() const
{
    return Size() - Total(m_Padding);
}

float LayoutGroup::AlignedStart(Axis axis, float length) const
{
    // Fractions count from the bottom but lines run down from the top, so y is flipped: "top" has
    // 1 and starts at 0.
    const Vec2 fromTopLeft{m_Alignment.m_Fraction.x, 1 - m_Alignment.m_Fraction.y};
    return (Room().*axis - length) * fromTopLeft.*axis;
}

void LayoutGroup::Place(Node& child, Axis axis, float start, float length) const
{
    if (axis == &Vec2::x)
        SetSpan(child, axis, 0, m_Padding.left + start, length);
    else
        SetSpan(child, axis, 1, -m_Padding.top - start - length, length);
}

Vec2 LayoutGroup::OwnSize(const Node& child)
{
    const auto* element = child.GetComponent<LayoutElement>();
    return element ? element->Overrule(child.Size()) : child.Size();
}
