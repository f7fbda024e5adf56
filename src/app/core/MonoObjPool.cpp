/*
 * Lets a layout configure an object pool, which exists once Init has run with a prefab bound.
 */
#include "app/core/MonoObjPool.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(MonoObjPool);

void MonoObjPool::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Prefab);
    BIND_OPTIONAL(fields, m_Parent);
}

// Another call replaces the pool, and its free list with it.
void MonoObjPool::Init(int defaultNum, bool needSetActive)
{
    if (m_Prefab)
        m_ObjectPool.emplace(m_Parent ? m_Parent.Get() : &GetNode(), *m_Prefab, defaultNum, needSetActive);
}

void MonoObjPool::RecycleObject(const SceneObject* object)
{
    if (m_ObjectPool && object)
        m_ObjectPool->RecycleObject(&object->GetNode());
}
