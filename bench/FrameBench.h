#pragma once

#include <benchmark/benchmark.h>

// What a frame of the game is measured against.
enum class Baseline
{
    // SDL alone, clearing the window and presenting it.
    BareWindow,
    // SDL alone, drawing as many quads as a board of 108 cells, in one call.
    Floor,
};

// Measures whole frames of the world as it stands against the baseline, in a window of 540 x 960 out of sight. The two
// take turns and are timed on the processor, all threads counted, so that other work on the machine affects both alike.
void MeasureFrames(benchmark::State& state, Baseline baseline);
