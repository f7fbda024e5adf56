/*
 * Runs the registered benchmarks, or a single start probe when the first of exactly three
 * arguments is the probe's flag.
 */
#include "StartProbe.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    if (argc == 4 && argv[1] == StartProbe::Flag)
        return StartProbe::Run(argv[2], argv[3]);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
