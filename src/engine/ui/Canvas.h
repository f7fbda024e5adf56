#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/CanvasPainter.h"

// The drawing pass: it finds the graphics that can be seen and has them draw, from the bottom layer to the top.
class Canvas
{
public:
    // The world as it stands, over a screen of that size. The list holds until the next call.
    const DrawList& Paint(Vec2Int pixels);

private:
    using Placement = CanvasPainter::Placement;

    struct Item
    {
        Graphic* m_Graphic;
        Placement m_Placement;
    };

    void Collect(const Node& node, const Placement& parent, Sorting sorting);
    void Enlist(Graphic& graphic, const Placement& placement, Sorting sorting);

    CanvasPainter m_Painter;
    Rect m_Bounds;
    Ref<Node> m_Scene;
    // In the order of the tree.
    std::vector<Item> m_Items;
    std::vector<std::pair<Sorting, size_t>> m_Order;
};
