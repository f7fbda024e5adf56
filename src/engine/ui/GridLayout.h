#pragma once

#include "engine/ui/LayoutGroup.h"

// Fills rows of equal cells from the top left.
class GridLayout : public LayoutGroup
{
public:
    // The size that every child gets. Without one they keep theirs, centred in cells that hold the largest.
    void SetCellSize(std::optional<Vec2> size);

protected:
    void Bind(Fields& fields) override;

private:
    Vec2 SizeOf(const Node& child) const override;
    Vec2 Measure(std::span<const Item> items) const override;
    void Arrange(std::span<const Item> items) const override;
    static Vec2 CellFor(std::span<const Item> items);
    int ColumnsFor(std::span<const Item> items) const;

    std::optional<Vec2> m_CellSize;
    int m_Columns = 0;
};
