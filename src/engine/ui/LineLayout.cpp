/*
 * Measures and places children one after another along m_Along, and each by itself along m_Across.
 * SizeOf decides what a child counts for, Measure adds that up with the spacing, and Arrange hands
 * out what the room has left over.
 */
#include "engine/ui/LineLayout.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(HorizontalLayout);
REGISTER_COMPONENT(VerticalLayout);

void LineLayout::Bind(Fields& fields)
{
    LayoutGroup::Bind(fields);
    fields("reversed, control, expand", m_IsReversed, m_Control, m_Expand);
}

Vec2 LineLayout::SizeOf(const Node& child) const
{
    Vec2 size = OwnSize(child);
    for (const Axis axis : BothAxes)
    {
        // A size that comes from the group must not count towards it.
        // The order matters: a controlled axis wins over an expanding one.
        if (axis == m_Across && StretchesAcross(child))
            size.*axis = 0; // NOLINT(bugprone-branch-clone)
        else if (m_Control.Has(axis))
            size.*axis = Layout::PreferredSize(child).*axis;
        else if (m_Expand.Has(axis))
            size.*axis = 0;
    }
    return size;
}

Vec2 LineLayout::Measure(std::span<const Item> items) const
{
    Vec2 total;
    // Needs at least one item, since the unsigned count would wrap at zero. LayoutGroup checks for
    // that before it calls Measure or Arrange.
    total.*m_Along = Spacing().*m_Along * static_cast<float>(items.size() - 1);
    for (const Item& item : items)
    {
        total.*m_Along += item.m_Size.*m_Along;
        total.*m_Across = std::max(total.*m_Across, item.m_Size.*m_Across);
    }
    return total;
}

void LineLayout::Arrange(std::span<const Item> items) const
{
    const Vec2 room = Room();
    const float needed = Measure(items).*m_Along;
    // In a room of 300, two controlled children of 100 with a spacing of 20 need 220, so 80 is
    // shared and each becomes 140 long. Children that do not fit get nothing extra and are not
    // shrunk.
    const float shared = m_Expand.Has(m_Along) ? std::max(0.0f, room.*m_Along - needed) : 0;
    float start = AlignedStart(m_Along, needed + shared);
    for (size_t index = 0; index < items.size(); ++index)
    {
        const Item& item = items[m_IsReversed ? items.size() - 1 - index : index];
        const float length = item.m_Size.*m_Along + shared / static_cast<float>(items.size());
        Place(*item.m_Node, m_Along, start, length);
        start += length + Spacing().*m_Along;

        // Placing it across would replace the anchors that make it stretch.
        if (StretchesAcross(*item.m_Node))
            continue;
        const float breadth = m_Expand.Has(m_Across) ? room.*m_Across : item.m_Size.*m_Across;
        Place(*item.m_Node, m_Across, AlignedStart(m_Across, breadth), breadth);
    }
}

bool LineLayout::StretchesAcross(const Node& child) const
{
    return child.AnchorMin().*m_Across != child.AnchorMax().*m_Across;
}
