/*
 * Shows for one date which channels of a group have a filed day log, and fetches, erases or
 * displays logs. Loading fixes the group; calendar and grid clicks then change the date and the
 * selected channel. An "OK" mark comes only from testCell, which looks for the file itself, so a
 * reported success alone never marks a cell. A fetch is merely started here: its end comes back
 * through refresh, or as "OK" in the shared Status_Msg, which the timer turns into a message and
 * copies to panel 1.
 */
#include "download/all_channel_log_window.h"

#include <QStatusBar>
#include <algorithm>

#include "core/services.h"
#include "download/log_commands.h"
#include "download/services.h"

namespace download {

using core::App;
using core::two;

namespace {

constexpr int kRows = 8, kCols = 10;  // channels 1 to 80
const QString kFetchTitle = QStringLiteral("子機ﾛｸﾞﾃﾞｰﾀ取得開始");
const QString kEraseTitle = QStringLiteral("子機ﾛｸﾞﾃﾞｰﾀ消去開始");

// Channels run row by row, ten to a row, from cell (1, 1): channel 23 gives 22 / 10 + 1 = row 3
// and 22 % 10 + 1 = column 3; channel 80 gives row 8 and column 10.
int rowOf(int ch) { return (ch - 1) / kCols + 1; }
int colOf(int ch) { return (ch - 1) % kCols + 1; }

bool ask(App& app, const QString& text, const QString& title) {
    return app.dialogs.msgBox({text, title, core::Buttons::OKCancel, core::Icon::Warning, false}) == core::Answer::OK;
}

}  // namespace

Form30::Form30(App& a)
    : ui::Window(Number, QStringLiteral("昨日の子機ﾛｸﾞ取得")),
      app(a),
      MonthView1(*this, QStringLiteral("MonthView1")),
      MSFlexGrid1(*this, QStringLiteral("MSFlexGrid1"), kRows + 1, kCols + 1, 1, 1),
      ProgressBar1(*this, QStringLiteral("ProgressBar1")),
      StatusBar1(*this, QStringLiteral("StatusBar1"), 1),
      Command1(*this, QStringLiteral("Command1"), QStringLiteral("個別 子機 ﾃﾞｰﾀ取得")),
      Command4(*this, QStringLiteral("Command4"), QStringLiteral("個別 子機 ﾃﾞｰﾀ消去")),
      Command2(*this, QStringLiteral("Command2"), QStringLiteral("子機ﾃﾞｰﾀ表示")),
      Timer1(a.timers, QStringLiteral("Timer1")) {
    setSize(7900, 7900);
    MSFlexGrid1.place(120, 120, 7660, 4140);
    MonthView1.place(120, 4380, 4200, 2900);
    Command1.place(4500, 4380, 3280, 600);
    Command4.place(4500, 5100, 3280, 600);
    Command2.place(4500, 5820, 3280, 600);
    ProgressBar1.place(4500, 6780, 3280, 300);
    ui::placeWidget(StatusBar1.widget(), 0, 7440, 7900, 360);
    StatusBar1.setPanelWidth(1, 7600);
    MonthView1.onDateClick = [this](const QDate& d) { MonthView1_DateClick(d); };
    MSFlexGrid1.onClick = [this] { MSFlexGrid1_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Timer1.onTick = [this] { Timer1_Timer(); };
}

void Form30::Form_Load() {
    setPosition(3000, 3000);
    chosen_ = app.clock.now().date();
    MonthView1.setValue(chosen_);

    MSFlexGrid1.setColWidth(0, 1300);
    for (int c = 1; c <= kCols; ++c) MSFlexGrid1.setColWidth(c, 600);
    for (int c = 0; c <= 2; ++c) {
        MSFlexGrid1.setColAlignment(c, ui::Align::Center);
        MSFlexGrid1.setFixedAlignment(c, ui::Align::Center);
    }
    MSFlexGrid1.setTextMatrix(0, 0, QStringLiteral("番号"));
    for (int c = 1; c <= kCols; ++c) MSFlexGrid1.setTextMatrix(0, c, QStringLiteral("C_%1").arg(c));
    for (int r = 1; r <= kRows; ++r)
        MSFlexGrid1.setTextMatrix(r, 0,
                                  QStringLiteral("CH_") + two(10 * (r - 1) + 1) + QStringLiteral("--") + two(10 * r));

    // The grid has cells for 80 channels; a larger count is checked up to them.
    limit_ = std::clamp(static_cast<int>(core::val(app.g.Max_Ch_Aircon)), 0, kRows * kCols);
    // Taken once: file paths and fetches keep to this group even if Grp_No changes while the
    // window is open.
    group_ = app.g.Grp_No;
    channel_ = 1;
    MSFlexGrid1.setRow(1);
    MSFlexGrid1.setCol(1);
    Timer1.restart(200);
}

void Form30::Form_Unload() {
    Timer1.setEnabled(false);
    app.setPanel2(QStringLiteral("Tolvane_Viewer"));
    // The two air-conditioner download windows close together; a running
    // transfer goes on without them.
    app.forms.unload(13);
}

QString Form30::dayFile(int ch) const {
    const LogPlace p{core::LogFamily::Aircon, group_, chosen_.year() % 100, chosen_.month(), ch};
    return dayFolderCopy(p, chosen_.day());
}

QString Form30::dateText() const {
    return two(chosen_.year() % 100) + QStringLiteral("年") + two(chosen_.month()) + QStringLiteral("月") +
           two(chosen_.day()) + QStringLiteral("日");
}

void Form30::testCell(int ch) {
    if (ch < 1 || ch > kRows * kCols) return;
    const QString path = dayFile(ch);
    // An empty path means there is no file to look for and counts as not filed.
    const bool filed = !path.isEmpty() && app.files.exists(path);
    MSFlexGrid1.setTextMatrix(rowOf(ch), colOf(ch), filed ? QStringLiteral("OK") : QString());
}

void Form30::Chk_Koki_Log_Files() {
    for (int n = 1; n <= limit_; ++n) testCell(n);
}

void Form30::MonthView1_DateClick(const QDate& d) {
    chosen_ = d;
    ProgressBar1.setValue(0);
    app.g.Status_Msg = dateText() + QStringLiteral(" のﾃﾞｰﾀ 取得状況の検証");
    // Every channel cell is emptied first, because the check below writes only the cells up to
    // limit_: with a limit of 40, rows 5 to 8 are cleared here alone.
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kCols; ++c) MSFlexGrid1.setTextMatrix(r, c, QString());
    Chk_Koki_Log_Files();
}

void Form30::MSFlexGrid1_Click() {
    const int r = MSFlexGrid1.Row(), c = MSFlexGrid1.Col();
    // A click on the headings keeps the channel selected before.
    if (r < 1 || r > kRows || c < 1 || c > kCols) return;
    ProgressBar1.setValue(0);
    // The inverse of rowOf and colOf: row 3, column 4 gives 2 * 10 + 4 = 24.
    channel_ = (r - 1) * kCols + c;
    app.g.Status_Msg = QStringLiteral("  CH") + two(channel_) + QStringLiteral(": ") + dateText() +
                       QStringLiteral(" のﾃﾞｰﾀ 取得状況の検証");
}

void Form30::Command1_Click() {
    // A download in progress makes the button do nothing. The busy test comes next and the
    // question last, so that the operator is not asked in vain.
    if (app.g.Dl_State != 0) return;
    if (core::Refuse_While_Busy(app)) return;
    // Kept from before the question, so that the channel confirmed is the one fetched.
    const int cc = channel_;
    if (!ask(app,
             QStringLiteral("CH") + two(cc) + QStringLiteral("_ ") + dateText() +
                 QStringLiteral("　の子機ﾛｸﾞﾃﾞｰﾀのﾀﾞｳﾝﾛｰﾄﾞを開始します"),
             kFetchTitle))
        return;
    LogStart s;
    s.family = core::LogFamily::Aircon;
    s.channel = cc;
    s.group = group_;
    s.date = chosen_;
    s.firstWait = 9000;
    // This window's stop slot is the hour's first half whatever the minute.
    s.stopMinuteAbove = 59;
    s.yearless = true;
    s.origin = Number;
    // The port rule and the busy test come first: a refused start changes nothing.
    if (!startLogByHand(app, s)) return;
    // The working date follows the download: the log tables open its year.
    Set_Working_Date(app, chosen_);
    ProgressBar1.setMax(49);
    ProgressBar1.setValue(1);
    if (LogProgressView* v = logView(app, 13)) v->setLogProgress(0);
    StatusBar1.setPanel(1, QStringLiteral("子機一日ﾃﾞｰﾀの取得"));
}

void Form30::Command4_Click() {
    if (!ask(app,
             QStringLiteral("CH") + two(channel_) + QStringLiteral("_ ") + dateText() +
                 QStringLiteral("　の子機ﾛｸﾞﾃﾞｰﾀを消去します"),
             kEraseTitle))
        return;
    StatusBar1.setPanel(1, QStringLiteral("子機一日ﾃﾞｰﾀの消去"));
    // The day folder's file only: the month folder keeps its copy.
    const QString path = dayFile(channel_);
    // When the path is empty nothing is removed and no box appears.
    if (!path.isEmpty() && !app.files.remove(path))
        app.dialogs.msgBox({QStringLiteral("ファイルを削除できません: ") + path, kEraseTitle, core::Buttons::OK,
                            core::Icon::Warning, false});
    MSFlexGrid1.setRow(rowOf(channel_));
    MSFlexGrid1.setCol(colOf(channel_));
    // Tested again instead of simply emptied: if the removal failed, the file is still there and
    // the cell keeps its "OK".
    testCell(channel_);
}

void Form30::Command2_Click() {
    ProgressBar1.setValue(0);
    app.g.Status_Msg = QStringLiteral("　子機ﾃﾞｰﾀの表示");
    app.entries.call("Open_Day_Log");
}

// Runs every 200 ms. "OK" in Status_Msg is a signal and not a text to show: replacing it here
// keeps the next tick from handling it again.
void Form30::Timer1_Timer() {
    auto& g = app.g;
    if (g.Status_Msg == QLatin1String("OK")) {
        // The mark stands for a file: only one that is there is marked.
        testCell(channel_);
        g.Status_Msg = QStringLiteral("　CH") + two(channel_) + QStringLiteral(": ") + two(chosen_.month()) +
                       QStringLiteral("月") + two(chosen_.day()) + QStringLiteral("日") +
                       QStringLiteral("_の子機ﾃﾞｰﾀ取得 終了");
    }
    // Whatever Status_Msg holds replaces text written straight to the panel, as setLogStatus does,
    // at the next tick.
    StatusBar1.setPanel(1, g.Status_Msg);
}

void Form30::refresh(std::string_view what) {
    if (what != kLogEnded) return;
    auto& g = app.g;
    const core::Transfer& x = g.Xfer;
    // The last day asked for: a month's last, or the day of the last request.
    const int last = x.month ? x.firstDay + x.days - 1 : x.firstDay;
    // A range covers each of its days, an all-slaves run each channel it
    // reached: every one of them may have filed the chosen day.
    const bool covered = x.range ? chosen_ >= x.rangeFrom && chosen_ <= x.rangeTo
                                 : chosen_.year() % 100 == x.yy && chosen_.month() == x.mm &&
                                       chosen_.day() >= x.firstDay && chosen_.day() <= last;
    // An all-slaves range that began at channel 1 and reached channel 5 tests 1 to 5; std::min
    // keeps the start from lying above the channel that ran last. Any other transfer tests only
    // its own channel.
    const int first = x.range && x.allSlaves ? std::min(x.chFrom, x.channel) : x.channel;
    // A transfer of another family or group has no cell to update here, but the bar and the status
    // below still report its end.
    if (x.family == core::LogFamily::Aircon && x.group == group_ && covered)
        for (int ch = first; ch <= x.channel; ++ch) testCell(ch);
    ProgressBar1.setValue(ProgressBar1.Max());
    // The channel that ran last and its day, whichever window fetched it.
    g.Status_Msg = QStringLiteral("　CH") + two(x.channel) + QStringLiteral(": ") + two(x.mm) + QStringLiteral("月") +
                   two(last) + QStringLiteral("日_の子機ﾃﾞｰﾀ取得 終了");
    StatusBar1.setPanel(1, g.Status_Msg);
}

}  // namespace download
