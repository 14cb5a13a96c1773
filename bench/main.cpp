// zirra-bench: the speed figures. Run with no arguments for every benchmark; the figures that need a window start
// the game and a bare window as child processes of this program, which need a display (run it under xvfb-run).
// The hand-over figures are printed last, each against its limit; the run fails when one misses.

#include <benchmark/benchmark.h>

#include <cstring>

#include "figures.h"
#include "first_frame.h"

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--first-frame-child") == 0)
        return zirra::bench::FirstFrameChild(argc >= 3 ? argv[2] : "");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return zirra::bench::PrintFigures() ? 0 : 1;
}
