/*
 * Serves one window that fetches, shows and erases the logs of a single load. Clicks in the list
 * and on the calendar only store a selection, load_ and picked_, and copy it to the shared
 * globals; the toolbar commands read it later. These click handlers return at once while Dl_State
 * is not 0, so a running transfer cannot have the selection changed under it by a click. Other
 * windows share the date globals, so picked_ is the lasting copy and is written back to them
 * before a table opens.
 */
#include "download/load_log_window.h"

#include <QStatusBar>

#include "core/services.h"
#include "download/log_commands.h"
#include "download/services.h"

namespace download {

using core::App;
using core::two;

namespace {

int num(const QString& s) { return static_cast<int>(core::val(s)); }

// The correction value of load n: column 7 of its record, 0 without one.
short loadCoef(App& app, int n) {
    return static_cast<short>(core::cint(core::val(app.g.Form31.cell(n, core::Load_Channel_Record::Correction))));
}

}  // namespace

Form49::Form49(App& a)
    : ui::Window(Number, QStringLiteral("負荷制御ﾃﾞｰﾀ取得")),
      app(a),
      Label1(*this, QStringLiteral("Label1")),
      List1(*this, QStringLiteral("List1")),
      MonthView1(*this, QStringLiteral("MonthView1")),
      Toolbar1(*this, QStringLiteral("Toolbar1")),
      StatusBar1(*this, QStringLiteral("StatusBar1"), 3),
      ProgressBar1(*this, QStringLiteral("ProgressBar1")) {
    setSize(6600, 4600);
    // The separator takes index 1, so the five buttons after it are 2 to 6, the numbers
    // Toolbar1_ButtonClick switches on. A button inserted or moved here must be matched there.
    Toolbar1.addSeparator();
    Toolbar1.addButton(QStringLiteral("月別 取得"), QStringLiteral("mnuMn_koki"), QStringLiteral("月別 取得"));
    Toolbar1.addButton(QStringLiteral("日別 取得"), QStringLiteral("mnuDay_Data"), QStringLiteral("日別 取得"));
    Toolbar1.addButton(QStringLiteral("月別表示"), QStringLiteral("mnuTuki"), QStringLiteral("月別表示"));
    Toolbar1.addButton(QStringLiteral("日別 表示"), QStringLiteral("mnuDay_Dsp"), QStringLiteral("日別 表示"));
    Toolbar1.addButton(QStringLiteral("ﾃﾞｰﾀ消去"), QStringLiteral("mnuErase"), QStringLiteral("ﾃﾞｰﾀ消去"));
    Toolbar1.place(0, 0, 6600, 600);  // two-line captions need the height
    Label1.setCaption(QStringLiteral("LH_NO"));
    Label1.place(120, 720, 840, 240);
    List1.place(120, 1000, 840, 2600);
    // Row 0 holds "01", so the load number is the row index plus one; List1_Click relies on this.
    for (int n = 1; n <= 50; ++n) List1.AddItem(two(n));
    MonthView1.place(1080, 720, 5360, 2880);
    ProgressBar1.place(120, 3720, 6320, 240);
    ProgressBar1.setMax(33);
    ui::placeWidget(StatusBar1.widget(), 0, 4120, 6600, 360);
    StatusBar1.setPanelWidth(1, 300);
    StatusBar1.setPanelWidth(2, 4900);
    List1.onClick = [this] { List1_Click(); };
    MonthView1.onDateClick = [this](const QDate& d) { MonthView1_DateClick(d); };
    Toolbar1.onButtonClick = [this](int i) { Toolbar1_ButtonClick(i); };
}

void Form49::Form_Load() {
    setPosition(6000, 2200);
    // One clock reading serves picked_, the globals and the calendar, so the three cannot disagree
    // around midnight.
    const QDate today = app.clock.now().date();
    picked_ = today;
    Set_Working_Date(app, today);
    MonthView1.setValue(today);
    // The download state belongs to the transfer: a load never resets it.
    if (List1.ListIndex() == 0)
        List1_Click();
    else
        List1.setListIndex(0);
    ProgressBar1.setValue(0);
    app.g.Disp_Off.clear();
}

void Form49::Form_Unload() {
    auto& g = app.g;
    g.Temp_Mode.clear();
    // A running transfer keeps its family; it is in the transfer itself anyway.
    if (!core::transferRunning(g)) g.Koki_Kind.clear();
    app.setPanel2(QStringLiteral("Tolvane_Viewer"));
}

void Form49::List1_Click() {
    if (app.g.Dl_State != 0) return;
    // Row 4 gives n = 5 and load_ "05". Without a selected row an index of -1 gives n = 0, which
    // fails the range test and leaves load_ as it was.
    const int n = List1.ListIndex() + 1;
    if (n < 1 || n > 50) return;
    load_ = two(n);
    app.g.Form_No = Number;
    core::Load_LH_Names(app);
    app.g.Koki_Coef = loadCoef(app, n);
    ProgressBar1.setValue(0);
}

void Form49::MonthView1_DateClick(const QDate& d) {
    auto& g = app.g;
    // An invalid date would format as an empty string and blank the date globals, so it is dropped
    // before picked_ changes.
    if (g.Dl_State != 0 || !d.isValid()) return;
    picked_ = d;
    // Must come before the panel text, which is built from the globals filled here: 2024/03/05
    // shows as 24年03月05日.
    Set_Working_Date(app, d);
    ProgressBar1.setValue(0);
    StatusBar1.setPanel(2, g.Dl_YY + QStringLiteral("年") + g.Dl_MM + QStringLiteral("月") + g.Dl_DD +
                               QStringLiteral("日"));
}

void Form49::Toolbar1_ButtonClick(int index) {
    if (app.g.Dl_State != 0) return;
    switch (index) {
        case 2: download(true); break;
        case 3: download(false); break;
        case 4: logTable("Open_Month_Log"); break;
        case 5: logTable("Open_Day_Log"); break;
        case 6: erase(); break;
        default: break;
    }
}

// Any answer other than OK counts as a refusal, and both callers then return without starting or
// erasing anything.
bool Form49::ask(const QString& text, const QString& title) {
    return app.dialogs.msgBox({text, title, core::Buttons::OKCancel, core::Icon::Warning, false}) ==
           core::Answer::OK;
}

// Three gates come first: the busy check, the question and the start itself. This method changes
// globals, progress bar and panel only after startLogByHand has returned true, so nothing has to
// be undone when a gate refuses.
void Form49::download(bool month) {
    auto& g = app.g;
    if (core::Refuse_While_Busy(app)) return;
    const QString lh = QStringLiteral("LH") + load_;
    const bool go = month ? ask(lh + QStringLiteral("_子機月間ﾃﾞｰﾀのﾀﾞｳﾝﾛｰﾄﾞを開始ます"), QStringLiteral("子機月間ﾃﾞｰﾀ取得開始"))
                          : ask(lh + QStringLiteral("_子機一日ﾃﾞｰﾀのﾀﾞｳﾝﾛｰﾄﾞを開始します"),
                                QStringLiteral("子機一日ﾃﾞｰﾀ取得開始"));
    if (!go) return;
    LogStart s;
    s.family = LogFamily::Load;
    s.channel = num(load_);
    s.date = date();
    s.month = month;
    // Milliseconds to wait for the first reply; the other log windows take theirs from
    // LogCommandTexts, where the default is 2000.
    s.firstWait = 3000;
    // The port rule: a closed port leaves the window and the console as they were.
    if (!startLogByHand(app, s)) return;
    Set_Working_Date(app, picked_);
    // The coefficient held by the running transfer replaces the one List1_Click read from the
    // load's record.
    g.Koki_Coef = static_cast<short>(g.Xfer.coef);
    g.Koki_Kind = QStringLiteral("LG");
    g.Temp_Mode.clear();
    g.Pwr_Mode.clear();
    if (month) {
        // The two downloads use different scales: a month starts at 1 of 33, a day at 0 of 50.
        // Each branch sets its own maximum because the bar still has the one from the previous
        // download.
        ProgressBar1.setMax(33);
        ProgressBar1.setValue(1);
        // The all-channel window follows a month only while it is open.
        if (LogProgressView* all = logView(app, 30)) all->setLogProgress(0);
        StatusBar1.setPanel(2, QStringLiteral("子機一ヶ月ﾃﾞｰﾀの取得"));
    } else {
        ProgressBar1.setMax(50);
        ProgressBar1.setValue(0);
        StatusBar1.setPanel(2, QStringLiteral("子機一日ﾃﾞｰﾀの取得"));
    }
}

void Form49::logTable(const char* opener) {
    ProgressBar1.setValue(0);
    StatusBar1.setPanel(2, QString());
    app.g.Form_No = Number;
    // Load logs read as currents and seconds: the temperature window may
    // have left its mode behind, and the tables take the kind from it.
    app.g.Temp_Mode.clear();
    // The tables open the window's date, whatever a download has set since.
    Set_Working_Date(app, picked_);
    // The call passes only the entry's name, so the date and mode the table needs must already be
    // in the globals by this point.
    app.entries.call(opener);
}

void Form49::erase() {
    ProgressBar1.setValue(0);
    if (!ask(QStringLiteral("LH") + load_ + QStringLiteral("のすべての負荷制御子機データを消去します"),
             QStringLiteral("ﾃﾞｰﾀの消去")))
        return;
    // The whole year of the picked date goes, not just its month: picked_ in 2024 gives 24, and a
    // count of 1 limits the erase to this load.
    Erase_Log_Year(app, LogFamily::Load, QStringLiteral("01"), picked_.year() % 100, num(load_), 1);
}

}  // namespace download
