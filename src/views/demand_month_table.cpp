#include "views/demand_month_table.h"

#include "core/services.h"
#include "download/services.h"
#include "views/log_dialogs.h"
#include "views/view_common.h"

namespace views {

using core::App;

namespace {
constexpr int kWidth = 17400, kHeight = 8200;
constexpr int kHours = 24, kDays = 31;
constexpr unsigned kBand = 0xB4FFB4;

// C:\ZRDMLOG\DMDyymm.TXT of the month on display, empty when it makes no path.
QString monthFile(const App& app) {
    const auto& g = app.g;
    if (!core::isDigits(g.Dmd_YY, 2) || !core::isDigits(g.Dmd_MM, 2)) return {};
    return download::Dmnd_Month_Archive(g.Dmd_YY.toInt(), g.Dmd_MM.toInt());
}
}  // namespace

Form6::Form6(App& a)
    : ui::Window(Number, QStringLiteral("ﾀﾞｳﾝﾛｰﾄﾞﾃﾞｰﾀの表示")),
      app(a),
      MSFlexGrid1(*this, QStringLiteral("MSFlexGrid1"), kHours + 1, kDays + 1, 1, 1),
      Label1(*this, QStringLiteral("Label1"), QStringLiteral("年設定")),
      List1(*this, QStringLiteral("List1")),
      Label3(*this, QStringLiteral("Label3"), QStringLiteral("月設定")),
      List2(*this, QStringLiteral("List2")),
      Label2(*this, QStringLiteral("Label2")),
      Command1(*this, QStringLiteral("Command1"), QStringLiteral("保存")) {
    setSize(kWidth, kHeight);
    MSFlexGrid1.place(120, 120, 14600, kHeight - 240);
    Label1.place(14900, 120, 1100, 330);
    List1.place(14900, 480, 1100, 3600);
    Label3.place(16100, 120, 1100, 330);
    List2.place(16100, 480, 1100, 3600);
    Label2.place(14900, 4300, 2300, 400);
    Command1.place(14900, 4900, 2300, 600);
    for (int y = 2009; y <= 2040; ++y) List1.AddItem(QString::number(y));
    for (int m = 1; m <= 12; ++m) List2.AddItem(core::two(m));
    List1.onClick = [this] { List1_Click(); };
    List2.onClick = [this] { List2_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
}

void Form6::Form_Load() {
    auto& g = app.g;
    setPosition(2205, 1225);
    // The lists show the current month; a year they do not offer stays unselected.
    // Their fills would be replaced below at once, so the load skips them.
    loading_ = true;
    List1.setListIndex(static_cast<int>(core::val(g.Now_YY)) - 9);
    List2.setListIndex(static_cast<int>(core::val(g.Now_MM)) - 1);
    loading_ = false;
    layout();
    // The table shows the download month.
    g.Dmd_YY = core::formatText(g.Dl_YY, QStringLiteral("00"));
    g.Dmd_MM = core::formatText(g.Dl_MM, QStringLiteral("00"));
    fill();
}

void Form6::layout() {
    auto& grid = MSFlexGrid1;
    grid.setHighLight(false);
    grid.setColWidth(0, 800);
    grid.setFixedAlignment(0, ui::Align::Center);
    grid.setColAlignment(0, ui::Align::Center);
    for (int c = 1; c <= kDays; ++c) {
        grid.setColWidth(c, 830);
        grid.setFixedAlignment(c, ui::Align::Center);
        grid.setTextMatrix(0, c, QString::number(c));
    }
    grid.setTextMatrix(0, 0, QStringLiteral("時刻"));
    for (int h = 0; h < kHours; ++h) grid.setTextMatrix(h + 1, 0, core::two(h) + QStringLiteral(":00"));
    for (int h : {0, 6, 12, 18})
        for (int c = 0; c <= kDays; ++c) grid.setCellBackColorAt(h + 1, c, bgr(kBand));
}

void Form6::fill() {
    auto& g = app.g;
    auto& grid = MSFlexGrid1;
    Label2.setCaption(QStringLiteral("20") + g.Dmd_YY + QStringLiteral("年 ") + g.Dmd_MM + QStringLiteral("月"));
    for (int r = 1; r <= kHours; ++r)
        for (int c = 1; c <= kDays; ++c) grid.setTextMatrix(r, c, QString());
    // A month without a file leaves the cells empty and the day headers as they were.
    const QString path = monthFile(app);
    const auto lines = path.isEmpty() ? std::nullopt : app.files.readLines(path);
    if (!lines) return;
    int k = 1;
    for (const QString& line : *lines) {
        const QString time = core::mid(line, 10, 5);
        if (core::mid(time, 4, 2) == QLatin1String("30")) {
            const double v = core::val(core::mid(line, 16, 6));
            // 65535 is the master's "no value".
            const double t = v / 10.0 == 6553.5 ? 0.0 : v / 10.0;
            const int h = static_cast<int>(core::val(core::mid(time, 1, 2)));
            // A column or hour the table does not have ends the fill, as a
            // file of more days than a month cannot be shown.
            if (k > kDays || h < 0 || h >= kHours) break;
            grid.setTextMatrix(0, k, core::mid(line, 7, 2));
            grid.setTextMatrix(h + 1, k, core::format(t, QStringLiteral("###0.0")));
        }
        // One column per "23:30" record, whatever the day digits say.
        if (time == QLatin1String("23:30")) ++k;
    }
    grid.setRow(1);
    grid.setCol(1);
}

void Form6::List1_Click() {
    const int i = List1.ListIndex();
    if (i < 0) return;
    // A year always starts at January; the month list keeps its pick.
    app.g.Dmd_YY = List1.List(i).right(2);
    app.g.Dmd_MM = QStringLiteral("01");
    if (!loading_) fill();
}

void Form6::List2_Click() {
    const int i = List2.ListIndex();
    if (i < 0) return;
    app.g.Dmd_MM = List2.List(i);
    if (!loading_) fill();
}

void Form6::Command1_Click() {
    app.g.Log_File = QStringLiteral("C:\\ZRDMLOG\\DMD") + app.g.Dmd_YY + app.g.Dmd_MM + QStringLiteral(".TXT");
    Save_Log_File(app);
}

void Form6::Form_Unload() { restMainPanel(app); }

void Show_DMD_Month(App& app) {
    app.forms.ifLoaded<Form6>([](Form6& w) { w.fill(); });
}

}  // namespace views
