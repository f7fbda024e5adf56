#pragma once

#include "app/core/ObjectPool.h"

// A pool set up in a layout, which names the node to copy (m_Prefab) and where free copies wait (m_Parent; the pool's
// own node if it names none).
class MonoObjPool : public Component
{
public:
    void Init(int defaultNum, bool needSetActive);

    // Null if the layout gave no prefab, or one without such a component.
    template <class T>
    T* UseObject(const SceneObject* parent = nullptr)
    {
        return m_ObjectPool ? m_ObjectPool->UseObject(parent).GetComponent<T>() : nullptr;
    }
    // Takes the copy's node or any of its components.
    void RecycleObject(const SceneObject* object);

protected:
    void Bind(Fields& fields) override;

private:
    Ref<Node> m_Parent;
    Ref<Node> m_Prefab;
    std::optional<ObjectPool<Node>> m_ObjectPool;
};

// The same for one type of component.
template <class T>
class MonoObjectPool : public MonoObjPool
{
public:
    T* UseObject(const SceneObject* parent = nullptr) { return MonoObjPool::UseObject<T>(parent); }
};
