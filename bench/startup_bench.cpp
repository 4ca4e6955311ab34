// Start-up: time from making the App to the main window loaded and shown
// (base files, names, frame, folders), and the process's peak memory after
// one simulated hour of polling against the simulator.
#include "bench_main.h"
#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <chrono>

#include "app/demo.h"
#include "app/wiring.h"
#include "core/services.h"
#include "link/services.h"
#include "sim/services.h"

namespace {

QString seededRoot(QTemporaryDir& dir) {
    QDir(dir.path()).mkpath(QStringLiteral("ZRDAT/BASE"));
    QDir(dir.path()).mkpath(QStringLiteral("ZRDAT/TEMP"));
    app::seedDemoRoot(dir.path(), nullptr);
    return dir.path();
}

core::AppOptions options(const QString& root) {
    core::AppOptions opt;
    opt.root = root;
    opt.virtualTime = true;
    opt.scriptedDialogs = true;
    return opt;
}

double peakRssMb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;  // kilobytes on Linux
}

void BM_StartUpToMainWindowShown(benchmark::State& state) {
    QTemporaryDir dir;
    const QString root = seededRoot(dir);
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        core::App a(options(root));
        app::wire(a);
        mlink::Use_Memory_Port(a);
        auto& f = a.forms.show<core::Form1>();
        QApplication::processEvents();
        const auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(&f);
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
}
BENCHMARK(BM_StartUpToMainWindowShown)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_OneHourOfPolling(benchmark::State& state) {
    QTemporaryDir dir;
    const QString root = seededRoot(dir);
    std::int64_t frames = 0;
    for (auto _ : state) {
        core::App a(options(root));
        app::wire(a);
        auto& port = mlink::Use_Memory_Port(a);
        sim::MasterSim master;
        sim::installAll(master);
        sim::attach(port, master);
        a.forms.show<core::Form1>();
        for (int s = 0; s < 3600; ++s) {
            a.timers.advance(1000);
            master.advance(1000);
        }
        frames += static_cast<std::int64_t>(port.written().size());
    }
    state.counters["frames_sent_per_hour"] = benchmark::Counter(static_cast<double>(frames) / state.iterations());
    state.counters["peak_rss_MB"] = peakRssMb();
}
BENCHMARK(BM_OneHourOfPolling)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

PRADNEX_BENCHMARK_MAIN()
