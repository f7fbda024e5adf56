/*
 * Reads a choice of axes from text, and places a node along one axis through a pointer to the
 * coordinate.
 */
#include "engine/ui/Axes.h"

#include "engine/scene/SceneObject.h"

bool ParseField(std::string_view text, Axes& axes)
{
    axes = {text == "x" || text == "both", text == "y" || text == "both"};
    return axes.x || axes.y || text == "none";
}

void SetSpan(SceneObject& node, Axis axis, float anchor, float start, float length)
{
    Vec2 anchorMin = node.AnchorMin();
    Vec2 anchorMax = node.AnchorMax();
    Vec2 size = node.SizeDelta();
    Vec2 position = node.AnchoredPosition();
    anchorMin.*axis = anchorMax.*axis = anchor;
    size.*axis = length;
    // The position is that of the pivot: start 10, length 100 and pivot 0.5 give 60.
    position.*axis = start + length * node.Pivot().*axis;
    node.SetAnchors(anchorMin, anchorMax);
    node.SetSizeDelta(size);
    node.SetAnchoredPosition(position);
}
