// 31-day months (demand, a meter's and an air-conditioner's slave log)
// through the receiver, the receivers, the work files and the archive
// copies (demand appends each record; a slave log writes a day's records
// at once as it files the day), as a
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

// 31-day slave-log months of one channel: a "Y" header and 48 records a day,
// then "OK"; each day filed into its day folder and month folder as its
// header closes it.
QByteArray logMonthStream(const QByteArray& (*record)(int d, int slot, QByteArray& out)) {
    QByteArray s, r;
    for (int d = 1; d <= 31; ++d) {
        s += frame("Y00D" + QByteArray::number(d).rightJustified(2, '0'));
        for (int slot = 0; slot < 48; ++slot) s += frame(record(d, slot, r));
    }
    s += frame("OK");
    return s;
}

// A meter's "B" record.
const QByteArray& powerRecord(int d, int slot, QByteArray& out) {
    out = "B" + QByteArray::number(1000 + d * 48 + slot).rightJustified(5, '0');
    return out;
}
// An air-conditioner's "M" record: average and controlled current, control and rest seconds.
const QByteArray& airconRecord(int, int slot, QByteArray& out) {
    out = "M" + QByteArray::number(100 + slot).rightJustified(4, '0') + "0048" + "0600" + "1200";
    return out;
}

// March 2024 of channel 01 of `family`, until `filed` exists.
void logMonth(benchmark::State& state, const QString& parent, core::LogFamily family, const QByteArray& stream,
              const QString& filed) {
    Console c(parent);
    if (!c.dir.isValid()) {
        state.SkipWithError("no data root");
        return;
    }
    auto& g = c.app->g;
    g.Now_YY = QStringLiteral("24");
    g.Now_MM = QStringLiteral("05");
    g.Now_DD = QStringLiteral("15");
    g.Now_HH = QStringLiteral("09");
    g.Now_MN = QStringLiteral("05");
    g.Form19.setCell(1, core::Aircon_Channel_Record::Correction, QStringLiteral("1000"));
    download::LogStart start;
    start.family = family;
    start.channel = 1;
    start.date = QDate(2024, 3, 1);
    start.month = true;
    for (auto _ : state) {
        if (!download::startLogByHand(*c.app, start)) state.SkipWithError("transfer did not start");
        for (char ch : stream) mlink::MSCport_OnComm(*c.app, static_cast<unsigned char>(ch));
        if (c.app->g.Dl_State != 0) state.SkipWithError("the month did not end");
    }
    if (!c.app->files.exists(filed)) state.SkipWithError("last file not filed");
    const double bytes = static_cast<double>(state.iterations()) * stream.size();
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    state.counters["times_line_rate"] = benchmark::Counter(bytes / kLineRate, benchmark::Counter::kIsRate);
}

QString diskRoot() { return qEnvironmentVariable("PRADNEX_BENCH_DISK", QDir::homePath()); }

void powerMonth(benchmark::State& state, const QString& parent) {
    logMonth(state, parent, core::LogFamily::Power, logMonthStream(powerRecord),
             QStringLiteral("C:\\GRP01\\ZR2\\Y2024\\M03\\CH01\\DAY31.TXT"));
}
void BM_PowerMonth_Tmpfs(benchmark::State& state) { powerMonth(state, QStringLiteral("/dev/shm")); }
void BM_PowerMonth_Disk(benchmark::State& state) { powerMonth(state, diskRoot()); }
BENCHMARK(BM_PowerMonth_Tmpfs)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PowerMonth_Disk)->Unit(benchmark::kMillisecond)->UseRealTime();

// The air-conditioner month also writes the month work file and its month log.
void airconMonth(benchmark::State& state, const QString& parent) {
    logMonth(state, parent, core::LogFamily::Aircon, logMonthStream(airconRecord),
             QStringLiteral("C:\\GRP01\\ZR1\\Y2024\\M03\\CH01\\MnLog.TXT"));
}
void BM_SlaveLogMonth_Tmpfs(benchmark::State& state) { airconMonth(state, QStringLiteral("/dev/shm")); }
void BM_SlaveLogMonth_Disk(benchmark::State& state) { airconMonth(state, diskRoot()); }
BENCHMARK(BM_SlaveLogMonth_Tmpfs)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SlaveLogMonth_Disk)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

PRADNEX_BENCHMARK_MAIN()
