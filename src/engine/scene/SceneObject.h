#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Sorting.h"
#include "engine/scene/Tween.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

class Component;
class Node;

// World positions are in world units, with the origin at the centre of the canvas. All else is in canvas units.
inline constexpr float CanvasUnitsPerWorldUnit = 192;

enum class KeepWorld
{
    No,
    Yes,
};

// What a node and its components have in common: both speak for the node, so that `m_Icon->SetActive(true)` and
// `m_Icon->ScaleTo(1, 0.2f)` work whichever kind m_Icon is.
class SceneObject : public Owner
{
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    virtual ~SceneObject();

    Node& GetNode() const { return *m_Node; }

    // The tree

    const std::string& Name() const;
    void SetName(std::string_view name);
    // The names from the top of the tree down to here, joined by "/".
    std::string Path() const;

    bool IsActiveSelf() const;
    // Active itself, and so is everything above it.
    bool IsActive() const;
    void SetActive(bool isActive);

    Node* Parent() const;
    // Becomes the last child of `parent`, or of the scene when that is null. Nothing happens if it is the parent
    // already. KeepWorld::No keeps the anchors, anchored position, rotation and scale as they are.
    void SetParent(const SceneObject* parent, KeepWorld keep = KeepWorld::No);
    // Invalid once a child is added, moved or removed.
    std::span<Node* const> Children() const;
    int ChildCount() const;
    Node* Child(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    // This node or one below it.
    bool Contains(const SceneObject& other) const;
    // The nearest node below of that name; each step of "a/b" is searched in the same way.
    Node* Find(std::string_view path) const;

    // A new, empty, active node as the last child.
    Node& AddChild(std::string_view name);
    // Destroys the node, with its components and children, at the end of the frame.
    void DestroyNode();
    bool IsDestroying() const;
    // Moves the node to the root, where it outlives scene changes.
    void MakePersistent();

    // Components

    template <class T>
    T& AddComponent()
    {
        return static_cast<T&>(Attach(std::make_unique<T>(), [] { return std::unique_ptr<Component>(new T()); }));
    }
    template <class T>
    T* GetComponent() const
    {
        return static_cast<T*>(Search(Scope::Self, &CastTo<T>));
    }
    template <class T>
    T& GetOrAddComponent()
    {
        T* existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }
    // These start at this node, and also look at inactive ones.
    template <class T>
    T* GetComponentInParents() const
    {
        return static_cast<T*>(Search(Scope::Parents, &CastTo<T>));
    }
    template <class T>
    T* GetComponentInChildren() const
    {
        return static_cast<T*>(Search(Scope::Children, &CastTo<T>));
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren() const
    {
        std::vector<T*> found;
        for (Component* component : AllComponentsBelow())
            if (void* match = CastTo<T>(component))
                found.push_back(static_cast<T*>(match));
        return found;
    }

    // The rectangle. Anchors are fractions of the parent's rectangle, the pivot a fraction of its own; y points up.

    Vec2 AnchorMin() const;
    Vec2 AnchorMax() const;
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 point);
    // Fills the parent, less the insets.
    void Stretch(Insets insets = {});
    Vec2 Pivot() const;
    void SetPivot(Vec2 pivot);

    // From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x);
    void SetAnchoredY(float y);
    // From the parent's pivot to the pivot.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 position);

    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);
    // The size less the span of the anchors: the size itself unless it stretches.
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 sizeDelta);
    // From the lower left anchor to that corner, and from the upper right anchor to that corner.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);

    Vec2 Scale() const;
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale({scale, scale}); }
    // Degrees, anticlockwise, not wrapped.
    float Rotation() const;
    void SetRotation(float degrees);
    // Degrees around the upright axis: 90 is edge-on, 180 mirrored.
    float Flip() const;
    void SetFlip(float degrees);
    // Local position 0, no rotation, scale 1.
    void ResetTransform();

    // The rectangle around the pivot, before rotation and scale.
    Rect LocalRect() const;
    Affine ToParent() const;
    // To canvas units from the centre of the canvas.
    Affine ToCanvas() const;
    Rect CanvasBounds() const;
    Vec2 LocalToWorld(Vec2 point) const;
    Vec2 WorldToLocal(Vec2 point) const;

    // Every node is a group: these hold for all below it.

    // A graphic answers for its own colour instead; GetNode() gives its group.
    virtual float Alpha() const;
    virtual void SetAlpha(float alpha);
    // False if this node or one above it is switched off. Its buttons then take the pointer and do nothing.
    bool IsInteractable() const;
    void SetInteractable(bool isInteractable);
    // When false, the pointer passes through.
    bool BlocksPointer() const;
    void SetBlocksPointer(bool blocks);

    // A node with a sorting of its own leaves its parent's, and the masks above it.
    std::optional<Sorting> OwnSorting() const;
    Sorting EffectiveSorting() const;
    void SetSorting(SortingLayer layer, int order = 0);
    void SetSortingOrder(int order);
    void ClearSorting();

    // Routines and delayed calls. They belong to this very object, not to the rest of its node.

    // Runs the first step at once. The routine ends when the node is deactivated, and never starts on an inactive one.
    JobHandle StartRoutine(Routine routine);
    // Calls in a later timer pass, even for 0 seconds, and also while the node is inactive.
    JobHandle Invoke(double seconds, Action action);
    void StopAllRoutines();
    void CancelInvokes();

    // Tweens. Start values are read when a tween begins.

    // An empty sequence that belongs to this object.
    Sequence Animate();
    // These have the node as their target.
    Tween MoveTo(Vec2 anchoredPosition, float seconds);
    Tween MoveXTo(float anchoredX, float seconds);
    Tween MoveYTo(float anchoredY, float seconds);
    Tween LocalMoveTo(Vec2 position, float seconds);
    Tween LocalMoveXTo(float x, float seconds);
    Tween LocalMoveYTo(float y, float seconds);
    Tween WorldMoveTo(Vec2 position, float seconds);
    Tween WorldMoveYTo(float y, float seconds);
    Tween JumpTo(Vec2 anchoredPosition, float height, int jumps, float seconds);
    Tween LocalJumpTo(Vec2 position, float height, int jumps, float seconds);
    Tween WorldJumpTo(Vec2 position, float height, int jumps, float seconds);
    // Along the Bezier curve from where it stands through the control points; the last point is the end.
    Tween LocalBezierTo(std::vector<Vec2> points, float seconds);
    Tween SizeTo(Vec2 sizeDelta, float seconds);
    Tween AnchorsTo(Vec2 min, Vec2 max, float seconds);
    Tween ScaleTo(Vec2 scale, float seconds);
    Tween ScaleTo(float scale, float seconds) { return ScaleTo({scale, scale}, seconds); }
    Tween ScaleXTo(float scale, float seconds);
    // To exactly that number, so 720 is two turns.
    Tween RotateTo(float degrees, float seconds);
    Tween RotateBy(float degrees, float seconds);
    Tween FlipTo(float degrees, float seconds);
    Tween FadeTo(float alpha, float seconds);
    // These end where they began; `vibrato` is swings a second.
    Tween ShakePosition(Vec2 strength, float seconds, int vibrato = 10);
    Tween PunchPosition(Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
    Tween PunchScale(Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
    // These have this object as their target.
    Tween TweenValue(float from, float to, float seconds, std::function<void(float)> apply);
    Tween TweenValue(Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> apply);
    Tween TweenValue(Color from, Color to, float seconds, std::function<void(Color)> apply);

    // Kills the tweens whose target is this object or its node, and the sequences that this object owns. A step of
    // someone else's sequence is dropped from it.
    void KillTweens();
    bool IsTweening() const;

    // Ends every tween, routine and delayed call of this node, all below it and their components: for recycling.
    void CancelEverything();

protected:
    using ComponentFactory = std::unique_ptr<Component> (*)();

    SceneObject() = default;

private:
    friend class Node;
    friend class Scheduler;

    enum class Scope
    {
        Self,
        Parents,
        Children,
    };

    template <class T, class From = Component>
    static void* CastTo(From* component)
    {
        return dynamic_cast<T*>(component);
    }

    void* Search(Scope scope, void* (*cast)(Component*)) const;
    std::vector<Component*> AllComponentsBelow() const;
    Component& Attach(std::unique_ptr<Component> component, ComponentFactory factory);

    Node* m_Node = nullptr;
    // Routines and delayed calls that may still be running.
    std::vector<std::weak_ptr<Job>> m_Jobs;
};
