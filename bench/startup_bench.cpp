// Start-up: time from making the App to the main window loaded and shown
// (base files, names, frame, folders), and the process's peak memory after
// one simulated hour of polling against the simulator, and after a whole day
// without a period end.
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

// A console polling the simulator over a memory line, in virtual time.
struct PolledConsole {
    explicit PolledConsole(const QString& root) : a(options(root)) {
        app::wire(a);
        port = &mlink::Use_Memory_Port(a);
        sim::installAll(master);
        sim::attach(*port, master);
    }
    void run(int seconds) {
        for (int s = 0; s < seconds; ++s) {
            a.timers.advance(1000);
            master.advance(1000);
        }
    }
    sim::MasterSim master;  // outlives the console, whose port feeds it to the end
    core::App a;
    mlink::MemoryCommPort* port = nullptr;
};

void BM_OneHourOfPolling(benchmark::State& state) {
    QTemporaryDir dir;
    const QString root = seededRoot(dir);
    std::int64_t frames = 0;
    for (auto _ : state) {
        PolledConsole con(root);
        con.a.forms.show<core::Form1>();
        con.run(3600);
        frames += static_cast<std::int64_t>(con.port->written().size());
    }
    state.counters["frames_sent_per_hour"] = benchmark::Counter(static_cast<double>(frames) / state.iterations());
    state.counters["peak_rss_MB"] = peakRssMb();
}
BENCHMARK(BM_OneHourOfPolling)->Iterations(1)->Unit(benchmark::kMillisecond);

// A day of polling and "D" frames with no period end: nothing clears the
// graph, so whatever the surface keeps per line shows as growth from the
// first hour to the 24th.
void BM_DayOfPollingWithoutPeriodEnd(benchmark::State& state) {
    QTemporaryDir dir;
    const QString root = seededRoot(dir);
    for (auto _ : state) {
        PolledConsole con(root);
        const auto deliver = con.master.out;
        con.master.out = [deliver](const QByteArray& b) {
            if (!b.startsWith("\x02S")) deliver(b);
        };
        con.a.forms.show<core::Form1>();
        // The memory line and the simulator keep every frame for tests; they
        // are emptied each hour so that only the console's own memory counts.
        auto hour = [&con] {
            con.run(3600);
            con.port->clearWritten();
            con.master.clearRequests();
        };
        hour();
        const double firstHour = peakRssMb();
        for (int h = 1; h < 24; ++h) hour();
        const double day = peakRssMb();
        state.counters["peak_rss_1h_MB"] = firstHour;
        state.counters["peak_rss_24h_MB"] = day;
        state.counters["growth_MB"] = day - firstHour;
        state.counters["lines_listed"] = static_cast<double>(con.a.form1()->Pict_1.lines().size());
    }
}
BENCHMARK(BM_DayOfPollingWithoutPeriodEnd)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

PRADNEX_BENCHMARK_MAIN()
