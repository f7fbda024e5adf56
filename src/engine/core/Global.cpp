#include "engine/core/Global.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{
std::vector<void (*)()>& Teardowns()
{
    static std::vector<void (*)()> teardowns;
    return teardowns;
}
} // namespace

void Globals::Reset()
{
    // A destructor may touch a global that is already gone; that one is made anew and dropped in turn.
    while (!Teardowns().empty())
    {
        const auto teardown = Teardowns().back();
        Teardowns().pop_back();
        teardown();
    }
}

void Globals::OnReset(void (*teardown)())
{
    Teardowns().push_back(teardown);
}

void AbortOnMissingProvider(const char* signature)
{
    std::fprintf(stderr, "Nothing has been provided for %s\n", signature);
    std::abort();
}
