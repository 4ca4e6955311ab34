#include "views/temperature_day_chart.h"

#include "core/services.h"
#include "views/slave_day_view.h"
#include "views/view_common.h"

namespace views {

using core::App;

namespace {

// A sample is tenths of a degree plus 1000; beyond +-80.0 degrees it is no
// reading and counts as 0.
double temperature(double raw) {
    const double t = raw - 1000;
    return t < -800 || t > 800 ? 0.0 : t;
}

QString degrees(double tenths) { return core::format(tenths / 10, QStringLiteral("00.0")); }

QStringList hourLabels() {
    QStringList labels;
    for (int h = 0; h < 24; ++h) labels << QString::number(h) + u'h';
    return labels;
}

}  // namespace

Form52::Form52(App& a)
    : ui::Window(Number, QStringLiteral("温度計測状態")),
      app(a),
      MSFlexGrid1(*this, QStringLiteral("MSFlexGrid1"), 9, 25, 1, 1),
      MSChart1(*this, QStringLiteral("MSChart1"), ui::Chart::Type::Line),
      Combo2(*this, QStringLiteral("Combo2")),
      Combo1(*this, QStringLiteral("Combo1")),
      DTPicker1(*this, QStringLiteral("DTPicker1")),
      Text1(*this, QStringLiteral("Text1")),
      Text2(*this, QStringLiteral("Text2"), QStringLiteral("最高温度 = 00.0")),
      Text3(*this, QStringLiteral("Text3"), QStringLiteral("最低温度 = 00.0")),
      Text7(*this, QStringLiteral("Text7"), QStringLiteral(" _℃")),
      Timer1(a.timers, QStringLiteral("Timer1")) {
    setSize(16700, 10400);
    Combo1.place(120, 120, 2300, 330);
    Combo2.place(2540, 120, 3300, 330);
    DTPicker1.place(5960, 120, 1840, 330);
    Text1.place(7920, 120, 2400, 330);
    MSFlexGrid1.place(120, 600, 16460, 4120);
    Text2.place(120, 4840, 2600, 330);
    Text3.place(2840, 4840, 2600, 330);
    Text7.place(15440, 4840, 1140, 330);
    MSChart1.place(120, 5300, 16460, 4900);
    for (ui::TextBox* t : {&Text1, &Text2, &Text3, &Text7}) t->setReadOnly(true);
    MSChart1.setSize(24, 8);
    Combo2.onClick = [this] { Combo2_Click(); };
    DTPicker1.onChange = [this] { Combo2_Click(); };
}

void Form52::Form_Load() {
    startDayView(app, *this, Timer1, DTPicker1, Text1);
    channel_ = QStringLiteral("01");

    MSFlexGrid1.setVisible(false);
    // Wider than the original cells so that "-05.0" and "23_h" are never cut.
    centreColumns(MSFlexGrid1, 790, 640);
    MSFlexGrid1.setTextMatrix(0, 0, QStringLiteral("時間"));
    const char* minutes[] = {"00_分", "07_分", "14_分", "22_分", "30_分", "37_分", "44_分", "52_分"};
    for (int r = 1; r <= 8; ++r) MSFlexGrid1.setTextMatrix(r, 0, QString::fromUtf8(minutes[r - 1]));
    for (int h = 0; h < 24; ++h) MSFlexGrid1.setTextMatrix(0, h + 1, QStringLiteral("%1_h").arg(h));
    MSFlexGrid1.setVisible(true);
    MSChart1.setAll(24, 8, {}, QStringList());

    // The group list is shown only: the window reads group 01.
    fillDayViewLists(app, Number, core::Load_CH_Names, core::Show_CH_Names, Combo1);

    Get_KOKI_DAY_TEMP(temperatureDayPath(masterDay(app), channel_));
    Timer1.setEnabled(false);
}

void Form52::Form_Unload() { leaveView(app, Timer1); }

// The channel list and the date picker alike.
void Form52::Combo2_Click() {
    if (!takeChannel(Combo2, channel_)) return;
    app.g.Form_No = Number;
    Get_KOKI_DAY_TEMP(temperatureDayPath(dayParts(DTPicker1.Value()), channel_));
}

void Form52::Get_KOKI_DAY_TEMP(const QString& path) {
    const QDate d = DTPicker1.Value();
    Text1.setText(QStringLiteral("%1年%2月%3日")
                      .arg(d.year(), 4, 10, QLatin1Char('0'))
                      .arg(core::two(d.month()), core::two(d.day())));
    MSFlexGrid1.setVisible(false);
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 24; ++c) MSFlexGrid1.setTextMatrix(r, c, QString());

    // A file that cannot be read is told like a missing one; the extremes
    // keep the last day's.
    const auto lines = path.isEmpty() ? std::nullopt : app.files.readLines(path);
    std::vector<double> chart(24 * 8, 0.0);
    if (lines) {
        double highest = 0, lowest = 20000;
        // The header first; two records an hour, and none beyond the day's 48.
        const int count = std::min<int>(lines->size() - 1, 48);
        for (int n = 0; n < count; ++n) {
            const QString& line = lines->at(n + 1);
            const int hour = n / 2, half = n % 2;
            for (int k = 1; k <= 4; ++k) {
                const double raw = core::val(core::mid(line, 5 + 5 * k, 4));
                const double t = temperature(raw);
                MSFlexGrid1.setTextMatrix(4 * half + k, hour + 1, degrees(t));
                chart[hour * 8 + 4 * half + k - 1] = t / 10;
                // The extremes are taken raw and judged once at the end.
                highest = std::max(highest, raw);
                lowest = std::min(lowest, raw);
            }
        }
        Text2.setText(QStringLiteral("最高温度 = ") + degrees(temperature(highest)));
        Text3.setText(QStringLiteral("最低温度 = ") + degrees(temperature(lowest)));
    }
    MSChart1.setAll(24, 8, chart, hourLabels());
    MSFlexGrid1.setRow(1);
    MSFlexGrid1.setCol(1);
    MSFlexGrid1.setVisible(true);
    if (!lines) noDataBox(app);
}

}  // namespace views
