// The slave day views an operator steps through a month with: the air-
// conditioner and load day analysis and the temperature chart, each filled
// from every day file of a 31-day month with its window shown offscreen and
// painted. Reports the worst and the median single fill.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>

#include "bench_console.h"
#include "bench_main.h"
#include "views/day_analysis_window.h"
#include "views/temperature_day_chart.h"

namespace {

QString n4(int v) { return QString::number(v).rightJustified(4, u'0'); }
QString two(int v) { return QString::number(v).rightJustified(2, u'0'); }

// A full day: header, then 48 records whose fields move with the day and slot.
QStringList dayLog(int dd, bool temperature) {
    QStringList lines{QStringLiteral("26/12/") + two(dd)};
    for (int s = 0; s < 48; ++s) {
        const QString time = two(s / 2) + (s % 2 ? QStringLiteral(":30") : QStringLiteral(":00"));
        const int a = temperature ? 1000 + (dd * 37 + s * 11) % 500 : 40 + (dd * 13 + s * 7) % 300;
        const int c = temperature ? 1000 - (s * 5) % 300 : a / 3;
        const int sec = temperature ? 1100 : (s * 97 + dd) % 1801;
        lines << two(dd) + u'\t' + time + u'\t' + n4(a) + u'\t' + n4(c) + u'\t' + n4(sec) + u'\t' +
                     n4(1800 - sec % 1801);
    }
    return lines;
}

struct Month {
    explicit Month(const QString& folder, const std::function<QString(int)>& path, bool temperature) {
        QDir(dir.path()).mkpath(folder);
        app = benchConsole(dir.path());
        for (int d = 1; d <= 31; ++d) {
            paths << path(d);
            app->files.writeLines(paths.last(), dayLog(d, temperature));
        }
    }
    QTemporaryDir dir;
    std::unique_ptr<core::App> app;
    QStringList paths;
};

// Each fill ends with the window painted, so the chart's layout is counted.
template <class Fill>
void measureMonth(benchmark::State& state, ui::Window& w, const QStringList& paths, Fill fill) {
    // The window as the operator first sees it: shown and painted once.
    QApplication::processEvents();
    w.widget()->grab();
    std::vector<double> ms;
    for (auto _ : state) {
        for (const QString& p : paths) {
            QElapsedTimer t;
            t.start();
            fill(p);
            QApplication::processEvents();
            if (!qEnvironmentVariableIsSet("NOGRAB")) w.widget()->grab();
            ms.push_back(t.nsecsElapsed() / 1e6);
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["worst_fill_ms"] = ms.back();
    state.counters["median_fill_ms"] = ms[ms.size() / 2];
    state.counters["fills"] = static_cast<double>(ms.size());
}

template <class Form>
void dayAnalysis(benchmark::State& state, const char* kind) {
    const QString k = QString::fromLatin1(kind);
    Month m(
        QStringLiteral("GRP01/%1/Y2026/M12/CH01").arg(k),
        [&](int d) { return QStringLiteral("C:\\GRP01\\%1\\Y2026\\M12\\CH01\\DAY%2.TXT").arg(k, two(d)); }, false);
    auto& w = m.app->forms.show<Form>();
    measureMonth(state, w, m.paths, [&](const QString& p) { w.Get_KOKI_DAY_DAT(p); });
}

void BM_AirconDayAnalysisMonth(benchmark::State& state) { dayAnalysis<views::Form46>(state, "ZR1"); }
BENCHMARK(BM_AirconDayAnalysisMonth)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadDayAnalysisMonth(benchmark::State& state) { dayAnalysis<views::Form53>(state, "ZR4"); }
BENCHMARK(BM_LoadDayAnalysisMonth)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TemperatureDayMonth(benchmark::State& state) {
    Month m(
        QStringLiteral("GRP01/ZR3/Y2026/DAY/CH01"),
        [](int d) { return QStringLiteral("C:\\GRP01\\ZR3\\Y2026\\DAY\\CH01\\m12d%1.TXT").arg(two(d)); }, true);
    auto& w = m.app->forms.show<views::Form52>();
    measureMonth(state, w, m.paths, [&](const QString& p) { w.Get_KOKI_DAY_TEMP(p); });
}
BENCHMARK(BM_TemperatureDayMonth)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

PRADNEX_BENCHMARK_MAIN();
