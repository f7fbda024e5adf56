/*
 * Reads and writes the rectangle and transform of a node, which are kept in its Look. Positions,
 * sizes and offsets are worked out from those fields and the parent's rectangle at each call, with
 * nothing cached. Setters of such derived values solve for the anchored position or the size
 * delta, so their result depends on the anchors, pivot and parent at that moment.
 */
#include "engine/scene/Node.h"

Vec2 SceneObject::AnchorMin() const
{
    return m_Node->m_Look.m_AnchorMin;
}

Vec2 SceneObject::AnchorMax() const
{
    return m_Node->m_Look.m_AnchorMax;
}

Vec2 SceneObject::Pivot() const
{
    return m_Node->m_Look.m_Pivot;
}

void SceneObject::SetPivot(Vec2 pivot)
{
    m_Node->m_Look.m_Pivot = pivot;
}

Vec2 SceneObject::AnchoredPosition() const
{
    return m_Node->m_Look.m_AnchoredPosition;
}

void SceneObject::SetAnchoredPosition(Vec2 position)
{
    m_Node->m_Look.m_AnchoredPosition = position;
}

Vec2 SceneObject::SizeDelta() const
{
    return m_Node->m_Look.m_SizeDelta;
}

void SceneObject::SetSizeDelta(Vec2 sizeDelta)
{
    m_Node->m_Look.m_SizeDelta = sizeDelta;
}

Vec2 SceneObject::Scale() const
{
    return m_Node->m_Look.m_Scale;
}

void SceneObject::SetScale(Vec2 scale)
{
    m_Node->m_Look.m_Scale = scale;
}

float SceneObject::Rotation() const
{
    return m_Node->m_Look.m_Rotation;
}

void SceneObject::SetRotation(float degrees)
{
    m_Node->m_Look.m_Rotation = degrees;
}

float SceneObject::Flip() const
{
    return m_Node->m_Look.m_Flip;
}

void SceneObject::SetFlip(float degrees)
{
    m_Node->m_Look.m_Flip = degrees;
}

void SceneObject::SetAnchors(Vec2 min, Vec2 max)
{
    m_Node->m_Look.m_AnchorMin = min;
    m_Node->m_Look.m_AnchorMax = max;
}

void SceneObject::SetAnchor(Vec2 point)
{
    SetAnchors(point, point);
}

void SceneObject::Stretch(Insets insets)
{
    SetAnchors({0, 0}, {1, 1});
    SetOffsetMin({insets.left, insets.bottom});
    // Offsets grow to the right and upwards, so these two insets are negated: a right inset of 10
    // is an offset of -10.
    SetOffsetMax({-insets.right, -insets.top});
}

void SceneObject::SetAnchoredX(float x)
{
    m_Node->m_Look.m_AnchoredPosition.x = x;
}

void SceneObject::SetAnchoredY(float y)
{
    m_Node->m_Look.m_AnchoredPosition.y = y;
}

Vec2 SceneObject::LocalPosition() const
{
    return m_Node->AnchorPointIn(m_Node->ParentRect()) + AnchoredPosition();
}

void SceneObject::SetLocalPosition(Vec2 position)
{
    SetAnchoredPosition(position - m_Node->AnchorPointIn(m_Node->ParentRect()));
}

Vec2 SceneObject::WorldPosition() const
{
    return LocalToWorld({});
}

void SceneObject::SetWorldPosition(Vec2 position)
{
    SetLocalPosition(Parent() ? Parent()->WorldToLocal(position) : position * CanvasUnitsPerWorldUnit);
}

Vec2 SceneObject::Size() const
{
    // With both anchors on one point the parent's size drops out, which saves asking up the tree.
    if (AnchorMin() == AnchorMax())
        return SizeDelta();
    return SizeDelta() + m_Node->ParentRect().Size() * (AnchorMax() - AnchorMin());
}

void SceneObject::SetSize(Vec2 size)
{
    // The inverse of Size(): in a parent 200 wide, with anchors at 0 and 1, a width of 150 is
    // stored as -50.
    SetSizeDelta(size - m_Node->ParentRect().Size() * (AnchorMax() - AnchorMin()));
}

void SceneObject::SetWidth(float width)
{
    SetSize({width, Height()});
}

void SceneObject::SetHeight(float height)
{
    SetSize({Width(), height});
}

Vec2 SceneObject::OffsetMin() const
{
    return AnchoredPosition() - SizeDelta() * Pivot();
}

Vec2 SceneObject::OffsetMax() const
{
    return OffsetMin() + SizeDelta();
}

void SceneObject::SetOffsetMin(Vec2 offset)
{
    // The size comes first, while OffsetMax() still gives the old corner. With pivot 0.5, position
    // 0 and size 100, an offset of -30 gives size 80 and position 10, so the far corner stays at
    // 50.
    SetSizeDelta(OffsetMax() - offset);
    SetAnchoredPosition(offset + SizeDelta() * Pivot());
}

void SceneObject::SetOffsetMax(Vec2 offset)
{
    // Taken before the size changes, because OffsetMin() depends on it.
    const Vec2 min = OffsetMin();
    SetSizeDelta(offset - min);
    SetAnchoredPosition(min + SizeDelta() * Pivot());
}

void SceneObject::ResetTransform()
{
    // Puts the pivot on the parent's pivot whatever the anchors are, which an anchored position of
    // zero would not do.
    SetLocalPosition({});
    SetRotation(0);
    SetFlip(0);
    SetScale(1);
}

Rect SceneObject::LocalRect() const
{
    const Vec2 size = Size();
    // The pivot is the local origin: a width of 100 with pivot 0.25 spans -25 to 75.
    return {-size * Pivot(), size - size * Pivot()};
}

Affine SceneObject::ToParent() const
{
    return m_Node->ToParentIn(m_Node->ParentRect());
}

Affine SceneObject::ToCanvas() const
{
    return Parent() ? Parent()->ToCanvas() * ToParent() : ToParent();
}

Rect SceneObject::CanvasBounds() const
{
    return ToCanvas().Bounds(LocalRect());
}

Vec2 SceneObject::LocalToWorld(Vec2 point) const
{
    return ToCanvas() * point / CanvasUnitsPerWorldUnit;
}

Vec2 SceneObject::WorldToLocal(Vec2 point) const
{
    return ToCanvas().Inverse() * (point * CanvasUnitsPerWorldUnit);
}
