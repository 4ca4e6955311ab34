// The daily job: the daily check (Timer9), the step runner (Timer3) and the
// two demand starters they call.
#include <algorithm>

#include "core/services.h"
#include "download/services.h"

namespace download {

using core::App;
using core::mid;
using core::TransferKind;
using core::val;

namespace {

int num(const QString& text) { return static_cast<int>(val(text)); }

const QString kDateFormat = QStringLiteral("yyyy/MM/dd");

void setWorkingDate(core::Globals& g, const QString& date) {
    g.Dl_YY = mid(date, 3, 2);
    g.Dl_MM = mid(date, 6, 2);
    g.Dl_DD = mid(date, 9, 2);
}

// Where a step takes its working date from.
enum class DateFrom { Today, LogDay, NextMonth };

struct JobStep {
    const char* name;  // Auto_Seq
    DateFrom date;
    const char* kokiKind;  // Koki_Kind set first; nullptr: untouched
    const char* starter;   // called by name
    const char* then;      // Auto_Seq once started; nullptr: unchanged
};

// The step runner's table. The other moves of the job are made where their
// event arrives: the daily check below, the demand end ("DM3" -> "LG3" ->
// "KLG3", the job reset) and the slave-log results (channel to channel, family
// to family, the ADD month, the end with LOGDAY.TXT).
constexpr JobStep kSteps[] = {
    {"DM2", DateFrom::Today, nullptr, "Start_Dmnd_Day_Get", "LG2"},
    {"KLG3", DateFrom::LogDay, "", "Start_Koki_Month_Get", nullptr},
    {"KLG3ADD", DateFrom::NextMonth, "", "Start_Koki_Month_Get", nullptr},
    {"LLG3", DateFrom::LogDay, "LG", "Start_Koki_Month_Get", nullptr},
    {"LLG3ADD", DateFrom::NextMonth, "LG", "Start_Koki_Month_Get", nullptr},
    {"PLG3", DateFrom::LogDay, "", "Start_Pwr_Month_Get", nullptr},
    {"PLG3ADD", DateFrom::NextMonth, "", "Start_Pwr_Month_Get", nullptr},
};

const JobStep* stepOf(const QString& seq) {
    for (const JobStep& s : kSteps)
        if (seq == QLatin1String(s.name)) return &s;
    return nullptr;
}

void takeDate(App& app, DateFrom from) {
    auto& g = app.g;
    switch (from) {
        case DateFrom::Today:
            setWorkingDate(g, app.clock.now().date().toString(kDateFormat));
            break;
        case DateFrom::LogDay:
            setWorkingDate(g, g.Log_Day);
            break;
        case DateFrom::NextMonth:
            setWorkingDate(g, g.Log_Next_Month);
            g.Dl_DD = QStringLiteral("01");
            break;
    }
}

// The steps of a daily job that owes the days from LOGDAY.TXT on.
bool owingStep(const QString& seq) {
    return seq == QLatin1String("DM3") || seq == QLatin1String("LG3") || seq.startsWith(QLatin1String("KLG3")) ||
           seq.startsWith(QLatin1String("LLG3")) || seq.startsWith(QLatin1String("PLG3"));
}

// A day the master cannot deliver would fail every night: after this many
// failed jobs from one last logged day the console gives those days up.
constexpr int kMissedJobsBeforeMovingOn = 3;

// Where the box of each move-on waits until the operator has seen it, over a
// stop of the console too: C:\ZRDAT\LOGNOTE1.TXT, LOGNOTE2.TXT, ...
const QString kMoveOnNotes = QStringLiteral("C:\\ZRDAT\\LOGNOTE");
const QString kFailTitle = QStringLiteral("ダウンロード不良");

QDate firstOfMonth(const QDate& d) { return QDate(d.year(), d.month(), 1); }

// LOGDAY.TXT := day; a failed write is told, as other failed writes are.
bool writeLogDay(App& app, const QDate& day) {
    if (app.files.writeLines(kLogDay, {day.toString(kDateFormat)})) return true;
    core::Log_File_Failed(app);
    return false;
}

// The month of the last logged day is given up: LOGDAY.TXT moves to the next
// month (today when it is this month), the months owed after it left to the
// nights to come, and the operator learns which days to fetch by hand. When
// what failed was this month's air-conditioner logs, the month before came
// whole that night: this month's logs are what is given up.
void moveOn(App& app) {
    const QDate today = app.clock.now().date();
    const auto from = core::Log_Day_Date(app.files.firstLine(kLogDay));
    if (!from) return;
    const QDate next = firstOfMonth(*from).addMonths(1);
    const bool thisMonthsLogs = app.g.Auto_Seq == QLatin1String("KLG3ADD") && next == firstOfMonth(today);
    const QDate to = next > today || thisMonthsLogs ? today : next;
    const QDate first = thisMonthsLogs ? next : *from;
    const QString text = QStringLiteral("自動ﾀﾞｳﾝﾛｰﾄﾞが") + QString::number(kMissedJobsBeforeMovingOn) +
                         QStringLiteral("回続けて完了しませんでした。\n") + first.toString(kDateFormat) +
                         QStringLiteral(" から ") + std::max(first, to.addDays(-1)).toString(kDateFormat) +
                         (thisMonthsLogs ? QStringLiteral(" までの空調子機ﾃﾞｰﾀは") : QStringLiteral(" までのﾃﾞｰﾀは")) +
                         QStringLiteral("取得できていません。\n手動でﾀﾞｳﾝﾛｰﾄﾞしてください。");
    // The note before the move: a stop between the two leaves a box to show,
    // never days given up untold.
    const QString note = core::Keep_Box_Note(app, kMoveOnNotes, text);
    if (!writeLogDay(app, to)) {
        // Nothing was given up: the next night fetches those days again.
        if (!note.isEmpty()) app.files.remove(note);
        return;
    }
    if (app.files.exists(core::kLogMissPath) && !app.files.remove(core::kLogMissPath)) core::Log_File_Failed(app);
    core::Box_Later(app, {text, kFailTitle, core::Buttons::OK, core::Icon::Warning, false}, note);
}

// Runs a job step's starter; a step that does not start ends the job, so
// nothing is left busy with no transfer to end it.
bool startStep(App& app, const char* starter) {
    if (core::transferRunning(app.g)) {
        End_Job(app);
        return false;
    }
    app.entries.call(starter);
    if (core::transferRunning(app.g)) return true;
    End_Job(app);
    return false;
}

core::Transfer demandTransfer(App& app, TransferKind kind) {
    const auto& g = app.g;
    core::Transfer x;
    x.kind = kind;
    x.yy = num(g.Dl_YY);
    x.mm = num(g.Dl_MM);
    x.job = !g.Auto_Seq.isEmpty();
    x.jobStep = g.Auto_Seq;
    Set_Stop_Point(app, x);
    return x;
}

// The daily check's one-day download: it takes the place of a period end's
// one-day download still waiting on the step runner.
void dayOfCheck(App& app) {
    if (core::Form1* f = app.form1()) f->Timer3.setEnabled(false);
    app.g.Auto_Seq = QStringLiteral("LG1");
    startStep(app, "Start_Dmnd_Day_Get");
}

}  // namespace

bool Start_Dmnd_Month_Get(App& app) {
    TransferStart s;
    s.xfer = demandTransfer(app, TransferKind::DemandMonth);
    s.xfer.firstDay = 1;
    s.xfer.days = Month_Days(app, s.xfer.yy, s.xfer.mm);
    s.frame = Dmnd_Month_Req(Year_Flag(s.xfer.yy), s.xfer.yy, s.xfer.mm);
    s.mainPanel = QStringLiteral("ﾃﾞﾏﾝﾄﾞ ﾃﾞｰﾀ取得中");
    return Begin_Transfer(app, s);
}

bool Start_Dmnd_Day_Get(App& app) {
    auto& g = app.g;
    if (core::transferRunning(g)) return false;
    const QString now = app.clock.now().time().toString(QStringLiteral("hh:mm:ss"));
    g.Now_HH = mid(now, 1, 2);
    g.Now_MN = mid(now, 4, 2);
    TransferStart s;
    s.xfer = demandTransfer(app, TransferKind::DemandDay);
    s.xfer.firstDay = num(g.Dl_DD);
    s.xfer.days = 1;
    s.frame = Dmnd_Day_Req(s.xfer.yy, s.xfer.mm, s.xfer.firstDay);
    s.mainPanel = QStringLiteral("ﾃﾞﾏﾝﾄﾞ ﾃﾞｰﾀ取得中");
    return Begin_Transfer(app, s);
}

void Job_Failed(App& app) {
    if (!owingStep(app.g.Auto_Seq) || !core::Log_Day_Owed(app)) return;
    if (core::Log_Day_Missed(app) >= kMissedJobsBeforeMovingOn) moveOn(app);
}

void Show_Move_On_Box(App& app) { core::Show_Kept_Boxes(app, kMoveOnNotes, kFailTitle); }

void Job_Panel(App& app, const QString& text) {
    // A failed job's text stays until the operator clicks it away.
    if (core::Form1* f = app.form1(); f && f->StatusBar1.Panel(2).endsWith(core::kJobFailedText)) return;
    app.setPanel2(text);
}

bool Job_Goes_On_To_Next_Month(App& app) {
    const QDate today = app.clock.now().date();
    const QDate next = QDate::fromString(app.g.Dmnd_Date, kDateFormat);
    if (!next.isValid() || today < next) return false;
    if (today > next) return true;
    // On that month's first day a night that owed yesterday only ends with
    // the month before; one that owes more fetches the slave logs it owes.
    const auto logged = core::Log_Day_Date(app.g.Log_Day);
    return logged && *logged < today.addDays(-1);
}

bool Job_Months_Fetched(App& app) {
    const QDate today = app.clock.now().date();
    // Two months a night: with more owed, the last logged day becomes the
    // first day not fetched, and the next night goes on from there. A night
    // that reaches the month before this one leaves this month's first day:
    // its days are fetched from there, as any night with a day of this month
    // fetches them.
    QDate resume = today;
    const QDate next = QDate::fromString(app.g.Log_Next_Month.left(10), kDateFormat);
    if (next.isValid() && next.addMonths(1) <= firstOfMonth(today)) resume = next.addMonths(1);
    if (!app.files.writeLines(kLogDay, {resume.toString(kDateFormat)})) return false;
    core::Log_Day_Fetched(app);
    return true;
}

void Daily_Check(App& app) {
    auto& g = app.g;
    core::Form1* f = app.form1();
    if (!f) return;
    const int minute = num(g.Now_MN);
    const bool offMinute = minute < 2 || (minute >= 28 && minute <= 31) || minute > 57;
    // Away from the period ends, never over a running transfer, and not while
    // the port is closed (its retry brings it back): try again later.
    const bool portClosed = !app.port || !app.port->PortOpen();
    if (offMinute || core::transferRunning(g) || portClosed) {
        // A port may stay closed for hours: the check waits for it without
        // holding the downloads busy.
        if (portClosed && g.Auto_Seq == QLatin1String("REPEAT")) g.Auto_Seq.clear();
        f->Timer9.restart(50000);
        return;
    }
    f->Timer9.setEnabled(false);
    const QDate today = app.clock.now().date();
    const QString line = app.files.firstLine(kLogDay);
    if (const auto logged = core::Log_Day_Date(line)) {
        g.Log_Day = g.Dmnd_Date = line.left(10);
        setWorkingDate(g, g.Log_Day);
        if (today > *logged) {
            g.Dmnd_Date = g.Log_Next_Month =
                QDate(logged->year(), logged->month(), 1).addMonths(1).toString(kDateFormat);
            g.Auto_Seq = QStringLiteral("DM3");
            startStep(app, "Start_Dmnd_Month_Get");
        } else {
            dayOfCheck(app);
        }
        return;
    }
    // No last logged day: today's data, and from now on a day to go by.
    dayOfCheck(app);
    writeLogDay(app, today);
}

void Step_Runner(App& app) {
    auto& g = app.g;
    const JobStep* step = stepOf(g.Auto_Seq);
    // Any other step leaves the runner armed, to look again at its next tick.
    if (!step) return;
    if (core::Form1* f = app.form1()) f->Timer3.setEnabled(false);
    // The first month is in whole, its demand and its slave logs: a failure
    // in the second no longer asks for it again. Not when the second is this
    // month, whose slave logs only a job from an earlier month fetches. A
    // write that fails here is told by the job's end, which writes again.
    if (g.Auto_Seq == QLatin1String("KLG3ADD") && g.Ch_No == 1) {
        const QDate next = QDate::fromString(g.Log_Next_Month.left(10), kDateFormat);
        if (next.isValid() && next < firstOfMonth(app.clock.now().date()))
            app.files.writeLines(kLogDay, {next.toString(kDateFormat)});
    }
    takeDate(app, step->date);
    if (step->kokiKind) g.Koki_Kind = QString::fromLatin1(step->kokiKind);
    if (startStep(app, step->starter) && step->then) g.Auto_Seq = QString::fromLatin1(step->then);
}

}  // namespace download
