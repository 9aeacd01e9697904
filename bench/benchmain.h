#pragma once
// Benchmarks of model code run inside a QCoreApplication, as the program does.

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#define DAYLOOM_BENCHMARK_MAIN()                                                                                       \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        QCoreApplication app(argc, argv);                                                                              \
        benchmark::Initialize(&argc, argv);                                                                            \
        benchmark::RunSpecifiedBenchmarks();                                                                           \
        benchmark::Shutdown();                                                                                         \
        return 0;                                                                                                      \
    }
