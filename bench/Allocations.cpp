/*
 * Global operator new and delete built on malloc and free, with a count per thread that goes up on
 * each call of new.
 */
#include "Allocations.h"

#include <cstdlib>
#include <new>

namespace
{
thread_local size_t Count = 0;
}

size_t AllocationCount()
{
    return Count;
}

void* operator new(size_t bytes)
{
    ++Count;
    if (void* memory = std::malloc(bytes))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept
{
    std::free(memory);
}
