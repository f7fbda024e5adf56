/*
 * Turns the scene tree into a draw list in two passes. Collect walks down from the root, combining
 * each node's area, transform, clip and alpha with its parent's, and records the graphics that may
 * be seen. Paint then sorts the records and hands them to the painter one by one.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Atlas.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

const DrawList& Canvas::Paint(Vec2Int pixels)
{
    const World& world = World::Instance();
    if (std::exchange(m_Scene, world.Scene()) != &world.Scene())
        Atlas::ReleaseUnused();

    m_Bounds = world.Root().LocalRect();
    m_Items.clear();
    m_Order.clear();
    Collect(world.Root(), {.m_Area = m_Bounds, .m_Clip = m_Bounds}, {});
    // The index breaks ties, so within equal sorting a parent is drawn before its children.
    std::ranges::sort(m_Order);

    m_Painter.Begin(m_Bounds, pixels);
    for (const auto& [sorting, index] : m_Order)
        m_Painter.Paint(*m_Items[index].m_Graphic, m_Items[index].m_Placement);
    return m_Painter.List();
}

void Canvas::Collect(const Node& node, const Placement& parent, Sorting sorting)
{
    if (!node.IsActiveSelf() || node.Alpha() <= 0)
        return;
    Placement placement{node.LocalRectIn(parent.m_Area), parent.m_ToCanvas * node.ToParentIn(parent.m_Area),
                        parent.m_Clip, parent.m_Alpha * std::min(node.Alpha(), 1.0f)};
    if (placement.m_ToCanvas.Determinant() == 0)
        return;
    if (const std::optional<Sorting> own = node.OwnSorting())
    {
        sorting = *own;
        // A node with its own sorting escapes the masks above it, but still inherits their alpha
        // and transform.
        placement.m_Clip = m_Bounds;
    }

    const Mask* mask = nullptr;
    for (const std::unique_ptr<Component>& component : node.Components())
    {
        if (!component->IsEnabled())
            continue;
        if (Graphic* graphic = component->AsGraphic())
            Enlist(*graphic, placement, sorting);
        else if (!mask)
            mask = component->AsMask();
    }

    // Narrowed only after the node's own graphics are enlisted, so a mask clips the children
    // alone. A rotated window clips to its bounding box.
    if (mask)
        placement.m_Clip = placement.m_Clip.Intersection(placement.m_ToCanvas.Bounds(mask->Window(placement.m_Area)));
    for (const Node* child : node.Children())
        Collect(*child, placement, sorting);
}

void Canvas::Enlist(Graphic& graphic, const Placement& placement, Sorting sorting)
{
    if (graphic.Alpha() <= 0 || placement.m_Clip.IsEmpty())
        return;
    if (graphic.StaysInArea() && !placement.m_ToCanvas.Bounds(placement.m_Area).Overlaps(placement.m_Clip))
        return;
    // The size before the push is the new item's index.
    m_Order.emplace_back(sorting, m_Items.size());
    m_Items.push_back({&graphic, placement});
}
