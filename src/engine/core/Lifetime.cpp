#include "engine/core/Lifetime.h"

#include <cstdio>
#include <cstdlib>

void LifeToken::Release()
{
    if (--m_State->m_Holders == 0)
        delete m_State;
}

Owner::Owner()
{
    m_Life.m_State = new LifeToken::State;
}

void Owner::Renew()
{
    Expire();
    LifeToken fresh;
    fresh.m_State = new LifeToken::State;
    m_Life = std::move(fresh);
}

void AbortOnDeadHandle()
{
    std::fputs("A handle was followed although it is empty or its object is gone.\n", stderr);
    std::abort();
}
