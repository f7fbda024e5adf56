#pragma once

#include "engine/scene/SceneObject.h"

// A rectangle in the scene tree that carries components. The world owns it; everyone else holds a Ref.
class Node final : public SceneObject
{
public:
    ~Node() override;

    std::span<const std::unique_ptr<Component>> Components() const { return m_Components; }

    // For passes that walk the tree from the top and already know the parent's rectangle.
    Rect LocalRectIn(const Rect& parentRect) const;
    Affine ToParentIn(const Rect& parentRect) const;
    bool IsInteractableSelf() const { return m_Look.m_IsInteractable; }
    // Whether this node itself is to be destroyed; IsDestroying() also asks those above it.
    bool IsDestroyingSelf() const { return m_IsDestroying; }

private:
    friend class Component;
    friend class NodeBuilder;
    friend class SceneObject;
    friend class World;

    // All that a copy of the node takes over.
    struct Look
    {
        Vec2 m_AnchorMin{0.5f, 0.5f};
        Vec2 m_AnchorMax{0.5f, 0.5f};
        Vec2 m_Pivot{0.5f, 0.5f};
        Vec2 m_AnchoredPosition;
        Vec2 m_SizeDelta;
        Vec2 m_Scale{1, 1};
        float m_Rotation = 0;
        float m_Flip = 0;
        float m_Alpha = 1;
        bool m_IsActiveSelf = true;
        bool m_IsInteractable = true;
        bool m_BlocksPointer = true;
        std::optional<Sorting> m_Sorting;
    };

    explicit Node(std::string_view name);

    Rect ParentRect() const;
    Vec2 AnchorPointIn(const Rect& parentRect) const;

    // Links the node in without running any hook; RefreshActivity() does that.
    void LinkTo(Node* parent);
    Component& Link(std::unique_ptr<Component> component, ComponentFactory factory);
    void RefreshActivity();
    void SpreadActivity(bool isParentActive, std::vector<Ref<Component>>& changed);
    void Dispose();

    std::string m_Name;
    Look m_Look;
    bool m_IsActive = false;
    bool m_IsDestroying = false;
    Node* m_Parent = nullptr;
    // Owned: the destructor deletes them. Plain pointers, so that Children() can hand them out as they are.
    std::vector<Node*> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
};
