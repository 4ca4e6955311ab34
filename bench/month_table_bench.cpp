// The month log table an operator waits for: the window created, laid out and
// filled from a full 31-day month log, then shown offscreen and painted. The
// grid is filled hidden, so the round paints it once; the paints of its cells
// are counted to show that.
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWidget>

#include "bench_console.h"
#include "bench_main.h"
#include "download/services.h"
#include "views/month_log_table.h"

namespace {

class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

void BM_MonthTableLoad(benchmark::State& state) {
    QTemporaryDir dir;
    auto app = benchConsole(dir.path());
    const QString path = QStringLiteral("C:\\GRP01\\ZR1\\Y2024\\M03\\CH05\\MnLog.TXT");
    QStringList lines{download::monthHeader(24, 3)};
    for (int d = 1; d <= 31; ++d)
        for (int s = 0; s < 48; ++s) {
            const QString f = QString::number((d * 48 + s) % 10000).rightJustified(4, u'0');
            lines << download::Koki_Log_Record(d, s, {f, f, QStringLiteral("0600"), QStringLiteral("1200")});
        }
    for (const char* p : {"GRP01", "GRP01/ZR1", "GRP01/ZR1/Y2024", "GRP01/ZR1/Y2024/M03", "GRP01/ZR1/Y2024/M03/CH05"})
        QDir(dir.path()).mkpath(QString::fromLatin1(p));
    app->files.writeLines(path, lines);
    app->g.Log_File = path;
    long paints = 0, rounds = 0;
    for (auto _ : state) {
        // The table of the round before goes outside the measure.
        state.PauseTiming();
        app->forms.unload<views::Form14>();
        QApplication::processEvents();
        state.ResumeTiming();
        auto& w = app->forms.showModal<views::Form14>({});
        PaintCounter counter;
        w.MSFlexGrid1.widget()->viewport()->installEventFilter(&counter);
        // The paints the showing asks for, as on the operator's screen.
        QApplication::processEvents();
        paints += counter.paints;
        ++rounds;
        if (w.MSFlexGrid1.TextMatrix(1488, 0) != QStringLiteral("31\t日: 23:30\t")) state.SkipWithError("not filled");
    }
    state.counters["grid_paints_per_load"] = static_cast<double>(paints) / std::max(1L, rounds);
}
BENCHMARK(BM_MonthTableLoad)->Unit(benchmark::kMillisecond);

}  // namespace

PRADNEX_BENCHMARK_MAIN();
