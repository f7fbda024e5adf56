#pragma once

#include "engine/scene/SceneObject.h"

// The size of a scroll view's content, as it is stored: what it has beyond the span of its anchors.
namespace RectTransformExtend
{
inline Vec2 GetContentSize(const SceneObject& content)
{
    return content.SizeDelta();
}

inline void SetContentSize(SceneObject& content, Vec2 size)
{
    content.SetSizeDelta(size);
}
} // namespace RectTransformExtend
