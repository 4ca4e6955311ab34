/*
 * Starts downloads of demand data for the month or the day picked on the calendar. The date goes
 * from picked_ into the shared Dl_YY, Dl_MM and Dl_DD, and from there into a TransferStart that
 * Begin_Transfer accepts or refuses. Nothing here waits for the replies: the receivers report back
 * through refresh, which updates the panel and the bar. While Dl_State is not 0 the calendar and
 * the toolbar ignore clicks, so this window does not change the date under a running download.
 */
#include "download/demand_download_window.h"

#include <QStatusBar>
#include <string_view>

#include "core/services.h"
#include "download/services.h"

namespace download {

using core::App;
using core::two;

namespace {

const QString kFailed = QStringLiteral("  ﾀﾞｳﾝﾛｰﾄﾞ 不良終了");
// What the reply time-out asks of this window when it gives a demand download
// up: panel 2 shows Status_Msg.
constexpr std::string_view kDlFail = "Dl_Fail";

// yy, mm and dd of a date, through its "yyyy/mm/dd" text.
struct Ymd {
    QString yy, mm, dd;
};
// 5 March 2024 becomes "2024/03/05" and then "24", "03" and "05"; the leading zeros stay for the
// message texts.
Ymd ymd(const QDate& d) {
    const QString t = d.toString(QStringLiteral("yyyy/MM/dd"));
    return {t.mid(2, 2), t.mid(5, 2), t.mid(8, 2)};
}

// Turns "03" into 3; a text without a leading number gives 0.
int num(const QString& s) { return static_cast<int>(core::val(s)); }

}  // namespace

Form5::Form5(App& a)
    : ui::Window(Number, QStringLiteral("ﾃﾞﾏﾝﾄﾞﾃﾞｰﾀ ﾀﾞｳﾝﾛｰﾄﾞ")),
      app(a),
      MonthView1(*this, QStringLiteral("MonthView1")),
      Toolbar1(*this, QStringLiteral("Toolbar1")),
      StatusBar1(*this, QStringLiteral("StatusBar1"), 3),
      ProgressBar1(*this, QStringLiteral("ProgressBar1")) {
    setSize(5600, 4600);
    Toolbar1.addButton(QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "));
    Toolbar1.addButton(QStringLiteral("月間データ取得"), QStringLiteral("toolMN_dmn"), QStringLiteral("月間デマンド値の取得"));
    Toolbar1.addButton(QStringLiteral("月間データ表示"), QStringLiteral("toolDisp_dmn"), QStringLiteral("取得月間"));
    Toolbar1.addButton(QStringLiteral("日報の作成"), QStringLiteral("toolDay_dmn"), QStringLiteral("日報デマンド値の取得"));
    Toolbar1.place(0, 0, 5600, 480);
    MonthView1.place(120, 600, 5360, 2880);
    ProgressBar1.place(120, 3600, 5360, 240);
    ProgressBar1.setMax(33);
    ui::placeWidget(StatusBar1.widget(), 0, 4000, 5600, 360);
    StatusBar1.setPanelWidth(1, 300);
    StatusBar1.setPanelWidth(2, 3900);
    MonthView1.onDateClick = [this](const QDate& d) { MonthView1_DateClick(d); };
    Toolbar1.onButtonClick = [this](int i) { Toolbar1_ButtonClick(i); };
}

void Form5::Form_Load() {
    setPosition(6000, 2200);
    picked_ = app.clock.now().date();
    const Ymd d = ymd(picked_);
    app.g.Dl_YY = d.yy;
    app.g.Dl_MM = d.mm;
    app.g.Dl_DD = d.dd;
    MonthView1.setValue(picked_);
}

void Form5::Form_Unload() {
    // Repeater use ends with the window: the next download goes directly unless Relay_Mode is set
    // to "1" again.
    app.g.Relay_Mode.clear();
    app.setPanel2(QStringLiteral("Tolvane_Viewer"));
}

void Form5::refresh(std::string_view what) {
    // Panel 2 has two sources: Dl_Win_Msg for the receivers' messages, and Status_Msg when a
    // download is given up.
    if (what == kDlPanel) StatusBar1.setPanel(2, app.g.Dl_Win_Msg);
    if (what == kDlFail) StatusBar1.setPanel(2, app.g.Status_Msg);
    // The receivers ask for one step at each closed day of a download started by hand.
    if (what == kDlProgress) ProgressBar1.setValue(ProgressBar1.Value() + 1);
    if (what == kDlFull) ProgressBar1.setValue(ProgressBar1.Max());
}

bool Form5::repeater() const { return app.g.Relay_Mode == QStringLiteral("1"); }

void Form5::MonthView1_DateClick(const QDate& d) {
    if (app.g.Dl_State != 0) return;
    picked_ = d;
    ProgressBar1.setValue(0);
    const Ymd t = ymd(d);
    app.g.Dl_YY = t.yy;
    app.g.Dl_MM = t.mm;
    app.g.Dl_DD = t.dd;
    StatusBar1.setPanel(2, t.yy + QStringLiteral("年") + t.mm + QStringLiteral("月") + t.dd + QStringLiteral("日"));
}

void Form5::Toolbar1_ButtonClick(int index) {
    if (app.g.Dl_State != 0) return;
    // A history page on its way keeps the line: said at once, nothing asked.
    if ((index == 2 || index == 4) && core::transferRunning(app.g)) {
        StatusBar1.setPanel(2, QStringLiteral("ﾃﾞｰﾀ取得中"));
        return;
    }
    const Ymd t = ymd(picked_);
    app.g.Dl_YY = t.yy;
    app.g.Dl_MM = t.mm;
    app.g.Dl_DD = t.dd;
    // Button 1 is blank and does nothing. Only the two downloads, 2 and 4, need the line, so the
    // month table opens even while a history page is coming in.
    switch (index) {
        case 2: monthDownload(); break;
        case 3: monthTable(); break;
        case 4: dayDownload(); break;
        default: break;
    }
}

void Form5::monthDownload() {
    auto& g = app.g;
    const core::Answer a = app.dialogs.msgBox({g.Dl_MM + QStringLiteral("月度 月間ﾃﾞｰﾀのﾀﾞｳﾝﾛｰﾄﾞを開始します"),
                                               QStringLiteral("月間ﾃﾞｰﾀ取得開始"), core::Buttons::OKCancel,
                                               core::Icon::Warning, false});
    if (a != core::Answer::OK) return;
    const int yy = num(g.Dl_YY), mm = num(g.Dl_MM);
    TransferStart s;
    s.xfer.kind = core::TransferKind::DemandMonth;
    s.xfer.yy = yy;
    s.xfer.mm = mm;
    // The request covers the month from its first day, whatever day is picked.
    s.xfer.firstDay = 1;
    s.xfer.days = Month_Days(app, yy, mm);
    s.xfer.repeater = repeater();
    // The month asks for the half hour in progress only once it is past :30.
    Set_Stop_Point(app, s.xfer, 30);
    // The master unit reads this request's year flag as "1" whatever the year.
    const QByteArray dmm = Dmnd_Month_Req(QStringLiteral("1"), yy, mm);
    // Through the repeater the first request goes once; a resend asks directly.
    s.frame = s.xfer.repeater ? Relay_Month_Req(yy, mm) : dmm;
    s.resend = dmm;
    // End_Job and the clearing of Disp_Off come only after a successful start, so a refused one
    // does not reach them.
    if (!Begin_Transfer(app, s)) {
        StatusBar1.setPanel(2, kFailed);
        return;
    }
    End_Job(app);
    g.Disp_Off.clear();
    ProgressBar1.setMax(33);
    // Starts at 1 of 33: in a month of 31 days the closed days bring the bar to 32, and Dl_Full
    // then fills it.
    ProgressBar1.setValue(1);
    StatusBar1.setPanel(2, g.Dl_YY + QStringLiteral("年") + g.Dl_MM + QStringLiteral("月01日ダウンロード開始"));
}

// Goes ahead without a question, unlike the month. The picked day is passed as firstDay with days
// = 1, and report window 11 is opened only once the transfer has started.
void Form5::dayDownload() {
    auto& g = app.g;
    ProgressBar1.setValue(0);
    StatusBar1.setPanel(2, QStringLiteral("受電日報の作成"));
    const int yy = num(g.Dl_YY), mm = num(g.Dl_MM), dd = num(g.Dl_DD);
    TransferStart s;
    s.xfer.kind = core::TransferKind::DemandDay;
    s.xfer.yy = yy;
    s.xfer.mm = mm;
    s.xfer.firstDay = dd;
    s.xfer.days = 1;
    s.xfer.repeater = repeater();
    Set_Stop_Point(app, s.xfer, 29);
    s.frame = s.xfer.repeater ? Relay_Day_Req(yy, mm, dd) : Dmnd_Day_Req(yy, mm, dd);
    // The repeater takes longer to pass the day request on.
    s.firstWaitMs = s.xfer.repeater ? 5000 : 2000;
    if (!Begin_Transfer(app, s)) {
        StatusBar1.setPanel(2, kFailed);
        return;
    }
    End_Job(app);
    g.Disp_Off.clear();
    // The report shows this day once its records are in.
    if (app.forms.showByNumber(11)) app.forms.refresh(11, kDayReport);
}

// Bar and panel are cleared first, so that no earlier download's result stands behind the modal
// window.
void Form5::monthTable() {
    ProgressBar1.setValue(0);
    StatusBar1.setPanel(2, QString());
    app.forms.showModalByNumber(6);
}

}  // namespace download
