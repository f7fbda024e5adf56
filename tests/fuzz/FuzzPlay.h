#pragma once

#include "puzzle/rules/ArcadeCollectHistory.h"

// What every fuzzer asks of a level once it has one: a few moves are taken, and what is saved then loads again.
namespace FuzzPlay
{
void PlayAndReload(ArcadeCollectHistory& rules);
} // namespace FuzzPlay
