#include "engine/scene/Node.h"

#include "engine/scene/World.h"

Node::Node(std::string_view name) : m_Name(name)
{
    m_Node = this;
}

Node::~Node()
{
    Expire();
    for (const auto& component : m_Components)
    {
        component->Expire();
        // Only one that a last hook has brought to life is still listed.
        if (component->m_LiveIndex >= 0)
            World::Instance().RemoveLive(*component);
    }
    m_Components.clear();
    while (!m_Children.empty())
        delete m_Children.back();
    LinkTo(nullptr);
}

Rect Node::LocalRectIn(const Rect& parentRect) const
{
    const Vec2 size = m_Look.m_SizeDelta + parentRect.Size() * (m_Look.m_AnchorMax - m_Look.m_AnchorMin);
    return {-size * m_Look.m_Pivot, size - size * m_Look.m_Pivot};
}

Affine Node::ToParentIn(const Rect& parentRect) const
{
    Vec2 scale = m_Look.m_Scale;
    if (m_Look.m_Flip != 0)
        scale.x *= std::cos(m_Look.m_Flip * RadiansPerDegree);
    return Affine::Of(AnchorPointIn(parentRect) + m_Look.m_AnchoredPosition, m_Look.m_Rotation, scale);
}

Rect Node::ParentRect() const
{
    return m_Parent ? m_Parent->LocalRect() : Rect{};
}

Vec2 Node::AnchorPointIn(const Rect& parentRect) const
{
    const Vec2 anchor = m_Look.m_AnchorMin + (m_Look.m_AnchorMax - m_Look.m_AnchorMin) * m_Look.m_Pivot;
    return parentRect.min + parentRect.Size() * anchor;
}

void Node::LinkTo(Node* parent)
{
    if (m_Parent)
    {
        // A tree is taken down from its last child, which is then found at once.
        std::vector<Node*>& siblings = m_Parent->m_Children;
        if (siblings.back() == this)
            siblings.pop_back();
        else
            siblings.erase(std::ranges::find(siblings, this));
    }
    m_Parent = parent;
    if (m_Parent)
        m_Parent->m_Children.push_back(this);
}

Component& Node::Link(std::unique_ptr<Component> component, ComponentFactory factory)
{
    component->m_Node = this;
    component->m_Factory = factory;
    return *m_Components.emplace_back(std::move(component));
}

void Node::RefreshActivity()
{
    // All flags are settled before the first hook runs, so a hook sees a consistent tree and may change it.
    std::vector<Ref<Component>> changed;
    SpreadActivity(!m_Parent || m_Parent->m_IsActive, changed);
    for (const Ref<Component>& component : changed)
        component->Refresh();
}

void Node::SpreadActivity(bool isParentActive, std::vector<Ref<Component>>& changed)
{
    const bool isActive = isParentActive && m_Look.m_IsActiveSelf;
    if (isActive == m_IsActive)
        return;
    m_IsActive = isActive;

    for (Node* child : m_Children)
        child->SpreadActivity(isActive, changed);
    if (!isActive)
        StopAllRoutines();
    for (const auto& component : m_Components)
    {
        if (!isActive)
            component->StopAllRoutines();
        changed.emplace_back(component.get());
    }
}

void Node::Dispose()
{
    // From the top down, so that an owner can still take a borrowed child out of the tree.
    m_IsDestroying = true;
    for (size_t i = 0; i < m_Components.size(); ++i)
        m_Components[i]->Dispose();
    for (Node* child : std::vector(m_Children))
        if (child->m_Parent == this)
            child->Dispose();
}
