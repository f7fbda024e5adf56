#include "fuzz/FuzzPlay.h"

#include "engine/storage/Store.h"
#include "puzzle/model/SavedText.h"
#include "support/RandomPlay.h"

#include <cstdlib>

namespace
{
constexpr int Moves = 4;
} // namespace

void FuzzPlay::PlayAndReload(ArcadeCollectHistory& rules)
{
    RandomPlay player(rules);
    player.Begin();
    for (int move = 0; move < Moves; ++move)
        player.Move();

    // A score that was forged at the limit may since have passed it.
    if (rules.m_Score > SavedText::MaxNumber)
        return;
    const std::string text = rules.ToString();
    Store::DeleteAll();
    if (ArcadeCollectHistory(ArcadeLevel(), text).ToString() != text)
        std::abort();
}

// The rules allocate a lot, and a stack trace for each allocation would take most of the time.
extern "C" const char* __asan_default_options()
{
    return "malloc_context_size=0:quarantine_size_mb=8";
}
