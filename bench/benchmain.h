#pragma once
// Benchmarks of model code run inside a QCoreApplication, as the program does.

#include <benchmark/benchmark.h>

#include <QCoreApplication>

// Benchmarks that draw run in a QGuiApplication (QApplication for widgets),
// offscreen unless a platform is set; `setUp` runs once the application exists
// (the program's style, say).
#define DAYLOOM_BENCHMARK_MAIN_SET_UP(Application, setUp)                                                             \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                                            \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                                   \
        Application app(argc, argv);                                                                                   \
        setUp;                                                                                                         \
        benchmark::Initialize(&argc, argv);                                                                            \
        benchmark::RunSpecifiedBenchmarks();                                                                           \
        benchmark::Shutdown();                                                                                         \
        return 0;                                                                                                      \
    }

#define DAYLOOM_BENCHMARK_MAIN_IN(Application) DAYLOOM_BENCHMARK_MAIN_SET_UP(Application, (void)0)

#define DAYLOOM_BENCHMARK_MAIN() DAYLOOM_BENCHMARK_MAIN_IN(QCoreApplication)
