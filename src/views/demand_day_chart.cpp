#include "views/demand_day_chart.h"

#include "core/services.h"
#include "views/half_day_table.h"
#include "views/slave_day_view.h"
#include "views/view_common.h"

namespace views {

using core::App;

namespace {

const QColor kBack = bgr(0xC0FFC0);
const QColor kHourRow = bgr(0x80FF80);

// Cell colour of an alarm digit; nothing for the grid's own colour.
std::optional<QColor> alarmColour(const QString& digit) {
    if (digit == QLatin1String("2")) return bgr(0x80C0FF);  // caution
    if (digit == QLatin1String("3")) return bgr(0x0080FF);  // warning
    if (digit == QLatin1String("4")) return bgr(0x0000FF);  // limit
    if (digit == QLatin1String("6")) return bgr(0x00FFFF);  // power on
    return std::nullopt;
}

// A number as the totals show it: no forced decimals.
QString plain(double v) { return QString::number(v, 'g', 12); }

void legend(ui::TextBox& box, unsigned colour) {
    box.setReadOnly(true);
    box.setBackColor(bgr(colour));
}

}  // namespace

Form51::Form51(App& a)
    : ui::Window(Number, QStringLiteral("ﾃﾞﾏﾝﾄﾞ解析")),
      app(a),
      MSFlexGrid1(*this, QStringLiteral("MSFlexGrid1"), 6, 13, 1, 1),
      MSChart1(*this, QStringLiteral("MSChart1")),
      Text7(*this, QStringLiteral("Text7"), QStringLiteral(" _kw")),
      Text5(*this, QStringLiteral("Text5"), QStringLiteral("受電電力 ： 00.0_KW")),
      Text6(*this, QStringLiteral("Text6"), QStringLiteral("最大ﾃﾞﾏﾝﾄﾞ ： 00.0_kw")),
      Text1(*this, QStringLiteral("Text1"), QStringLiteral("注意警報")),
      Text2(*this, QStringLiteral("Text2"), QStringLiteral("警戒警報")),
      Text3(*this, QStringLiteral("Text3"), QStringLiteral("限界警報")),
      Text4(*this, QStringLiteral("Text4"), QStringLiteral("電源投入")),
      DTPicker1(*this, QStringLiteral("DTPicker1")),
      Timer1(a.timers, QStringLiteral("Timer1")) {
    setSize(14700, 9400);
    MSFlexGrid1.place(120, 120, 14460, 2900);
    Text1.place(120, 3140, 1300, 330);
    Text2.place(1500, 3140, 1300, 330);
    Text3.place(2880, 3140, 1300, 330);
    Text4.place(4260, 3140, 1300, 330);
    DTPicker1.place(12740, 3140, 1840, 330);
    MSChart1.place(120, 3560, 13200, 5200);
    Text7.place(13440, 3600, 1140, 330);
    Text5.place(120, 8900, 4000, 330);
    Text6.place(4300, 8900, 4000, 330);
    legend(Text1, 0x80C0FF);
    legend(Text2, 0x0080FF);
    legend(Text3, 0x0000FF);
    legend(Text4, 0x00FFFF);
    for (ui::TextBox* t : {&Text5, &Text6, &Text7}) t->setReadOnly(true);
    MSFlexGrid1.setBackColor(kBack);
    MSFlexGrid1.setBackColorFixed(kHourRow);
    MSChart1.setSize(24, 2);
    MSChart1.setSeriesLabel(1, QStringLiteral("前半"));
    MSChart1.setSeriesLabel(2, QStringLiteral("後半"));
    DTPicker1.onChange = [this] { DTPicker1_Change(); };
    Timer1.onTick = [this] { Timer1_Timer(); };
}

void Form51::Form_Load() {
    setPosition(1800, 4500);
    Timer1.setEnabled(false);
    DTPicker1.setValue(app.clock.now().date());
    app.g.TR_Page = 1;

    // Wider than the original cells so that "1234.5_kw " is never cut.
    centreColumns(MSFlexGrid1, 1130, 1100);
    layHalfDayTable(MSFlexGrid1);
    clearHalfDayTable(MSFlexGrid1, kHourRow);
    drawChart({});

    const auto& g = app.g;
    Get_KOKI_DAY_DMND(dayFilePath(g.Now_YY, g.Now_MM, g.Now_DD));
    Timer1.restart(30000);
}

// 24 hours by two half hours, drawn in one go.
void Form51::drawChart(const std::vector<double>& halfHours) {
    QStringList labels;
    for (int h = 0; h < 24; ++h) labels << core::two(h) + u'h';
    MSChart1.setAll(24, 2, halfHours, labels);
}

void Form51::Get_KOKI_DAY_DMND(const QString& path) {
    // A day that is not there (or cannot be read) is told, and the table keeps
    // what it showed.
    const auto lines = path.isEmpty() ? std::nullopt : app.files.readLines(path);
    if (!lines) {
        noDataBox(app);
        return;
    }
    MSFlexGrid1.setRedraw(false);
    MSFlexGrid1.setHighLight(false);
    clearHalfDayTable(MSFlexGrid1, kHourRow);

    std::vector<double> chart(48, 0.0);
    int total = 0, maximum = 0, first = 0;
    const int count = std::min<int>(lines->size(), 48);
    for (int n = 0; n < count; ++n) {
        const QString& line = lines->at(n);
        const int slot = static_cast<int>(core::val(core::mid(line, 1, 2)));
        const int v = static_cast<int>(core::val(core::mid(line, 4, 6)));
        int d;
        if (slot % 2 == 0) {
            first = v;
            d = v;
        } else {
            total += v;
            d = std::max(2 * v - first, 0);
            first = 0;
        }
        chart[n] = d / 10.0;  // hour n / 2, half n % 2

        // Cells follow the line count, not the slot: a day missing its first
        // line shifts by one cell, as the master unit's file lies.
        const auto [row, col] = halfDayCell(n);
        MSFlexGrid1.setTextMatrix(row, col, core::format(d / 10.0, QStringLiteral("###0.0")) + QStringLiteral("_kw "));
        if (auto c = alarmColour(core::mid(line, 18, 1)))
            MSFlexGrid1.setCellBackColorAt(row, col, *c);
        else
            MSFlexGrid1.resetCellBackColorAt(row, col);
        maximum = std::max(maximum, d);
    }
    drawChart(chart);
    Text5.setText(QStringLiteral("受電電力 ： ") + plain(total / 10.0) + QStringLiteral("_kw"));
    Text6.setText(QStringLiteral("最大ﾃﾞﾏﾝﾄﾞ： ") + plain(maximum / 10.0) + QStringLiteral("_kw"));
    MSFlexGrid1.setRow(1);
    MSFlexGrid1.setCol(1);
    MSFlexGrid1.setRedraw(true);
}

void Form51::DTPicker1_Change() { Get_KOKI_DAY_DMND(dayFilePath(DTPicker1.Value())); }

void Form51::Timer1_Timer() {
    // Shortly after each period end the day file has grown by a record.
    const QString& mn = app.g.Now_MN;
    if (mn == QLatin1String("01") || mn == QLatin1String("31")) DTPicker1_Change();
}

void Form51::Form_Unload() { leaveView(app, Timer1); }

}  // namespace views
