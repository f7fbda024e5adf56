#include "engine/ui/Pointer.h"
#include "engine/scene/World.h"
#include "engine/ui/Blocker.h"
#include "engine/ui/HoleMask.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerHandler.h"

namespace
{
Rect Widened(const Rect& rect, const Insets& by)
{
    return {rect.min - Vec2{by.left, by.bottom}, rect.max + Vec2{by.right, by.top}};
}

bool StopsPointer(Component& component, const Rect& area, Vec2 point)
{
    if (const auto* handler = dynamic_cast<const PointerHandler*>(&component))
        if (handler->Handles() != PointerKind::None && Widened(area, handler->HitPadding()).Contains(point))
            return true;
    if (!area.Contains(point))
        return false;
    const Graphic* graphic = component.AsGraphic();
    return graphic ? graphic->IsHitTarget() : dynamic_cast<const Blocker*>(&component) != nullptr;
}

// One walk down the tree, in drawing order, that keeps the topmost node under a point.
class HitSearch
{
public:
    // What a node inherits from those above it.
    struct Place
    {
        Rect m_Area;
        Affine m_ToCanvas;
        Sorting m_Sorting;
        bool m_IsClipped = false;
    };

    explicit HitSearch(Vec2 canvasPoint) : m_Point(canvasPoint) {}

    Node* Result() const { return m_Top; }

    // The walk comes down only through nodes that are not being destroyed, so a child need only be asked of itself.
    void VisitChildren(const Node& parent, const Place& place)
    {
        for (Node* child : parent.Children())
            if (child->IsActiveSelf() && child->BlocksPointer() && !child->IsDestroyingSelf())
                Visit(*child, place);
    }

private:
    void Visit(Node& node, const Place& parent)
    {
        const std::optional<Sorting> sorting = node.OwnSorting();
        Place place{node.LocalRectIn(parent.m_Area), parent.m_ToCanvas * node.ToParentIn(parent.m_Area),
                    sorting.value_or(parent.m_Sorting), parent.m_IsClipped && !sorting};
        if (place.m_ToCanvas.Determinant() == 0)
            return;

        // Below a mask that hides the point, only a node with a sorting of its own can still be hit.
        if (!place.m_IsClipped)
        {
            if ((!m_Top || place.m_Sorting >= m_TopSorting) && IsHit(node, place))
            {
                m_Top = &node;
                m_TopSorting = place.m_Sorting;
            }
            place.m_IsClipped = Clips(node, place);
        }
        VisitChildren(node, place);
    }

    bool IsHit(const Node& node, const Place& place) const
    {
        const Vec2 point = place.m_ToCanvas.Inverse() * m_Point;
        bool isHit = false;
        for (const auto& component : node.Components())
        {
            if (!component->IsLive())
                continue;
            // The hole goes through the whole node, so a button on the dimmed part does not close it.
            if (const auto* hole = dynamic_cast<const HoleMask*>(component->AsGraphic()); hole && !hole->Covers(point))
                return false;
            isHit = isHit || StopsPointer(*component, place.m_Area, point);
        }
        return isHit;
    }

    bool Clips(const Node& node, const Place& place) const
    {
        for (const auto& component : node.Components())
            if (const Mask* mask = component->AsMask(); mask && mask->IsLive())
                return !place.m_ToCanvas.Bounds(mask->Window(place.m_Area)).Contains(m_Point);
        return false;
    }

    Vec2 m_Point;
    Node* m_Top = nullptr;
    Sorting m_TopSorting;
};
} // namespace

Node* Pointer::HitTest(Vec2 position)
{
    const World& world = World::Instance();
    const Node& root = world.Root();
    const Vec2 point = world.ScreenToCanvas(position);
    if (!root.LocalRect().Contains(point))
        return nullptr;

    HitSearch search(point);
    search.VisitChildren(root, {root.LocalRect()});
    return search.Result();
}
