/*
 * Turns layouts, loaded by path or read from text, into nodes under a parent, and copies existing
 * objects the same way. The library supplies a blueprint, NodeBuilder makes nodes of it, and a
 * null parent stands for the world's scene.
 */
#include "engine/scene/Instantiate.h"

#include "engine/core/Global.h"
#include "engine/core/Resources.h"
#include "engine/scene/World.h"
#include "engine/scene/layout/LayoutLibrary.h"
#include "engine/scene/layout/NodeBuilder.h"

namespace
{
Node& NodeOrScene(const SceneObject* parent)
{
    return parent ? parent->GetNode() : World::Instance().Scene();
}
} // namespace

Node* Instantiate(std::string_view path, const SceneObject* parent)
{
    const Blueprint* blueprint = Global<LayoutLibrary>().Load(path);
    if (!blueprint)
        return nullptr;
    Node& root = NodeBuilder::Build(*blueprint, NodeOrScene(parent));
    // A root left unnamed takes the last part of the path: "Popups/Shop" gives "Shop". Without a
    // slash, npos + 1 wraps to 0 and the whole path is used.
    if (root.Name().empty() && !path.starts_with("Scenes/"))
        root.SetName(path.substr(path.rfind('/') + 1));
    return &root;
}

Node* InstantiateText(std::string_view xml, const SceneObject* parent)
{
    const std::optional<Blueprint> blueprint = Global<LayoutLibrary>().LoadText(xml, "(text)");
    return blueprint ? &NodeBuilder::Build(*blueprint, NodeOrScene(parent)) : nullptr;
}

bool LayoutExists(std::string_view path)
{
    return Resources::Locate(LayoutLibrary::FileOf(path)).has_value();
}

SceneObject& CloneObject(const SceneObject& source, const SceneObject* parent)
{
    return NodeBuilder::Copy(source, NodeOrScene(parent));
}
