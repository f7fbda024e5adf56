#pragma once

#include <benchmark/benchmark.h>

// Measures whole frames of the world as it stands against the floor, in a window of 540 x 960 out of sight. The two
// take turns and are timed on the processor, all threads counted, so that other work on the machine affects both alike.
void MeasureFrames(benchmark::State& state);
