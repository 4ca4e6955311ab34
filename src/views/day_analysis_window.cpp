/*
 * Shows one channel's day as a table of half hours and a line chart, for two forms that differ
 * only in their DayAnalysisFamily record. Opening the form, the button, the combo boxes, the date
 * picker and the timer each build a file path and hand it to Get_KOKI_DAY_DAT(), which reads the
 * file and passes its lines to fill(). There each record becomes a consumption and a control
 * value; the chart gets both, the table only the quantity chosen. That choice is stored nowhere
 * but in the caption of Command1, and channel_ holds the channel that pickedPath() puts into the
 * path.
 */
#include "views/day_analysis_window.h"

#include "core/services.h"
#include "views/half_day_table.h"
#include "views/slave_day_view.h"
#include "views/view_common.h"

namespace views {

using core::App;

namespace {

const QColor kBack = bgr(0xC0FFC0);
const QColor kHourRow = bgr(0x80FF80);

// The quantity button's captions in the order a click steps through them.
struct Quantity {
    const char* caption;
    QColor colour;
};
// The position in this array is the number fill() tests as `shown`, so a change of order here
// needs the same change there.
const Quantity kQuantities[] = {
    {"消費 電力", bgr(0x80FF80)},
    {"制御_％", bgr(0x80FFFF)},
    {"制御 電力", bgr(0xC0C0FF)},
};

int quantityOf(const QString& caption) {
    for (int i = 0; i < 3; ++i)
        if (caption == QString::fromUtf8(kQuantities[i].caption)) return i;
    // An unknown caption counts as the first quantity.
    return 0;
}

// Hour numbers on the first half hour of each hour, nothing on the second.
QStringList hourLabels() {
    QStringList labels;
    for (int r = 0; r < 48; ++r) labels << (r % 2 == 0 ? QString::number(r / 2) : QString());
    return labels;
}

// The two records are initialised by position, so a field added to or moved within
// DayAnalysisFamily must be followed in both. They differ in the ratio text and in all three
// switches as well as in number, caption, kind and name functions.
const DayAnalysisFamily kAircon{46,
                                QStringLiteral("空調機制御子機 ＣＨ別 ﾃﾞｰﾀ"),
                                QStringLiteral("ZR1"),
                                core::Load_CH_Names,
                                core::Show_CH_Names,
                                ratioOneDecimal,
                                true,
                                false,
                                false};
const DayAnalysisFamily kLoad{53,
                              QStringLiteral("負荷子機 ＣＨ別 ﾃﾞｰﾀ"),
                              QStringLiteral("ZR4"),
                              core::Load_LH_Names,
                              core::Show_LH_Names,
                              ratioWholePercent,
                              false,
                              true,
                              true};

}  // namespace

// Weights a and c by their shares of 1800: a counts for 1800 - s and c for s. With a = 100, c = 40
// and s = 900, x is 126000 and current 70; consumption is 70 * 34.6 = 2422 and control (100 - 70)
// * 34.6 = 1038.
HalfHourPower halfHourPower(double a, double c, double s) {
    HalfHourPower h;
    const double x = a * (1800 - s) + c * s;
    // The division is between integers and drops the remainder.
    h.current = static_cast<int>(core::cint(x) / 1800);
    h.consumption = static_cast<int>(core::cint(h.current * 346 / 10.0));
    // When c is larger than a, the average lies above a; the difference is then held at 0, so
    // control is never negative.
    const long long d = std::max(core::cint(a - h.current), 0LL);
    h.control = static_cast<int>(core::cint(d * 346 / 10.0));
    return h;
}

// Takes watts and shows kilowatts with one decimal: 2422 gives "2.4_kw ".
QString kwText(int watts) { return core::format(watts / 1000.0, QStringLiteral("###0.0")) + QStringLiteral("_kw "); }

// The share of q in the sum of both: p = 2422 and q = 1038 give 103800 / 3460, shown as "30.0_%".
// The test on the sum keeps a zero out of the division.
QString ratioOneDecimal(int p, int q) {
    if (q == 0 || p + q == 0) return QStringLiteral("0.0_%");
    return core::format(q * 100.0 / (p + q), QStringLiteral("#0.0")) + QStringLiteral("_%");
}

QString ratioWholePercent(int p, int q) {
    long long whole = 0;
    // Counted in tenths of a percent and then cut to whole percents, not rounded: p = 1 and q = 2
    // give 66 and the text "66.0_%".
    if (q != 0 && p + q != 0) whole = core::cint(q * 1000.0 / (p + q)) / 10;
    return core::format(static_cast<double>(whole), QStringLiteral("00.0")) + QStringLiteral("_%");
}

DayAnalysisWindow::DayAnalysisWindow(App& a, const DayAnalysisFamily& family)
    : ui::Window(family.number, family.caption),
      app(a),
      Command1(*this, QStringLiteral("Command1"), QString::fromUtf8(kQuantities[0].caption)),
      Text1(*this, QStringLiteral("Text1")),
      Combo1(*this, QStringLiteral("Combo1")),
      Combo2(*this, QStringLiteral("Combo2")),
      DTPicker1(*this, QStringLiteral("DTPicker1")),
      MSFlexGrid1(*this, QStringLiteral("MSFlexGrid1"), 6, 13, 1, 1),
      MSChart1(*this, QStringLiteral("MSChart1"), ui::Chart::Type::Line),
      Timer1(a.timers, QStringLiteral("Timer1")),
      fam_(family) {
    setSize(12780, 9000);
    Combo1.place(120, 120, 2300, 330);
    Combo2.place(2540, 120, 3300, 330);
    DTPicker1.place(5960, 120, 1840, 330);
    Text1.place(7920, 120, 2400, 330);
    Command1.place(10560, 80, 2100, 420);
    MSFlexGrid1.place(120, 620, 12540, 2780);
    MSChart1.place(120, 3520, 12540, 5200);
    Text1.setReadOnly(true);
    Command1.setBackColor(kQuantities[0].colour);
    MSFlexGrid1.setBackColor(kBack);
    MSFlexGrid1.setBackColorFixed(kHourRow);
    MSChart1.setSeriesLabel(1, QStringLiteral("消費電力"));
    MSChart1.setSeriesLabel(2, QStringLiteral("制御電力"));
    Command1.onClick = [this] { Command1_Click(); };
    // For a family without this switch, choosing a group loads nothing.
    if (fam_.groupChoiceLoads) Combo1.onClick = [this] { Combo1_Click(); };
    Combo2.onClick = [this] { Combo2_Click(); };
    DTPicker1.onChange = [this] { DTPicker1_Change(); };
    Timer1.onTick = [this] { Timer1_Timer(); };
}

Form46::Form46(App& a) : DayAnalysisWindow(a, kAircon) {}
Form53::Form53(App& a) : DayAnalysisWindow(a, kLoad) {}

void DayAnalysisWindow::Form_Load() {
    startDayView(app, *this, Timer1, DTPicker1, Text1);
    Timer1.setInterval(30000);
    // Must be set before the first load below, whose path contains the channel.
    channel_ = QStringLiteral("01");

    MSFlexGrid1.setVisible(false);
    centreColumns(MSFlexGrid1, 1130, 910);
    layHalfDayTable(MSFlexGrid1);
    clearHalfDayTable(MSFlexGrid1, kHourRow);
    MSFlexGrid1.setVisible(true);
    MSChart1.setAll(48, 2, {}, QStringList());

    fillDayViewLists(app, fam_.number, fam_.loadNames, fam_.showNames, Combo1);

    // The master unit's day, which the picker need not show.
    Get_KOKI_DAY_DAT(monthFolderDayPath(QStringLiteral("01"), fam_.kind, masterDay(app), channel_));
    // Brings the first tick after 3 seconds; Timer1_Timer() then goes over to 30 seconds.
    if (fam_.refreshes) Timer1.restart(3000);
}

void DayAnalysisWindow::Form_Unload() { leaveView(app, Timer1); }

// Date and channel come from the current state of the window, the group from the caller. A handler
// that changes channel_ has to do so before calling this.
QString DayAnalysisWindow::pickedPath(const QString& grp) const {
    return monthFolderDayPath(grp, fam_.kind, dayParts(DTPicker1.Value()), channel_);
}

// An empty path is treated as a missing file. The grid is hidden while its cells change and shown
// again before a missing file is reported.
void DayAnalysisWindow::Get_KOKI_DAY_DAT(const QString& path) {
    // A file that cannot be read is told like a missing one.
    const auto lines = path.isEmpty() ? std::nullopt : app.files.readLines(path);
    // Such a family keeps the day on display: the return comes before the date, table or chart is
    // touched.
    if (!lines && fam_.keepDayWhenMissing) {
        noDataBox(app);
        return;
    }
    MSFlexGrid1.setVisible(false);
    // The date is cut out of the path by position: year at 15, month at 21, day at 32. A change to
    // the path layout of monthFolderDayPath() must be followed here.
    Text1.setText(core::mid(path, 15, 4) + QStringLiteral("年") + core::mid(path, 21, 2) + QStringLiteral("月") +
                  core::mid(path, 32, 2) + QStringLiteral("日"));
    // Needed before fill(), which writes only the half hours the file has; a shorter day would
    // otherwise keep cells of the one before.
    clearHalfDayTable(MSFlexGrid1, kHourRow);
    if (lines) {
        fill(*lines);
    } else {
        MSChart1.setAll(48, 2, {}, hourLabels());
    }
    MSFlexGrid1.setRow(1);
    MSFlexGrid1.setCol(1);
    MSFlexGrid1.setVisible(true);
    if (!lines) noDataBox(app);
}

void DayAnalysisWindow::fill(const QStringList& lines) {
    const int shown = quantityOf(Command1.Caption());
    // Two values for each of 48 half hours, side by side: record 5 fills slots 10 and 11. Half
    // hours without a record stay at 0.
    std::vector<double> chart(96, 0.0);
    // The header first; a day has 48 half hours and any further line is
    // left out.
    const int count = std::min<int>(lines.size() - 1, 48);
    // An empty file makes count -1 and a header alone makes it 0; in both cases the loop is
    // skipped and the chart is drawn with zeros.
    for (int n = 0; n < count; ++n) {
        const QString& line = lines.at(n + 1);
        const HalfHourPower h = halfHourPower(core::val(core::mid(line, 10, 4)), core::val(core::mid(line, 15, 4)),
                                              core::val(core::mid(line, 20, 4)));
        chart[2 * n] = h.consumption;
        chart[2 * n + 1] = h.control;
        QString text;
        if (shown == 0) text = kwText(h.consumption);
        if (shown == 1) text = fam_.ratioText(h.consumption, h.control);
        if (shown == 2) text = kwText(h.control);
        // Only the place in the table depends on halfDayCell(); the chart uses n itself.
        const HalfDayCell cell = halfDayCell(n);
        MSFlexGrid1.setTextMatrix(cell.row, cell.col, text);
    }
    MSChart1.setAll(48, 2, chart, hourLabels());
}

void DayAnalysisWindow::Command1_Click() {
    // The remainder leads from the third quantity back to the first.
    const Quantity& next = kQuantities[(quantityOf(Command1.Caption()) + 1) % 3];
    // Set before the load, because fill() reads the caption to know what to show. The file is read
    // again, as no values are kept from the last load.
    Command1.setCaption(QString::fromUtf8(next.caption));
    Command1.setBackColor(next.colour);
    Get_KOKI_DAY_DAT(pickedPath(QStringLiteral("01")));
}

void DayAnalysisWindow::Combo1_Click() {
    // Without a selection there is no group number; the first entry is selected if the list has
    // one, and this call loads nothing itself.
    if (Combo1.ListIndex() < 0) {
        if (Combo1.ListCount() > 0) Combo1.setListIndex(0);
        return;
    }
    // The chosen group is read this once; every other load reads group 01.
    Get_KOKI_DAY_DAT(pickedPath(core::two(Combo1.ListIndex() + 1)));
}

void DayAnalysisWindow::Combo2_Click() {
    // Comes first because the path below is built from channel_; when it answers false, nothing is
    // loaded and the display stays.
    if (!takeChannel(Combo2, channel_)) return;
    app.g.Form_No = fam_.number;
    Get_KOKI_DAY_DAT(pickedPath(QStringLiteral("01")));
}

void DayAnalysisWindow::DTPicker1_Change() {
    if (!takeChannel(Combo2, channel_)) return;
    Get_KOKI_DAY_DAT(pickedPath(QStringLiteral("01")));
}

void DayAnalysisWindow::Timer1_Timer() {
    // A few minutes after each period end the master's day has grown.
    const QString& mn = app.g.Now_MN;
    // Ticks come about 30 seconds apart, so one matching minute can be met twice and the file read
    // twice; the second read just fills the table anew.
    if (mn == QLatin1String("02") || mn == QLatin1String("15") || mn == QLatin1String("32") ||
        mn == QLatin1String("47"))
        Get_KOKI_DAY_DAT(pickedPath(QStringLiteral("01")));
    // Restarted on every tick, whether or not a file was read, so the next 30 seconds count from
    // the end of this work.
    Timer1.restart(30000);
}

}  // namespace views
