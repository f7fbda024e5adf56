/*
 * Brings a component's created and live states in line with its own switch and its node's, and
 * calls the hooks on each change.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

void Component::SetEnabled(bool isEnabled)
{
    m_IsEnabled = isEnabled;
    Refresh();
}

void Component::Remove()
{
    World::Instance().m_DoomedComponents.emplace_back(this);
}

void Component::Bind(Fields& fields)
{
    fields("enabled", m_IsEnabled);
}

void Component::Refresh()
{
    if (!m_IsCreated && IsActive())
    {
        // Set before the hook, so that a Refresh from within OnCreate does not create it twice.
        m_IsCreated = true;
        OnCreate();
    }

    const bool isLive = m_IsEnabled && IsActive();
    if (isLive == m_IsLive)
        return;
    m_IsLive = isLive;
    if (isLive)
    {
        World::Instance().AddLive(*this);
        OnEnable();
    }
    else
    {
        World::Instance().RemoveLive(*this);
        OnDisable();
    }
}

void Component::Dispose()
{
    if (!m_IsCreated)
        return;
    SetEnabled(false);
    OnDestroy();
}
