// The demand replies: "MD" half-hour records and "MX" daily maxima into the
// work files, "DK" files the day (and the month) into the archive and moves
// the job on.
#include <QFile>

#include "core/services.h"
#include "download/demand_download_window.h"
#include "download/services.h"
#include "download/transfer.h"
#include "link/services.h"

namespace download {

using core::App;
using core::digitsAt;
using core::mid;
using core::TransferKind;
using core::two;

namespace {

const QString kViewerTitle = QStringLiteral("Tolvane_Viewer");
const QString kDone = QStringLiteral("ダウンロード終了");
const QChar kTab = u'\t';

QString alarmDigit(const QString& body) {
    const QString d = mid(body, 16, 1);
    return d.size() == 1 && d[0] >= u'0' && d[0] <= u'7' ? d : QStringLiteral("0");
}

QString slotLabel(int slot) {
    if (slot < 0 || slot > 47) return {};
    return two(slot / 2) + (slot % 2 ? QStringLiteral(":30") : QStringLiteral(":00"));
}

// Each record of the running transfer gives the master unit three more seconds.
void rearmTimeout(App& app) {
    if (core::Form1* f = app.form1()) f->Timer7.restart(3000);
}

void sendStop(App& app) {
    app.g.Dl_Stop = 1;
    mlink::Output_Frame(app, Stop_Req());
}

void tellWindow(App& app, int window, const QString& text) {
    app.g.Dl_Win_Msg = text;
    app.forms.refresh(window, kDlPanel);
}

// The demand window's download ended well: its text, and its bar full.
void tellDone(App& app) {
    tellWindow(app, 5, kDone);
    app.forms.refresh(5, kDlFull);
}

// Work file into the archive. A work file that is not there (a day without
// records) files nothing, so an archived day is never replaced by an empty one.
// A failed copy ends the transfer as failed (nothing later is filed after it)
// and returns false; the caller then stops.
bool archive(App& app, const QString& work, const QString& target) {
    if (target.isEmpty() || !app.files.exists(work)) return true;
    if (app.files.copy(work, target)) return true;
    Transfer_Failed(app, Last_Failure(app));
    return false;
}

// The bytes of a work file; none when it is not there (a day without records).
QByteArray workBytes(const App& app, const QString& work) {
    const auto real = app.files.map(work);
    QFile f(real.value_or(QString()));
    return real && f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The records of the closing day: all 48, or those before the stop point on
// its day. Anything else means a frame was lost or merged on the way.
bool dayComplete(const App& app, const core::Transfer& x) {
    const auto& g = app.g;
    const int expected = x.stopDay != 0 && x.stopDay == g.Dmnd_DD ? x.stopSlot : 48;
    return g.Slot_No == expected;
}

bool stopDay(const App& app, const core::Transfer& x) { return x.stopDay != 0 && x.stopDay == app.g.Dmnd_DD; }

// Today closed by the master before the half hour in progress came.
bool stopDayUnmet(const App& app, const core::Transfer& x) { return stopDay(app, x) && app.g.Dl_Stop != 1; }

// The closing day, kept with its reading: records carry no day, so which
// date they are filed under is known only once the reading has ended in step.
void stageDay(App& app, const core::Transfer& x, bool whole) {
    const auto& g = app.g;
    DayCopy day;
    day.records = x.dayRecords;
    day.whole = whole;
    day.monthLines = x.dayMonthLines;
    Day_Ended(app, Reading_Key(0, x.yy, x.mm, g.Dmnd_DD), day, stopDay(app, x));
    Hold_File(app, Dmday_Archive(x.yy, x.mm, g.Dmnd_DD), workBytes(app, kDmdayWork));
}

// The settled days of the transfer make its work file of the month (what
// the report of a one-day transfer shows, and the month archive's source).
bool writeMonthWork(App& app, const core::Transfer& x) {
    const int last = x.firstDay + x.days - 1;
    const QStringList lines =
        Settled_Month_Lines(app, Reading_Key(0, x.yy, x.mm, x.firstDay), Reading_Key(0, x.yy, x.mm, last));
    if (app.files.writeLines(kDmndWork, lines)) return true;
    Transfer_Failed(app, Last_Failure(app));
    return false;
}

void removeWork(App& app, const QString& file) {
    if (app.files.exists(file)) app.files.remove(file);
}

// The line has no parity and no checksum: a byte lost, added or changed on
// the way shows only as a record of another length or a non-digit where the
// layout has digits. Both are judged on the bytes as they came (`b` holds one
// character per byte): position 3 is not read; the alarm digit at 16 keeps
// its own rule (anything but "0"-"7" is stored as "0"); an "MX" does not use
// its last two.
bool demandRecordWhole(const QString& b) { return b.size() == 16 && core::isDigits(mid(b, 4, 12), 12); }
bool maximumWhole(const QString& b) { return b.size() == 15 && core::isDigits(mid(b, 4, 10), 10); }

void maximaFiled(App& app) {
    auto& g = app.g;
    const core::Transfer x = g.Xfer;
    // Done only once the maxima are in the archive; a failed copy has ended
    // the transfer with its own box.
    if (!archive(app, kMxdmdWork, MaxDmnd_Archive(x.yy, x.mm))) return;
    tellWindow(app, 10, kDone);
    if (core::Form1* f = app.form1()) {
        f->Timer5.restart(10000);
        f->Timer7.setEnabled(false);
    }
    g.Dl_State = 0;
    g.MaxDmnd_YY = x.yy;
    g.MaxDmnd_MM = x.mm;
    // The view reads the finished transfer's context, then it is over.
    app.entries.call("Show_MAXDMD_Month");
    g.Xfer = {};
}

void maximaEnd(App& app) {
    auto& g = app.g;
    const core::Transfer& x = g.Xfer;
    // Whole when every day asked for came before the "DK" (this month: up to
    // today). The maxima carry no day: an answer short of one cannot say
    // which went missing, and every day after the gap would be filed a day
    // early. However often it comes alike, it is asked for again; the
    // answer has ended, so at once. The fourth short answer gives up.
    if (g.Day_No != x.days || g.Dl_Stop != 1) {
        Transfer_Broken(app, true, true);
        return;
    }
    // Maxima past the count in a reading begun by a resend: the head of the
    // earlier answer made up the count, and the later one ran on.
    if (x.current.resent && x.current.overran) {
        Transfer_Broken(app);
        return;
    }
    Reading_Ended(app, [&app] { maximaFiled(app); });
}

void dayEnd(App& app, const core::Transfer& x) {
    if (!Reading_Settled(app, stopDay(app, x)) || !writeMonthWork(app, x)) return;
    tellWindow(app, 11, kDone);
    app.entries.call("Show_DMND_Day");
    if (!x.job) tellDone(app);
    if (x.job)
        Job_Panel(app, kViewerTitle);
    else
        app.setPanel2(kViewerTitle);
    if (core::Form1* f = app.form1()) f->Timer7.setEnabled(false);
    Job_Reset(app);
}

void nextDay(App& app, const core::Transfer& x) {
    auto& g = app.g;
    removeWork(app, kDmdayWork);
    if (core::Form1* f = app.form1()) {
        f->Timer7.restart(3000);
        f->Timer5.setEnabled(false);
    }
    g.Dmnd_DD = g.Dmnd_DD + 1;
    g.Slot_No = 0;
    g.Xfer.dayRecords.clear();
    g.Xfer.dayMonthLines.clear();
    if (!x.job)
        tellWindow(app, 5,
                   two(g.Dmnd_YY) + QStringLiteral("年") + two(g.Dmnd_MM) + QStringLiteral("月") + two(g.Dmnd_DD) +
                       QStringLiteral("日_ﾀﾞｳﾝﾛｰﾄﾞ中"));
}

// "LG3" done: the air-conditioner logs of channel 1 follow from the step runner.
void toSlaveLogs(App& app) {
    auto& g = app.g;
    g.Auto_Seq = QStringLiteral("KLG3");
    g.Unit_Kind = QStringLiteral("ZR1");
    g.Koki_Kind.clear();
    g.Pwr_Mode.clear();
    g.Temp_Mode.clear();
    g.Log_Cmd = QStringLiteral("GL");
    g.Grp_No = QStringLiteral("01");
    g.Ch_No = 1;
    core::Load_CH_Names(app);
    using R = core::Aircon_Channel_Record;
    g.Koki_Coef = static_cast<short>(core::cint(core::val(g.Form19.cell(1, R::Correction))));
    g.Koki_Offset = static_cast<short>(core::cint(core::val(g.Form19.cell(1, R::FanCurrent))));
    if (core::Form1* f = app.form1()) {
        f->Timer3.restart(1500);
        f->Timer5.restart(2500);
    }
    g.Dl_State = 0;
}

// What follows a month: the next month or the slave logs of a job, or the end.
void monthNext(App& app, const core::Transfer& x) {
    auto& g = app.g;
    if (x.job && x.jobStep == QLatin1String("DM3")) {
        // The next month follows, and the slave logs of both months after it.
        if (Job_Goes_On_To_Next_Month(app)) {
            g.Dl_YY = mid(g.Dmnd_Date, 3, 2);
            g.Dl_MM = mid(g.Dmnd_Date, 6, 2);
            g.Dl_DD = QStringLiteral("01");
            g.Auto_Seq = QStringLiteral("LG3");
            // A closed port ends the job by the port rule.
            Start_Dmnd_Month_Get(app);
        } else {
            core::Log_Day_Fetched(app);
            Job_Reset(app);
        }
        return;
    }
    if (x.job && x.jobStep == QLatin1String("LG3")) {
        toSlaveLogs(app);
        return;
    }
    if (x.job) {
        Job_Reset(app);
        return;
    }
    tellDone(app);
    app.setPanel2(kViewerTitle);
    if (core::Form1* f = app.form1()) {
        f->Timer5.setEnabled(true);
        f->Timer7.setEnabled(false);
    }
}

void monthEnd(App& app, const core::Transfer& x) {
    auto& g = app.g;
    if (!Reading_Settled(app, stopDay(app, x)) ||
        !Drop_Shifted_Days(app, x.yy, x.mm, x.firstDay, x.firstDay + x.days - 1) || !writeMonthWork(app, x) ||
        !archive(app, kDmndWork, Dmnd_Month_Archive(x.yy, x.mm)))
        return;
    removeWork(app, kDmdayWork);
    g.Dl_State = 0;
    g.Xfer = {};
    monthNext(app, x);
}

}  // namespace

void Rcv_Dmnd_Data(App& app) {
    auto& g = app.g;
    // Only the records of a demand transfer: during a slave log or the maxima
    // they would shift that transfer's counters.
    if (g.Dl_State == 0 || !g.Xfer.demand() || g.Dl_Stop == 1) return;
    rearmTimeout(app);
    core::Transfer& x = g.Xfer;
    if (x.stopDay != 0 && x.stopSlot == g.Slot_No && x.stopDay == g.Dmnd_DD) {
        // The half hour in progress: not over yet, so not stored, nor read.
        sendStop(app);
        return;
    }
    const QString b = mlink::Rcv_Body(app);
    if (!demandRecordWhole(b)) {
        Transfer_Broken(app);
        return;
    }
    // A 49th record: a frame of another day was taken for one of this day.
    if (g.Slot_No >= 48) {
        Transfer_Broken(app);
        return;
    }
    const QString first = digitsAt(b, 4, 6);
    const QString second = digitsAt(b, 10, 6);
    const QString alarm = alarmDigit(b);
    const QString date = two(g.Dmnd_YY) + u'/' + two(g.Dmnd_MM) + u'/' + two(g.Dmnd_DD);
    const QString monthLine = date + kTab + slotLabel(g.Slot_No) + kTab + first + kTab + second + kTab + alarm;
    if (!app.files.appendLine(kDmndWork, monthLine) ||
        !app.files.appendLine(kDmdayWork, two(g.Slot_No) + kTab + first + kTab + second + kTab + alarm)) {
        Transfer_Failed(app, Last_Failure(app));
        return;
    }
    x.dayRecords << b.toLatin1();
    x.dayMonthLines << monthLine;
    g.Slot_No = g.Slot_No + 1;
    g.Rcv_Buf.clear();
}

void Rcv_MaxDmnd_Data(App& app) {
    auto& g = app.g;
    if (g.Dl_State == 0 || g.Xfer.kind != TransferKind::MaxDemand) return;
    if (g.Dl_Stop == 1) {
        g.Xfer.current.overran = true;
        return;
    }
    const QString b = mlink::Rcv_Body(app);
    if (!maximumWhole(b)) {
        Transfer_Broken(app);
        return;
    }
    rearmTimeout(app);
    const core::Transfer& x = g.Xfer;
    g.Day_No = g.Day_No + 1;
    g.Rec_Count = g.Rec_Count - 1;
    const QString date = two(x.yy) + u'/' + two(x.mm) + u'/' + two(g.Day_No);
    // This month is read up to today, so that a maximum lost on the line
    // shows in the count; today's, still running, is not filed (but on the
    // 1st, whose only day it is).
    const bool today = x.stopDay != 0 && g.Day_No >= x.stopDay && g.Day_No > 1;
    if (!today && !app.files.appendLine(kMxdmdWork,
                              date + kTab + digitsAt(b, 4, 2) + u':' + digitsAt(b, 6, 2) + kTab + digitsAt(b, 8, 6))) {
        Transfer_Failed(app, Last_Failure(app));
        return;
    }
    g.Rcv_Buf.clear();
    // Every day asked for has come (this month: up to today).
    if (g.Rec_Count == 0) sendStop(app);
}

void Rcv_Dmnd_End(App& app) {
    auto& g = app.g;
    // "DK" is read by its first two characters, as its layout says: a lost
    // or merged record still shows in the day's count.
    if (g.Dl_State == 0) return;
    if (g.Xfer.kind == TransferKind::MaxDemand) {
        maximaEnd(app);
        return;
    }
    // A slave-log transfer ends with its own replies.
    if (!g.Xfer.demand()) return;
    const core::Transfer x = g.Xfer;
    // A day short of its records (none at all included), or today closed
    // without the half hour in progress, may be what the master holds or a
    // loss on the line; every day waits with its reading. A day without
    // records files no day file: the views and the report treat a missing
    // day as one without data.
    stageDay(app, x, dayComplete(app, x) && !stopDayUnmet(app, x));
    if (!x.job) app.forms.refresh(5, kDlProgress);
    g.Rec_Count = g.Rec_Count - 1;
    if (x.kind != TransferKind::DemandDay && g.Rec_Count > 0) {
        nextDay(app, x);
        return;
    }
    Reading_Ended(app, [&app] {
        const core::Transfer x = app.g.Xfer;
        if (x.kind == TransferKind::DemandDay)
            dayEnd(app, x);
        else
            monthEnd(app, x);
    });
}

}  // namespace download
