#include "engine/ui/GridLayout.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(GridLayout);

namespace
{
// Cells that fit exactly must not lose a column to rounding.
constexpr float FitTolerance = 0.01f;
} // namespace

void GridLayout::Bind(Fields& fields)
{
    LayoutGroup::Bind(fields);
    fields("cell, columns", m_CellSize, m_Columns);
}

void GridLayout::SetCellSize(std::optional<Vec2> size)
{
    m_CellSize = size;
}

Vec2 GridLayout::SizeOf(const Node& child) const
{
    return m_CellSize.value_or(OwnSize(child));
}

Vec2 GridLayout::CellFor(std::span<const Item> items)
{
    Vec2 cell;
    for (const Item& item : items)
        cell = {std::max(cell.x, item.m_Size.x), std::max(cell.y, item.m_Size.y)};
    return cell;
}

int GridLayout::ColumnsFor(std::span<const Item> items) const
{
    const float pitch = std::max(1.0f, CellFor(items).x + Spacing().x);
    const int columns = m_Columns > 0 ? m_Columns : static_cast<int>((Room().x + Spacing().x + FitTolerance) / pitch);
    return std::clamp(columns, 1, static_cast<int>(items.size()));
}

Vec2 GridLayout::Measure(std::span<const Item> items) const
{
    const int columns = ColumnsFor(items);
    const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
    return (CellFor(items) + Spacing()) * Vec2{static_cast<float>(columns), static_cast<float>(rows)} - Spacing();
}

void GridLayout::Arrange(std::span<const Item> items) const
{
    const Vec2 cell = CellFor(items);
    const Vec2 block = Measure(items);
    const int columns = ColumnsFor(items);
    for (int index = 0; index < std::ssize(items); ++index)
    {
        const Item& item = items[index];
        const Vec2 slot{static_cast<float>(index % columns), static_cast<float>(index / columns)};
        const Vec2 start = slot * (cell + Spacing()) + (cell - item.m_Size) / 2;
        for (const Axis axis : BothAxes)
            Place(*item.m_Node, axis, AlignedStart(axis, block.*axis) + start.*axis, item.m_Size.*axis);
    }
}
