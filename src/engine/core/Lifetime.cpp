/*
 * Frees a life's shared state with its last holder, makes that state on first request, and aborts
 * when a dead handle is followed.
 */
#include "engine/core/Lifetime.h"

#include <cstdio>
#include <cstdlib>

LifeToken::State LifeToken::Ended{.m_Holders = 0, .m_IsAlive = false};

void LifeToken::Release()
{
    if (--m_State->m_Holders == 0)
        delete m_State;
}

const LifeToken& Owner::Life() const
{
    if (!m_Life.m_State)
        m_Life.m_State = new LifeToken::State;
    return m_Life;
}

void Owner::Renew()
{
    // Tokens already given out must be marked dead before the owner lets go of their state.
    Expire();
    m_Life = LifeToken();
}

void AbortOnDeadHandle()
{
    std::fputs("A handle was followed although it is empty or its object is gone.\n", stderr);
    std::abort();
}
