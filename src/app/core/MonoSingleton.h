#pragma once

#include "app/core/Singleton.h"
#include "engine/scene/Component.h"

#include <typeinfo>

// A new node at the root of the world, named after a type.
Node& CreateSingletonNode(const std::type_info& type);

// A manager that is a component and outlives scene changes. The first one that a scene holds becomes the instance and
// later ones destroy their nodes; if no scene has brought one, Instance() makes it.
template <class T>
class MonoSingleton : public Component, public ISingleton
{
public:
    // The instance is published before its OnInit runs, so whatever that calls may ask for it again.
    static T& Instance()
    {
        if (!CheckInstance())
            CreateSingletonNode(typeid(T)).template AddComponent<T>();
        return *Global<Registration>().m_Instance;
    }

    static bool CheckInstance() { return Globals::Slot<Registration> && Globals::Slot<Registration>->m_Instance; }

    void Destroy() override { DestroyNode(); }

protected:
    // An override calls this first.
    void OnCreate() override
    {
        if (CheckInstance())
        {
            DestroyNode();
            return;
        }
        Global<Registration>().m_Instance = static_cast<T*>(this);
        MakePersistent();
        Init();
    }

private:
    // Only T derives from it, so that the instance it publishes is a T.
    MonoSingleton() = default;
    friend T;

    struct Registration
    {
        Ref<T> m_Instance;
    };
};
