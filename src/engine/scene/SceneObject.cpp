/*
 * Gives nodes and components one interface to the tree. Tree calls go through m_Node, which for a
 * node is the node itself, so asking a component means asking its node; jobs and tweens belong to
 * the very object called. Links are changed first and activity is refreshed afterwards, because
 * hooks run in the refresh and must find the new tree. Destroying a node only marks it and queues
 * it with the world.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Log.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace
{
Node* FindNearest(const Node& top, std::string_view name)
{
    // Breadth first, so a shallow match wins over a deeper one and an earlier sibling over a
    // later. The loop goes by index because the insert below may move the queue's storage.
    std::vector<Node*> queue(top.Children().begin(), top.Children().end());
    for (size_t i = 0; i < queue.size(); ++i)
    {
        Node* node = queue[i];
        if (node->Name() == name)
            return node;
        queue.insert(queue.end(), node->Children().begin(), node->Children().end());
    }
    return nullptr;
}

void CollectComponents(const Node& node, std::vector<Component*>& found)
{
    for (const auto& component : node.Components())
        found.push_back(component.get());
    for (const Node* child : node.Children())
        CollectComponents(*child, found);
}

// A mirrored transform counts as scaled negatively along x.
Vec2 ScaleOf(const Affine& transform)
{
    return {std::copysign(transform.xAxis.Length(), transform.Determinant()), transform.yAxis.Length()};
}

float RatioOrOne(float numerator, float denominator)
{
    // A parent scaled to zero has no ratio to balance; the child's scale on that axis is then left
    // as it is.
    return denominator != 0 ? numerator / denominator : 1;
}
} // namespace

SceneObject::~SceneObject()
{
    StopAllRoutines();
    CancelInvokes();
}

const std::string& SceneObject::Name() const
{
    return m_Node->m_Name;
}

void SceneObject::SetName(std::string_view name)
{
    m_Node->m_Name = name;
}

std::string SceneObject::Path() const
{
    const std::string above = Parent() ? Parent()->Path() : std::string();
    // A nameless level adds no slash: a nameless node below "Menu" has the path "Menu", and its
    // child "Button" has "Menu/Button".
    if (above.empty() || Name().empty())
        return above + Name();
    return above + '/' + Name();
}

bool SceneObject::IsActiveSelf() const
{
    return m_Node->m_Look.m_IsActiveSelf;
}

bool SceneObject::IsActive() const
{
    return m_Node->m_IsActive;
}

void SceneObject::SetActive(bool isActive)
{
    // Under an inactive parent this only stores the flag; IsActive() stays false until the parent
    // is active.
    m_Node->m_Look.m_IsActiveSelf = isActive;
    m_Node->RefreshActivity();
}

Node* SceneObject::Parent() const
{
    return m_Node->m_Parent;
}

void SceneObject::SetParent(const SceneObject* parent, KeepWorld keep)
{
    Node& newParent = parent ? parent->GetNode() : World::Instance().Scene();
    if (&newParent == Parent())
        return;
    // Contains() also counts the node itself, so it cannot become its own child. A cycle would
    // make walks up the tree endless.
    if (Contains(newParent))
        return Log::Error("\"" + Path() + "\" cannot become a child of \"" + newParent.Path() + "\", which it holds");

    if (keep == KeepWorld::No)
    {
        m_Node->LinkTo(&newParent);
    }
    else
    {
        // These values depend on the old parent, so they are all read before the link changes.
        const Affine from = Parent()->ToCanvas();
        const Affine to = newParent.ToCanvas();
        const Vec2 position = WorldPosition();
        const Vec2 size = Size();

        m_Node->LinkTo(&newParent);
        // The setters solve against the new parent, so they follow the link. The position is that
        // of the pivot, which rotation and scale leave in place.
        SetSize(size);
        SetWorldPosition(position);
        // The angle is taken from the y axis because ScaleOf() puts mirroring on x. remainder()
        // brings the difference into -180 to 180, so 350 becomes -10.
        SetRotation(Rotation() + std::remainder(from.yAxis.Angle() - to.yAxis.Angle(), 360.0f));
        // A child of scale 1 that moves from a parent scaled by 2 to one scaled by 4 gets 0.5 and
        // looks the same.
        SetScale(Scale() *
                 Vec2{RatioOrOne(ScaleOf(from).x, ScaleOf(to).x), RatioOrOne(ScaleOf(from).y, ScaleOf(to).y)});
    }
    // The new parent may differ in activity from the old one.
    m_Node->RefreshActivity();
}

std::span<Node* const> SceneObject::Children() const
{
    return m_Node->m_Children;
}

int SceneObject::ChildCount() const
{
    return static_cast<int>(m_Node->m_Children.size());
}

Node* SceneObject::Child(int index) const
{
    return index >= 0 && index < ChildCount() ? m_Node->m_Children[index] : nullptr;
}

int SceneObject::SiblingIndex() const
{
    if (!Parent())
        return 0;
    const std::vector<Node*>& siblings = Parent()->m_Children;
    return static_cast<int>(std::ranges::find(siblings, m_Node) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index)
{
    if (!Parent())
        return;
    std::vector<Node*>& siblings = Parent()->m_Children;
    // Taken out first, so the index counts the other siblings: in A, B, C, moving A to 1 gives B,
    // A, C. An index past the end appends.
    std::erase(siblings, m_Node);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), m_Node);
}

void SceneObject::SetAsFirstSibling()
{
    SetSiblingIndex(0);
}

void SceneObject::SetAsLastSibling()
{
    SetSiblingIndex(std::numeric_limits<int>::max());
}

bool SceneObject::Contains(const SceneObject& other) const
{
    for (const Node* node = other.m_Node; node; node = node->m_Parent)
        if (node == m_Node)
            return true;
    return false;
}

Node* SceneObject::Find(std::string_view path) const
{
    const size_t slash = path.find('/');
    Node* first = FindNearest(*m_Node, path.substr(0, slash));
    // Each part of the path may match at any depth below the one before, so "Panel/Close" also
    // finds a Close nested further down. There is no going back: if the nearest Panel holds no
    // Close, another Panel is not tried.
    return first && slash != std::string_view::npos ? first->Find(path.substr(slash + 1)) : first;
}

Node& SceneObject::AddChild(std::string_view name)
{
    Node* child = new Node(name);
    child->LinkTo(m_Node);
    // A new node starts out inactive; this turns it on if its parent is active.
    child->RefreshActivity();
    return *child;
}

void SceneObject::DestroyNode()
{
    // Only the call that sets the flag queues the node, so repeated calls do not list it again.
    if (!std::exchange(m_Node->m_IsDestroying, true))
        World::Instance().m_DoomedNodes.emplace_back(m_Node);
}

bool SceneObject::IsDestroying() const
{
    return m_Node->m_IsDestroying || (Parent() && Parent()->IsDestroying());
}

void SceneObject::MakePersistent()
{
    SetParent(&World::Instance().Root());
}

// The node's own components come first, then one parent after another, or the children depth
// first. Unlike in Find(), a deep match below the first child wins over a shallow one below the
// second.
void* SceneObject::Search(Scope scope, void* (*cast)(Component*)) const
{
    for (const auto& component : m_Node->m_Components)
        if (void* match = cast(component.get()))
            return match;

    if (scope == Scope::Parents && Parent())
        return Parent()->Search(scope, cast);
    if (scope == Scope::Children)
        for (const Node* child : Children())
            if (void* match = child->Search(scope, cast))
                return match;
    return nullptr;
}

std::vector<Component*> SceneObject::AllComponentsBelow() const
{
    std::vector<Component*> found;
    CollectComponents(*m_Node, found);
    return found;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, ComponentFactory factory)
{
    Component& attached = m_Node->Link(std::move(component), factory);
    // Runs after the link, so that the component already has its node.
    attached.Refresh();
    return attached;
}

float SceneObject::Alpha() const
{
    return m_Node->m_Look.m_Alpha;
}

void SceneObject::SetAlpha(float alpha)
{
    m_Node->m_Look.m_Alpha = alpha;
}

bool SceneObject::IsInteractable() const
{
    return m_Node->m_Look.m_IsInteractable && (!Parent() || Parent()->IsInteractable());
}

void SceneObject::SetInteractable(bool isInteractable)
{
    m_Node->m_Look.m_IsInteractable = isInteractable;
}

bool SceneObject::BlocksPointer() const
{
    return m_Node->m_Look.m_BlocksPointer;
}

void SceneObject::SetBlocksPointer(bool blocks)
{
    m_Node->m_Look.m_BlocksPointer = blocks;
}

std::optional<Sorting> SceneObject::OwnSorting() const
{
    return m_Node->m_Look.m_Sorting;
}

Sorting SceneObject::EffectiveSorting() const
{
    if (const std::optional<Sorting> own = OwnSorting())
        return *own;
    return Parent() ? Parent()->EffectiveSorting() : Sorting{};
}

void SceneObject::SetSorting(SortingLayer layer, int order)
{
    m_Node->m_Look.m_Sorting = Sorting{layer, order};
}

void SceneObject::SetSortingOrder(int order)
{
    // This turns an inherited sorting into one of its own: the layer is copied now, and later
    // changes above no longer reach this node.
    SetSorting(EffectiveSorting().m_Layer, order);
}

void SceneObject::ClearSorting()
{
    m_Node->m_Look.m_Sorting.reset();
}

JobHandle SceneObject::StartRoutine(Routine routine)
{
    // The routine is dropped without having run; as it starts suspended, its destructor just frees
    // the frame.
    if (!IsActive())
        return {};
    const auto job = std::make_shared<Job>(std::move(routine));
    // Adopted before it runs, because the routine's first stretch may already stop this object's
    // routines and has to be found among them.
    Scheduler::Adopt(*this, job);
    job->Run();
    return JobHandle(job);
}

// Works on an inactive object too, unlike StartRoutine(), and SpreadActivity() stops routines but
// not these calls when a node is turned off.
JobHandle SceneObject::Invoke(double seconds, Action action)
{
    if (!action)
        return {};
    const auto job = std::make_shared<Job>(std::move(action));
    Scheduler::Adopt(*this, job);
    Scheduler::Instance().RunAfter(job, seconds);
    return JobHandle(job);
}

void SceneObject::StopAllRoutines()
{
    Scheduler::StopJobs(*this, Scheduler::Kind::Routines);
}

void SceneObject::CancelInvokes()
{
    Scheduler::StopJobs(*this, Scheduler::Kind::Invokes);
}

void SceneObject::CancelEverything()
{
    const auto cancel = [](SceneObject& object) {
        object.KillTweens();
        object.StopAllRoutines();
        object.CancelInvokes();
    };
    // Jobs and tweens are kept per object, so the node and its components are each cancelled by
    // themselves.
    cancel(*m_Node);
    for (const auto& component : m_Node->m_Components)
        cancel(*component);
    for (Node* child : Children())
        child->CancelEverything();
}
