#pragma once

#include "engine/scene/Fields.h"
#include "engine/scene/layout/Blueprint.h"

#include <memory>

// Makes one tree of nodes, from a blueprint or as a copy. No hook runs until all of it stands and is linked up.
class NodeBuilder
{
public:
    static Node& Build(const Blueprint& blueprint, Node& parent);
    static SceneObject& Copy(const SceneObject& source, Node& parent);

private:
    class Lease;

    // A bound Ref, to be set once every node exists.
    struct Link
    {
        Fields::Field m_Field;
        Node* m_Node;
        const Blueprint* m_Element;
        // The attribute that says which nodes are meant, if there is one.
        const std::string* m_Targets;
    };

    // Fills `fields` anew, keeping its memory.
    static const std::vector<Fields::Field>& FieldsOf(Component& component, Fields& fields);

    Node& BuildNode(const Blueprint& element, Node& parent);
    void AddComponents(const Blueprint& element, Node& node);
    void Connect(const Link& link) const;
    std::vector<Node*> FindByOwnName(const Link& link) const;
    bool HasLink(const Node& node, std::string_view name) const;
    void IndexNames(Node& node);

    Node& CopyNode(const Node& source);
    void CopyFields(Component& source, Component& copy);
    // The counterpart of an object inside the copied tree, or null. Once the whole tree is copied.
    SceneObject* CopyOf(const SceneObject* original) const;

    // Empties every list, keeping its memory for the next build.
    void Clear();

    // Sorted by node once the whole tree is built.
    std::vector<Link> m_Links;
    std::vector<std::pair<const Node*, std::string_view>> m_LinkNames;
    // Every node of the tree built, by name and then in the order of the tree.
    std::vector<std::pair<std::string_view, Node*>> m_Named;
    // Sorted by original once the whole tree is copied.
    std::vector<std::pair<const SceneObject*, SceneObject*>> m_Copies;
    std::vector<std::pair<Component*, Component*>> m_CopiedComponents;
    Fields m_Fields;
    Fields m_CopyFields;
};
