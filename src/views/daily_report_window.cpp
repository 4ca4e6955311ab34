/*
 * Lays out the daily report of 48 half hours, follows the download notices and prints the result.
 * Form_Load() writes only the headings and the time column; the values are put in from outside by
 * Show_DMND_Day(). When a day report is announced, refresh() keeps a copy of the transfer, and
 * awaits() later compares the transfer that ends with it. Printing takes its text from the grid,
 * the labels and the status bar, so the paper shows what the window holds at that moment.
 */
#include "views/daily_report_window.h"

#include <QStatusBar>

#include "core/services.h"
#include "download/services.h"
#include "ui/printer.h"
#include "views/half_hours.h"

namespace views {

using core::App;

namespace {
constexpr int kWidths[] = {1200, 1700, 1700, 1100};
const char16_t* const kHeads[] = {u"時刻", u"受電電力値", u"デマンド値", u"動作"};
// Print positions of the four columns, in twips.
constexpr int kPrintX[] = {1200, 2400, 4100, 6000};
}  // namespace

Form11::Form11(App& a)
    : ui::Window(Number, QStringLiteral("当日受電電力量")),
      app(a),
      MSFlexGrid1(*this, QStringLiteral("MSFlexGrid1"), 49, 4, 1, 1),
      Label4(*this, QStringLiteral("Label4"), QStringLiteral("当日受電電力量")),
      Label2(*this, QStringLiteral("Label2"), QStringLiteral("000000.0_kwh")),
      Label5(*this, QStringLiteral("Label5"), QStringLiteral("最大デマンド値")),
      Label3(*this, QStringLiteral("Label3"), QStringLiteral("0000.0_kw")),
      Command2(*this, QStringLiteral("Command2"), QStringLiteral("印刷 ")),
      StatusBar1(*this, QStringLiteral("StatusBar1"), 3) {
    setSize(6500, 7860);
    MSFlexGrid1.place(120, 120, 6180, 6000);
    Label4.place(120, 6300, 1900, 360);
    Label2.place(2100, 6300, 1900, 360);
    Label5.place(120, 6780, 1900, 360);
    Label3.place(2100, 6780, 1900, 360);
    Command2.place(4700, 6420, 1500, 600);
    ui::placeWidget(StatusBar1.widget(), 0, 7500, 6500, 360);
    StatusBar1.setPanelWidth(1, 400);
    StatusBar1.setPanelWidth(2, 3200);
    StatusBar1.setPanelWidth(3, 2400);
    for (ui::Label* l : {&Label2, &Label3}) l->setBackColor(Qt::white);
    Command2.onClick = [this] { Command2_Click(); };
}

void Form11::Form_Load() {
    setPosition(70, 3000);
    for (int c = 0; c < 4; ++c) {
        MSFlexGrid1.setColWidth(c, kWidths[c]);
        MSFlexGrid1.setColAlignment(c, ui::Align::Center);
        if (c < 3) MSFlexGrid1.setFixedAlignment(c, ui::Align::Center);
        MSFlexGrid1.setTextMatrix(0, c, QString::fromUtf16(kHeads[c]));
    }
    // Row 0 holds the headings, so half hour 0 goes to row 1 and half hour 47 to row 48.
    for (int s = 0; s < 48; ++s) MSFlexGrid1.setTextMatrix(s + 1, 0, halfHourLabel(s));
    // Stays off until Command2_Click() has gone through a print, which turns it on.
    MSFlexGrid1.setHighLight(false);
}

void Form11::Form_Unload() { app.setPanel2(QStringLiteral("Tolvane_Viewer")); }

void Form11::refresh(std::string_view what) {
    if (what == download::kDlPanel) StatusBar1.setPanel(2, app.g.Dl_Win_Msg);
    if (what != download::kDayReport) return;
    // A copy, since g.Xfer is shared and may describe another transfer by the time awaits() is
    // asked.
    awaited_ = app.g.Xfer;
    const QString yy = core::two(awaited_.yy), mm = core::two(awaited_.mm), dd = core::two(awaited_.firstDay);
    const QString day = yy + QStringLiteral("年") + mm + QStringLiteral("月") + dd + QStringLiteral("日");
    StatusBar1.setPanel(2, day + QStringLiteral("日報データ ﾀﾞｳﾝﾛｰﾄﾞ中"));
    // The century is fixed at 20: for a day text of 24年05月07日 the panel holds " 2024年05月07日".
    // Command2_Click() prints this panel as the date of the report.
    StatusBar1.setPanel(3, QStringLiteral(" 20") + day);
}

// A transfer run by a job is refused even when its kind and date match, so that it cannot fill the
// report the operator opened.
bool Form11::awaits(const core::Transfer& x) const {
    return x.kind == core::TransferKind::DemandDay && !x.job && awaited_.kind == x.kind && awaited_.yy == x.yy &&
           awaited_.mm == x.mm && awaited_.firstDay == x.firstDay;
}

void Form11::Command2_Click() {
    const core::Answer a = app.dialogs.msgBox({QStringLiteral("日報の印刷を開始します"), QStringLiteral("日報印刷開始"),
                                               core::Buttons::OKCancel, core::Icon::Warning, false});
    // Any answer but OK leaves before the printer is touched.
    if (a != core::Answer::OK) return;

    ui::Printer& p = app.printer;
    p.setFontSize(18);
    for (int i = 0; i < 2; ++i) {
        p.Print(QStringLiteral("\r\n"));
        p.NewLine();
    }
    p.Print(QStringLiteral("\t\t受電電力日報\t") + StatusBar1.Panel(3) + QStringLiteral("\r\n"));
    p.NewLine();
    p.setFontSize(12);
    p.Print(u'\t' + Label4.Caption() + QStringLiteral(" : ") + Label2.Caption() + QStringLiteral("\t  ") +
            Label5.Caption() + QStringLiteral(" : ") + Label3.Caption() + QStringLiteral("\r\n"));
    p.NewLine();
    // Starts at row 0 so that the headings are printed too, which makes 49 lines.
    for (int r = 0; r <= 48; ++r) {
        for (int c = 0; c < 4; ++c) {
            // Each column starts at its own fixed position, whatever the width of the text before
            // it.
            p.setCurrentX(kPrintX[c]);
            p.Print(MSFlexGrid1.TextMatrix(r, c));
        }
        p.Print(QStringLiteral("\r\n"));
    }
    // A failure is known only here, after the whole report has been handed over. It is shown in
    // the status bar, passed to reportFailure() and told in a box.
    if (!p.EndDoc()) {
        const QString msg = QStringLiteral("日報を印刷できません: ") + p.Error();
        StatusBar1.setPanel(2, msg);
        app.reportFailure(msg);
        // The operator has just confirmed the start: a status text alone is easily missed.
        app.dialogs.msgBox({msg, QStringLiteral("日報印刷"), core::Buttons::OK, core::Icon::Warning, false});
    }
    // Reached after a failed print as well; only a cancelled one leaves the selection and
    // highlight as they were.
    MSFlexGrid1.setRow(1);
    MSFlexGrid1.setCol(1);
    MSFlexGrid1.setHighLight(true);
}

}  // namespace views
