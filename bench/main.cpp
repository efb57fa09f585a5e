// The clients measured here run in this process, so it starts as the program does.
#include "platform/LargePages.hpp"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    korivan::restartWithLargePages(argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
