// Bytes per second through the receiver and the reply dispatch, for a
// recorded stream of mixed frames, beside the fastest line rate the console
// offers (115200 baud, 8 data bits, 2 stop bits: 10,473 characters a second).
#include "bench_console.h"
#include "bench_main.h"

#include <QApplication>
#include <QTemporaryDir>

#include "app/wiring.h"
#include "core/services.h"
#include "link/services.h"

namespace {

constexpr double kLineRate = 115200.0 / 11.0;  // start bit, 8 data bits, 2 stop bits

const char* const kEntryNames[] = {"Rcv_E101_Data",     "Rcv_E201_Data",    "Rcv_E401_Data",       "Rcv_FNHN_Data",
                                   "Rcv_Rireki_Line",   "Rcv_Rireki_End",   "Rcv_Koki_30Min_End",  "Rcv_MP_Data",
                                   "Rcv_Dmnd_Data",     "Rcv_MaxDmnd_Data", "Rcv_Koki_Log_Result", "Rcv_Pwr_Log_Result",
                                   "Rcv_Dmnd_End",      "Rcv_BR_Data",      "Rcv_PT_Data",         "Rcv_Koki_Data",
                                   "Rcv_Pwr_Data",      "Show_Live_Demand", "Show_Alarm_Lamp",     "Rcv_S_Frame",
                                   "Rcv_Koki_Day_Head", "Rcv_Pwr_Day_Head"};

QByteArray frame(const QByteArray& body) { return '\x02' + body + '\x03'; }

// What a busy line carries: live frames, polling replies, a download in
// progress, lamp switches, and the odd noise byte between frames.
QByteArray recordedStream() {
    QByteArray s;
    s += frame("D001234001456261217090530A100zz0");
    s += frame("E101WS01" + QByteArray(70, '1'));
    s += "\xff";
    s += frame("E201WP01" + QByteArray(40, '2'));
    s += frame("E401WS01" + QByteArray(40, '3'));
    for (int i = 0; i < 8; ++i) s += frame("M0001000200030004");
    for (int i = 0; i < 8; ++i) s += frame("B00123");
    for (int i = 0; i < 4; ++i) s += frame("MD0001230004561");
    s += frame("E401LD01" + QByteArray(192, '0'));
    s += frame("RL0102030405061");
    s += frame("A1ON");
    s += "\x03noise";
    s += frame("AK");
    s += frame("HNOK");
    s += frame("S" + QByteArray(50, '0'));
    s += frame("MX0830001234");
    s += frame("T");
    return s;
}

struct Console {
    QTemporaryDir dir;
    std::unique_ptr<core::App> app;
    Console() : app(benchConsole(dir.path())) {
        // The receiver and the dispatch alone: the handlers of the other
        // subsystems have their own figures.
        for (const char* n : kEntryNames) app->entries.set(n, [] {});
    }
};

void BM_ReceiveAndDispatch(benchmark::State& state) {
    Console c;
    const QByteArray stream = recordedStream();
    for (auto _ : state) {
        for (char ch : stream) mlink::MSCport_OnComm(*c.app, static_cast<unsigned char>(ch));
        benchmark::ClobberMemory();
    }
    const double bytes = static_cast<double>(state.iterations()) * stream.size();
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    state.counters["chars_per_s"] = benchmark::Counter(bytes, benchmark::Counter::kIsRate);
    state.counters["line_rate_chars_per_s"] = kLineRate;
    state.counters["times_line_rate"] = benchmark::Counter(bytes / kLineRate, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReceiveAndDispatch)->Unit(benchmark::kMicrosecond);

}  // namespace

PRADNEX_BENCHMARK_MAIN()
