#pragma once

#include "engine/scene/Component.h"

// Builds the layout resources/layouts/<path>.xml as the last child of `parent`, or of the scene when that is null.
// A layout that cannot be read is a content error and gives null.
Node* Instantiate(std::string_view path, const SceneObject* parent);

// The same, giving the root's component.
template <class T>
T* Instantiate(std::string_view path, const SceneObject* parent)
{
    Node* node = Instantiate(path, parent);
    return node ? node->GetComponent<T>() : nullptr;
}

// The same for a layout given as text.
Node* InstantiateText(std::string_view xml, const SceneObject* parent);

bool LayoutExists(std::string_view path);

SceneObject& CloneObject(const SceneObject& source, const SceneObject* parent);

// Copies a node with all below it, as the last child of `parent`, and gives the counterpart of `source`. Bound members
// are taken over: links into the copied tree follow the copy, links out of it are shared.
template <class T>
T& Clone(const T& source, const SceneObject* parent)
{
    return static_cast<T&>(CloneObject(source, parent));
}
