// A 31-day slave-log month through the receiver, the slave-log receivers,
// the work files (one open-append-close per record) and the archive copies,
// beside the line rate of 115200 baud 8N2 (10,473 characters a second).
// Two data roots: a tmpfs (/dev/shm) and the disk (the temp folder).
#include "bench_main.h"
#include "bench_console.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QDir>
#include <QTemporaryDir>

#include "app/wiring.h"
#include "core/services.h"
#include "download/services.h"
#include "link/services.h"

namespace {

constexpr double kLineRate = 115200.0 / 11.0;

QByteArray frame(const QByteArray& body) { return '\x02' + body + '\x03'; }

// March 2024 of one air-conditioner channel, as the master unit sends it.
QByteArray monthStream() {
    QByteArray s;
    for (int d = 1; d <= 31; ++d) {
        s += frame("Y00D" + QByteArray::number(d).rightJustified(2, '0'));
        for (int slot = 0; slot < 48; ++slot)
            s += frame("M" + QByteArray::number(100 + slot).rightJustified(4, '0') + "0048" + "0600" + "1200");
    }
    s += frame("OK");
    return s;
}

struct Console {
    QTemporaryDir dir;
    std::unique_ptr<core::App> app;
    explicit Console(const QString& base) : dir(base + QStringLiteral("/pradnex-bench-XXXXXX")) {
        QDir(dir.path()).mkpath(QStringLiteral("ZRDAT/TEMP"));
        app = benchConsole(dir.path());
        auto& g = app->g;
        g.Now_YY = QStringLiteral("24");
        g.Now_MM = QStringLiteral("05");
        g.Now_DD = QStringLiteral("15");
        g.Now_HH = QStringLiteral("10");
        g.Now_MN = QStringLiteral("05");
        g.Form19.setCell(1, core::Aircon_Channel_Record::Correction, QStringLiteral("1000"));
    }
};

void monthThrough(benchmark::State& state, const QString& base) {
    Console c(base);
    const QByteArray stream = monthStream();
    download::LogStart start;
    start.channel = 1;
    start.date = QDate(2024, 3, 1);
    start.month = true;
    for (auto _ : state) {
        if (!download::startLogByHand(*c.app, start)) state.SkipWithError("transfer did not start");
        for (char ch : stream) mlink::MSCport_OnComm(*c.app, static_cast<unsigned char>(ch));
    }
    if (!c.app->files.exists(QStringLiteral("C:\\GRP01\\ZR1\\Y2024\\M03\\CH01\\MnLog.TXT")))
        state.SkipWithError("month log missing");
    const double bytes = static_cast<double>(state.iterations()) * stream.size();
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    state.counters["times_line_rate"] = benchmark::Counter(bytes / kLineRate, benchmark::Counter::kIsRate);
}

void BM_SlaveLogMonth_Tmpfs(benchmark::State& state) { monthThrough(state, QStringLiteral("/dev/shm")); }
void BM_SlaveLogMonth_Disk(benchmark::State& state) { monthThrough(state, QDir::tempPath()); }

}  // namespace

BENCHMARK(BM_SlaveLogMonth_Tmpfs)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SlaveLogMonth_Disk)->Unit(benchmark::kMillisecond)->UseRealTime();

PRADNEX_BENCHMARK_MAIN();
