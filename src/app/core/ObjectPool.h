#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Instantiate.h"

#include <map>

// Keeps used nodes or components under one parent and hands them out again, the last recycled first. The scene owns
// them throughout: the pool never destroys one, and forgets those that others destroy.
template <class T>
class ObjectPool
{
public:
    using CreateFunction = std::function<T&(Node* parent)>;

    // `defaultNum` objects are made at once. With `needSetActive`, free objects are hidden.
    ObjectPool(Node* parent, CreateFunction create, int defaultNum = 0, bool needSetActive = true)
        : m_Parent(parent), m_CreateObjectFunc(std::move(create)), m_NeedSetActive(needSetActive)
    {
        Init(defaultNum);
    }
    ObjectPool(Node* parent, T& prefab, int defaultNum = 0, bool needSetActive = true)
        : ObjectPool(parent, CopiesOf(prefab), defaultNum, needSetActive)
    {
    }
    virtual ~ObjectPool() = default;

    // Starts a new free list. Call it after connecting to CreateEvent, to hear of the first objects too.
    void Init(int defaultNum)
    {
        m_List.clear();
        for (int i = 0; i < defaultNum; ++i)
            RecycleObject(&CreateObject());
    }

    // The object is active. If it had to move to `parent`, it stands at that one's origin, upright and unscaled.
    T& UseObject(const SceneObject* parent = nullptr)
    {
        T* reused = ReuseObject();
        T& object = reused ? *reused : CreateObject();
        UseListener(object);
        if (parent && &parent->GetNode() != object.Parent())
        {
            object.SetParent(parent);
            object.ResetTransform();
        }
        object.SetActive(true);
        return object;
    }

    // Ignores an object that is missing, dying or already free.
    void RecycleObject(T* object)
    {
        if (!IsUsable(object) || std::ranges::find(m_List, object, &Ref<T>::Get) != m_List.end())
            return;
        object->SetParent(m_Parent);
        if (m_NeedSetActive)
            object->SetActive(false);
        RecycleListener(*object);
        m_List.emplace_back(object);
    }

    T& CreateObject()
    {
        T& object = m_CreateObjectFunc(m_Parent);
        CreateListener(object);
        return object;
    }

    // Null when no object is free.
    T* ReuseObject()
    {
        while (!m_List.empty())
        {
            T* object = m_List.back();
            m_List.pop_back();
            if (IsUsable(object))
                return object;
        }
        return nullptr;
    }

    Signal<T&> CreateEvent;
    Signal<T&> UseEvent;
    Signal<T&> RecycleEvent;

protected:
    virtual void CreateListener(T& object) { CreateEvent.Raise(object); }
    virtual void UseListener(T& object) { UseEvent.Raise(object); }
    virtual void RecycleListener(T& object) { RecycleEvent.Raise(object); }

private:
    static bool IsUsable(const T* object) { return object && !object->IsDestroying(); }
    static CreateFunction CopiesOf(Ref<T> prefab)
    {
        return [prefab](Node* parent) -> T& { return Clone(*prefab, parent); };
    }

    Ref<Node> m_Parent;
    CreateFunction m_CreateObjectFunc;
    bool m_NeedSetActive;
    std::vector<Ref<T>> m_List;
};

// A pool for each of several kinds of object, all under one parent.
template <class TKey, class T>
class ObjectsPool
{
public:
    using CreateFunction = std::function<T&(TKey key, Node* parent)>;

    // `defaultNums` names the kinds, and how many of each to make at once.
    ObjectsPool(Node* parent, const CreateFunction& create, const std::map<TKey, int>& defaultNums)
    {
        for (const auto& [key, defaultNum] : defaultNums)
        {
            const auto createKind = [create, kind = key](Node* under) -> T& { return create(kind, under); };
            m_Dic.try_emplace(key, parent, createKind, defaultNum, true);
        }
    }

    // Null for a kind without a pool.
    T* UseObject(const TKey& key, const SceneObject* parent = nullptr)
    {
        const auto pool = m_Dic.find(key);
        return pool == m_Dic.end() ? nullptr : &pool->second.UseObject(parent);
    }

    void RecycleObject(const TKey& key, T* object)
    {
        if (const auto pool = m_Dic.find(key); pool != m_Dic.end())
            pool->second.RecycleObject(object);
    }

private:
    std::map<TKey, ObjectPool<T>> m_Dic;
};
