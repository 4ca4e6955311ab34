#include "views/power_day_view.h"

#include "core/picked_files.h"
#include "core/services.h"
#include "views/half_day_table.h"
#include "views/view_common.h"

namespace views {

using core::App;
using core::two;

namespace {

const QColor kBack = bgr(0xC0FFC0);
const QColor kHourRow = bgr(0x80FF80);
constexpr int kHalfHours = 48;

QStringList hourLabels() {
    QStringList labels;
    for (int h = 0; h < 24; ++h) labels << QString::number(h) + u'h';
    return labels;
}

// The month-folder copy of a slave's day; empty when a piece is not digits.
QString monthFolderDay(const QString& yyyy, const QString& mm, const QString& slave, const QString& dd) {
    if (!core::isDigits(yyyy, 4) || !core::isDigits(mm, 2) || !core::isDigits(slave, 2) || !core::isDigits(dd, 2))
        return {};
    return QStringLiteral("C:\\GRP01\\ZR2\\Y%1\\M%2\\CH%3\\DAY%4.TXT").arg(yyyy, mm, slave, dd);
}

}  // namespace

Form45::Form45(App& a)
    : ui::Window(Number, QStringLiteral("電力計測ﾃﾞｰﾀ表示")),
      app(a),
      MSFlexGrid1(*this, QStringLiteral("MSFlexGrid1"), 6, 13, 1, 1),
      MSChart1(*this, QStringLiteral("MSChart1")),
      Combo2(*this, QStringLiteral("Combo2")),
      Combo1(*this, QStringLiteral("Combo1")),
      DTPicker1(*this, QStringLiteral("DTPicker1")),
      Text1(*this, QStringLiteral("Text1"), QStringLiteral("11/10/01")),
      Text2(*this, QStringLiteral("Text2"), QStringLiteral("TTR_01")) {
    setSize(14700, 9300);
    Combo2.place(120, 120, 3600, 330);
    Combo1.place(3840, 120, 3600, 330);
    DTPicker1.place(7560, 120, 1840, 330);
    Text1.place(9520, 120, 2400, 330);
    Text2.place(12040, 120, 2540, 330);
    MSFlexGrid1.place(120, 600, 14460, 2900);
    MSChart1.place(120, 3620, 14460, 5500);
    Text1.setReadOnly(true);
    Text2.setReadOnly(true);
    MSFlexGrid1.setBackColor(kBack);
    MSFlexGrid1.setBackColorFixed(kHourRow);
    MSChart1.setTitle(QStringLiteral("電力計測_時間別状態"));
    MSChart1.setSize(24, 2);
    MSChart1.setSeriesLabel(1, QStringLiteral("前半"));
    MSChart1.setSeriesLabel(2, QStringLiteral("後半"));
    Combo2.onClick = [this] { Combo2_Click(); };
    DTPicker1.onChange = [this] { DTPicker1_Change(); };
}

void Form45::Form_Load() {
    auto& g = app.g;
    setPosition(1800, 4500);
    slave_ = QStringLiteral("01");
    g.TR_Page = 1;
    const QDate today = app.clock.now().date();
    DTPicker1.setValue(today);
    Text1.setText(today.toString(QStringLiteral("yyyy/MM/dd")));
    // A file set before the load is the saved day the open dialog chose.
    const QString chosen = g.Pwr_Log_File;
    g.Pwr_Log_File.clear();

    MSFlexGrid1.setVisible(false);
    // Wider than the designed 900 twips so that "999.9_kw " is never cut.
    centreColumns(MSFlexGrid1, 1200, 1100);
    layHalfDayTable(MSFlexGrid1);
    clearHalfDayTable(MSFlexGrid1, kHourRow);
    MSFlexGrid1.setVisible(true);

    core::Load_TR_Names(app);
    g.Form_No = Number;
    core::Show_TR_Names(app);
    core::fillGroupList(app, Combo1);

    g.Pwr_Log_File =
        chosen.isEmpty() ? monthFolderDay(QStringLiteral("20") + g.Now_YY, g.Now_MM, slave_, g.Now_DD) : chosen;
    Get_KOKI_DAY_LOG_Data();
}

void Form45::Form_Unload() {
    // The next load starts at today's day unless the dialog chooses one.
    app.g.Pwr_Log_File.clear();
    app.g.Status_Msg.clear();
    app.g.Form_No = 1;
    restMainPanel(app);
}

// Empty half-hour cells and a zero chart.
void Form45::clearDay() {
    MSChart1.setAll(24, 2, {}, hourLabels());
    clearHalfDayTable(MSFlexGrid1, kHourRow);
}

void Form45::Get_KOKI_DAY_LOG_Data() {
    const QString& path = app.g.Pwr_Log_File;
    clearDay();
    // A day that is not there is told; the texts keep the day shown before.
    const auto lines = path.isEmpty() ? std::nullopt : core::readPicked(app.files, path, 1 + kHalfHours);
    if (!lines) {
        app.dialogs.msgBox({QStringLiteral("ﾃﾞｰﾀがありません"), QStringLiteral("設定ﾃﾞｰﾀ不在"), core::Buttons::OK,
                            core::Icon::Warning});
        return;
    }
    MSFlexGrid1.setVisible(false);
    Text2.setText(QStringLiteral("機械番号 ： ") + core::mid(path, 26, 2));
    const QString header = lines->value(0);
    Text1.setText(core::mid(header, 1, 2) + QStringLiteral("年") + core::mid(header, 4, 2) + QStringLiteral("月") +
                  core::mid(header, 7, 2) + QStringLiteral("日"));
    // The picker shows the day on display, also of a file chosen in the dialog.
    const QDate shown = QDate::fromString(QStringLiteral("20") + header.left(8), QStringLiteral("yyyy/MM/dd"));
    if (shown.isValid()) DTPicker1.setValue(shown);

    std::vector<double> chart(kHalfHours, 0.0);
    const int records = std::min<int>(lines->size() - 1, kHalfHours);
    for (int n = 0; n < records; ++n) {
        const int v = static_cast<int>(core::val(core::mid(lines->at(n + 1), 10, 4)));
        chart[n] = v * 100.0;  // hour n / 2, half n % 2
        const auto [row, col] = halfDayCell(n);
        MSFlexGrid1.setTextMatrix(row, col, core::format(v / 10.0, QStringLiteral("##0.0")) + QStringLiteral("_kw "));
    }
    MSChart1.setAll(24, 2, chart, hourLabels());
    MSFlexGrid1.setRow(1);
    MSFlexGrid1.setCol(1);
    MSFlexGrid1.setVisible(true);
}

void Form45::showChosen() {
    // The first slave when none is chosen yet; choosing it runs the click.
    if (Combo2.ListIndex() < 0) {
        Combo2.setListIndex(0);
        if (Combo2.ListIndex() >= 0) return;
    }
    slave_ = two(std::max(Combo2.ListIndex(), 0) + 1);
    const QDate d = DTPicker1.Value();
    app.g.Pwr_Log_File =
        monthFolderDay(QString::number(d.year()).rightJustified(4, u'0'), two(d.month()), slave_, two(d.day()));
    Get_KOKI_DAY_LOG_Data();
}

void Form45::Combo2_Click() {
    app.g.Form_No = Number;
    showChosen();
}

void Form45::DTPicker1_Change() { showChosen(); }

void Open_Pwr_Day_Log(App& app) {
    auto& g = app.g;
    // The working year of the downloads; today's while it is not two digits.
    const QString yy = core::isDigits(g.Dl_YY, 2) ? g.Dl_YY : two(app.clock.now().date().year() % 100);
    core::FilePrompt p;
    p.title = QStringLiteral("保存しているログファイルを開く");
    p.filter = QStringLiteral("ﾃｷｽﾄﾌｧｲﾙ(*.TXT)");
    p.initialFile = QStringLiteral("C:\\GRP01\\ZR2\\Y20") + yy + QStringLiteral("\\DAY\\*.TXT");
    const std::optional<QString> chosen = app.dialogs.fileDialog(p);
    if (!chosen || chosen->isEmpty()) {
        g.Pwr_Log_File.clear();
        return;
    }
    const QString path = *chosen;
    const bool open = app.forms.loaded<Form45>();
    g.Pwr_Log_File = path;
    // A view that loads now opens on the chosen file: today's is neither read
    // nor reported missing.
    Form45& w = app.forms.show<Form45>();
    if (open) w.Get_KOKI_DAY_LOG_Data();
}

}  // namespace views
