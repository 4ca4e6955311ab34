#pragma once
// The main() of every benchmark program: windows need a QApplication, and no
// display is needed to measure.
#include <benchmark/benchmark.h>

#include <QApplication>

#define PRADNEX_BENCHMARK_MAIN()                          \
    int main(int argc, char** argv) {                     \
        qputenv("QT_QPA_PLATFORM", "offscreen");          \
        QApplication qapp(argc, argv);                    \
        benchmark::Initialize(&argc, argv);               \
        benchmark::RunSpecifiedBenchmarks();              \
        benchmark::Shutdown();                            \
        return 0;                                         \
    }
