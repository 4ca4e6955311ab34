// The view fills an operator waits for: the demand day chart of a 48-line
// day, the maximum demand view of a 31-day month and a 32-record history
// page, each with its window shown offscreen and its chart redrawn.
#include "bench_main.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QWidget>

#include "app/wiring.h"
#include "core/services.h"
#include "views/demand_day_chart.h"
#include "views/history_window.h"
#include "views/max_demand_view.h"

namespace {

// The folders are made before the App, and the clock is set last because it belongs to the App.
struct Console {
    Console() {
        QDir(dir.path()).mkpath(QStringLiteral("ZRDAT/TEMP"));
        QDir(dir.path()).mkpath(QStringLiteral("ZRDMLOG/RIREKI"));
        QDir(dir.path()).mkpath(QStringLiteral("ZRDMDAY/Y2026/M05"));
        core::AppOptions opt;
        opt.root = dir.path();
        opt.virtualTime = true;
        opt.scriptedDialogs = true;
        app = std::make_unique<core::App>(opt);
        app::wire(*app);
        // The fixed date lies in the month of the files written below (2026-05), so the figures
        // don't depend on the day of the run.
        app->settableClock()->set(QDateTime(QDate(2026, 5, 15), QTime(9, 0)));
    }
    // Declared before app, so it is destroyed after it: the data root still exists while the App
    // shuts down.
    QTemporaryDir dir;
    std::unique_ptr<core::App> app;
};

// Zero-pads to w characters, as n(5, 2) gives "05"; a longer number is kept whole.
QString n(int v, int w) { return QString::number(v).rightJustified(w, u'0'); }

// Each round ends with the window painted, so the chart's layout is counted.
void paint(ui::Window& w) {
    // Pending layout and paint events run first, then grab() renders the window again; setting
    // NOGRAB, even to nothing, leaves that rendering out.
    QApplication::processEvents();
    if (!qEnvironmentVariableIsSet("NOGRAB")) w.widget()->grab();
}

void BM_DayChartFill(benchmark::State& state) {
    Console c;
    QStringList lines;
    // Demand is 800 + (37 * s) % 900, so it wraps: slot 25 gives 925 % 900 = 25 and the line "25",
    // "000825", "000000", "4", tab-separated.
    for (int s = 0; s < 48; ++s)
        lines << n(s, 2) + u'\t' + n(800 + 37 * s % 900, 6) + QStringLiteral("\t000000\t") + QChar(u'0' + s % 7);
    const QString path = QStringLiteral("C:\\ZRDMDAY\\Y2026\\M05\\DMDAY15.TXT");
    c.app->files.writeLines(path, lines);
    auto& w = c.app->forms.show<views::Form51>();
    // The file and the window are made before the loop, so a round times only the refill and the
    // painting.
    for (auto _ : state) {
        w.Get_KOKI_DAY_DMND(path);
        paint(w);
    }
}
BENCHMARK(BM_DayChartFill)->Unit(benchmark::kMillisecond);

void BM_MaxDemandFill(benchmark::State& state) {
    Console c;
    QStringList lines;
    // Values rise by 17 a day, so day 31 holds the peak, 001527.
    for (int d = 1; d <= 31; ++d)
        lines << QStringLiteral("26/05/") + n(d, 2) + QStringLiteral("\t13:30\t") + n(1000 + 17 * d, 6);
    c.app->files.writeLines(QStringLiteral("C:\\ZRDMLOG\\MAXDMD2605.TXT"), lines);
    auto& w = c.app->forms.show<views::Form10>();
    for (auto _ : state) {
        w.fill();
        paint(w);
    }
}
BENCHMARK(BM_MaxDemandFill)->Unit(benchmark::kMillisecond);

void BM_HistoryPageFill(benchmark::State& state) {
    Console c;
    c.app->g.Rireki_Kind = QStringLiteral("4");
    c.app->g.Rireki_Name = QStringLiteral("設定変更履歴");
    QStringList lines;
    // The hour wraps at 24, so records 24 to 31 repeat hours 00 to 07.
    for (int r = 0; r < 32; ++r) lines << QStringLiteral("0260515") + n(r % 24, 2) + QStringLiteral("AB0C0K");
    const QString page = QStringLiteral("C:\\ZRDMLOG\\RIREKI\\HEN_Rireki_01.TXT");
    c.app->files.writeLines(page, lines);
    auto& w = c.app->forms.show<views::Form27>();
    // Show_Rireki gets only the App, so the page path goes through this global.
    c.app->g.Rireki_File = page;
    for (auto _ : state) {
        views::Show_Rireki(*c.app);
        paint(w);
    }
}
BENCHMARK(BM_HistoryPageFill)->Unit(benchmark::kMillisecond);

}  // namespace

// Stays outside the unnamed namespace, since main must be global.
PRADNEX_BENCHMARK_MAIN();
