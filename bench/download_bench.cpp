// A 31-day demand month through the receiver, the demand receivers, the work
// files and the archive copies (one open-append-close per record), as a
// multiple of the fastest line rate (115200 baud 8N2: 10,473 characters a
// second). Run on a tmpfs data root and on the disk.
#include <QDir>
#include <QTemporaryDir>

#include "bench_console.h"
#include "bench_main.h"
#include "core/services.h"
#include "download/services.h"
#include "link/services.h"

namespace {

constexpr double kLineRate = 115200.0 / 11.0;

QByteArray frame(const QByteArray& body) { return '\x02' + body + '\x03'; }

// What the master unit sends for January 2024: 48 records and a "DK" a day.
QByteArray monthStream() {
    QByteArray s;
    for (int d = 1; d <= 31; ++d) {
        for (int slot = 0; slot < 48; ++slot) {
            const QByteArray v = QByteArray::number(1000 + d * 48 + slot).rightJustified(6, '0');
            s +=
                frame("MD0" + v + QByteArray::number(500 + slot).rightJustified(6, '0') + QByteArray::number(slot % 5));
        }
        s += frame("DK");
    }
    return s;
}

struct Console {
    QTemporaryDir dir;
    std::unique_ptr<core::App> app;
    explicit Console(const QString& parent) : dir(parent + QStringLiteral("/pradnex-bench-XXXXXX")) {
        QDir(dir.path()).mkpath(QStringLiteral("ZRDAT/TEMP"));
        QDir(dir.path()).mkpath(QStringLiteral("ZRDMLOG"));
        QDir(dir.path()).mkpath(QStringLiteral("ZRDMDAY"));
        app = benchConsole(dir.path());
        app->settableClock()->set(QDateTime(QDate(2024, 5, 15), QTime(9, 5)));
    }
    void startMonth() {
        download::TransferStart s;
        s.xfer.kind = core::TransferKind::DemandMonth;
        s.xfer.yy = 24;
        s.xfer.mm = 1;
        s.xfer.days = 31;
        download::Set_Stop_Point(*app, s.xfer);
        s.frame = download::Dmnd_Month_Req(QStringLiteral("1"), 24, 1);
        download::Begin_Transfer(*app, s);
    }
};

void demandMonth(benchmark::State& state, const QString& parent) {
    Console c(parent);
    if (!c.dir.isValid()) {
        state.SkipWithError("no data root");
        return;
    }
    const QByteArray stream = monthStream();
    for (auto _ : state) {
        c.startMonth();
        for (char ch : stream) mlink::MSCport_OnComm(*c.app, static_cast<unsigned char>(ch));
        if (c.app->g.Dl_State != 0) state.SkipWithError("the month did not end");
    }
    const double bytes = static_cast<double>(state.iterations()) * stream.size();
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    state.counters["times_line_rate"] = benchmark::Counter(bytes / kLineRate, benchmark::Counter::kIsRate);
}

void BM_DemandMonth_Tmpfs(benchmark::State& state) { demandMonth(state, QStringLiteral("/dev/shm")); }
void BM_DemandMonth_Disk(benchmark::State& state) {
    demandMonth(state, qEnvironmentVariable("PRADNEX_BENCH_DISK", QDir::homePath()));
}
// Wall time: the files are the cost, and the disk's waits are part of it.
BENCHMARK(BM_DemandMonth_Tmpfs)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DemandMonth_Disk)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

PRADNEX_BENCHMARK_MAIN()
