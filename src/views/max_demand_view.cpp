#include "views/max_demand_view.h"

#include <QStatusBar>

#include "core/services.h"
#include "download/services.h"
#include "views/view_common.h"

namespace views {

using core::App;

namespace {
constexpr int kWidth = 17000, kHeight = 8900;
}

Form10::Form10(App& a)
    : ui::Window(Number, QStringLiteral("最大電力の表示")),
      app(a),
      MSFlexGrid1(*this, QStringLiteral("MSFlexGrid1"), 3, 32, 1, 1),
      MSChart1(*this, QStringLiteral("MSChart1")),
      Text7(*this, QStringLiteral("Text7"), QStringLiteral("x0.1_kw")),
      Label1(*this, QStringLiteral("Label1"), QStringLiteral("年 設定")),
      List1(*this, QStringLiteral("List1")),
      List2(*this, QStringLiteral("List2")),
      Text1(*this, QStringLiteral("Text1"), QStringLiteral("11年　01月")),
      Command2(*this, QStringLiteral("Command2"), QStringLiteral("読取")),
      StatusBar1(*this, QStringLiteral("StatusBar1"), 2) {
    setSize(kWidth, kHeight);
    MSFlexGrid1.place(120, 120, kWidth - 240, 1620);
    // Wide enough that each of the 31 day labels keeps its room.
    MSChart1.place(120, 1740, 12900, 6500);
    Text7.place(13160, 1740, 1300, 330);
    Label1.place(13160, 2200, 1500, 330);
    List1.place(13160, 2560, 1700, 3200);
    List2.place(15020, 2560, 1700, 3200);
    Text1.place(13160, 5940, 3560, 400);
    Command2.place(13160, 6500, 3560, 600);
    ui::placeWidget(StatusBar1.widget(), 0, kHeight - 400, kWidth, 400);
    StatusBar1.setPanelWidth(2, 9000);
    for (ui::TextBox* t : {&Text7, &Text1}) t->setReadOnly(true);
    for (int y = 2010; y <= 2045; ++y) List1.AddItem(QString::number(y));
    for (int m = 1; m <= 12; ++m) List2.AddItem(QStringLiteral(" %1_月").arg(core::two(m)));
    List1.onClick = [this] { List1_Click(); };
    List2.onClick = [this] { List2_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
}

void Form10::Form_Load() {
    setPosition(3000, 3000);
    const QString today = app.clock.now().date().toString(QStringLiteral("yyyy/MM/dd"));
    viewYY = core::mid(today, 3, 2);
    viewMM = core::mid(today, 6, 2);

    centreColumns(MSFlexGrid1, 1300, 900);
    // Of the headings only the first three are centred.
    for (int c = 3; c < MSFlexGrid1.Cols(); ++c) MSFlexGrid1.setFixedAlignment(c, ui::Align::General);
    const char* titles[] = {"日付", "最大電力値", "発生時刻"};
    for (int r = 0; r < 3; ++r) MSFlexGrid1.setTextMatrix(r, 0, QString::fromUtf8(titles[r]));
    for (int d = 1; d <= 31; ++d) MSFlexGrid1.setTextMatrix(0, d, QStringLiteral("%1_日").arg(d));
    showMonth();

    // Each selection runs its list's click, which fills the view; a year the
    // list does not offer leaves it unselected and the fill below still runs.
    List1.setListIndex(static_cast<int>(core::val(viewYY)) - 10);
    List2.setListIndex(static_cast<int>(core::val(viewMM)) - 1);
    fill();
}

void Form10::showMonth() { Text1.setText(viewYY + QStringLiteral("年 ") + viewMM + u'月'); }

void Form10::List1_Click() { pick(List1, viewYY, 3); }

void Form10::List2_Click() { pick(List2, viewMM, 2); }

// A list click sets its half of the month from the two digits at `pos` of
// the chosen item and keeps the other half.
void Form10::pick(const ui::ListBox& list, QString& part, int pos) {
    const int i = list.ListIndex();
    if (i < 0) return;
    part = core::mid(list.List(i), pos, 2);
    showMonth();
    StatusBar1.setPanel(2, QString());
    fill();
}

void Form10::fill() {
    for (int r = 0; r < 3; ++r)
        for (int c = 1; c <= 31; ++c) MSFlexGrid1.setTextMatrix(r, c, QString());
    // A month without a file shows empty days and zero points, no message.
    const QString path = download::MaxDmnd_Archive(yy(), mm());
    const auto lines = path.isEmpty() ? std::nullopt : app.files.readLines(path);
    std::vector<double> points(31, 0.0);
    QStringList labels;
    for (int d = 1; d <= 31; ++d) labels << core::two(d);
    const int count = lines ? std::min<int>(lines->size(), 31) : 0;
    for (int n = 1; n <= count; ++n) {
        const QString& line = lines->at(n - 1);
        const double v = core::val(core::mid(line, 16, 6));
        MSFlexGrid1.setTextMatrix(0, n, core::mid(line, 4, 5));
        MSFlexGrid1.setTextMatrix(1, n, core::format(v / 10.0, QStringLiteral("####0.0")) + QStringLiteral("kw"));
        MSFlexGrid1.setTextMatrix(2, n, core::mid(line, 10, 5));
        points[n - 1] = v;  // the chart's unit is 0.1 kW
    }
    MSChart1.setAll(31, 1, points, labels);
    if (!lines) return;
    MSFlexGrid1.setRow(1);
    MSFlexGrid1.setCol(1);
}

int Form10::yy() const { return core::isDigits(viewYY, 2) ? viewYY.toInt() : -1; }
int Form10::mm() const { return core::isDigits(viewMM, 2) ? viewMM.toInt() : -1; }

// 読取: the maxima of the month shown. The transfer files under the month it
// asked for; the lists stay free meanwhile.
void Form10::Command2_Click() {
    if (core::Refuse_While_Busy(app)) return;
    if (yy() < 0 || mm() < 1 || mm() > 12) return;
    download::TransferStart s;
    s.xfer.kind = core::TransferKind::MaxDemand;
    s.xfer.yy = yy();
    s.xfer.mm = mm();
    s.xfer.days = download::Month_Days(app, yy(), mm());
    download::Set_Stop_Point(app, s.xfer);
    s.frame = download::Max_Dmnd_Req(yy(), mm());
    download::Begin_Transfer(app, s);
    StatusBar1.setPanel(2, QString());
}

void Form10::refresh(std::string_view what) {
    if (what == download::kDlPanel) StatusBar1.setPanel(2, app.g.Dl_Win_Msg);
}

void Form10::Form_Unload() { restMainPanel(app); }

void Show_MAXDMD_Month(App& app) {
    // Only a window showing the month just archived changes.
    app.forms.ifLoaded<Form10>([&app](Form10& w) {
        if (w.yy() == app.g.MaxDmnd_YY && w.mm() == app.g.MaxDmnd_MM) w.fill();
    });
}

}  // namespace views
