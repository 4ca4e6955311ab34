#include "download/slave_log_transfer.h"

#include <QFile>
#include <algorithm>
#include <limits>

#include "core/services.h"
#include "download/services.h"
#include "download/slave_log_frames.h"
#include "download/slave_log_records.h"
#include "download/transfer.h"
#include "link/services.h"

namespace download {

using core::App;
using core::LogFamily;
using core::SlaveLogState;
using core::Transfer;
using core::TransferKind;
using core::two;

namespace {

const QString kViewerTitle = QStringLiteral("Tolvane_Viewer");
const QString kLoading = QStringLiteral("_ﾀﾞｳﾝﾛｰﾄﾞ中");
constexpr int kHeaderWaitMs = 4000;
constexpr int kContinueWaitMs = 3000;

// What was asked for, and where the transfer stands.
Transfer& xfer(App& app) { return app.g.Xfer; }
SlaveLogState& state(App& app) { return app.g.Slave_Log; }
const LogFamilyInfo& info(const Transfer& x) { return familyInfo(x.family); }
bool portOpen(const App& app) { return app.port && app.port->PortOpen(); }
int count(const QString& twoDigits) { return static_cast<int>(core::val(twoDigits)); }

// --- timers of the main window -------------------------------------------

void armReplyWait(App& app, int ms) {
    if (core::Form1* f = app.form1()) f->Timer7.restart(ms);
}
void stopReplyWait(App& app) {
    if (core::Form1* f = app.form1()) f->Timer7.setEnabled(false);
}
void pausePolling(App& app) {
    if (core::Form1* f = app.form1()) f->Timer5.setEnabled(false);
}
void resumePolling(App& app, int ms) {
    if (core::Form1* f = app.form1()) f->Timer5.restart(ms);
}
void armStepRunner(App& app, int ms) {
    if (core::Form1* f = app.form1()) f->Timer3.restart(ms);
}

void pauseDone(App& app);
void lateEnd(App& app);

ui::Timer& ownTimer(App& app, std::unique_ptr<ui::Timer>& t, const char* name, void (*tick)(App&)) {
    if (!t) {
        t = std::make_unique<ui::Timer>(app.timers, QString::fromLatin1(name));
        t->onTick = [&app, tick] { tick(app); };
    }
    return *t;
}
ui::Timer& pauseTimer(App& app) { return ownTimer(app, app.g.Log_Pause_Timer, "LogPause", pauseDone); }
ui::Timer& endTimer(App& app) { return ownTimer(app, app.g.Log_End_Timer, "LogLateEnd", lateEnd); }

// --- the family window ---------------------------------------------------

void showStatus(App& app, int window, const QString& text) {
    if (LogProgressView* v = logView(app, window)) v->setLogStatus(text);
}
void stepProgress(App& app, int window, bool wrap = false) {
    LogProgressView* v = logView(app, window);
    if (!v) return;
    int p = v->logProgress() + 1;
    // The range bar counts days of a month: it never shows 32.
    if (wrap && p >= 32) p = 1;
    v->setLogProgress(p);
}

QString dayText(const Transfer& x, const SlaveLogState& st) {
    return info(x).dayHead + two(x.channel) + QStringLiteral(": ") + two(x.yy) + QStringLiteral("年") + two(x.mm) +
           QStringLiteral("月") + st.headDay + QStringLiteral("日") + kLoading;
}
// The day asked for on its own after an early end; a meter is named
// without the "CH_" of its headers' text.
QString fallbackText(const Transfer& x, const SlaveLogState& st) {
    const QString head = x.family == LogFamily::Power ? QStringLiteral("電力計測子機_") : info(x).dayHead;
    return head + two(x.channel) + QStringLiteral(": ") + two(x.yy) + QStringLiteral("年") + two(x.mm) +
           QStringLiteral("月") + st.headDay + QStringLiteral("日") + kLoading;
}
QString rangeText(const Transfer& x) {
    return info(x).rangeHead + two(x.channel) + QStringLiteral(": ") + two(x.yy) + u'/' + two(x.mm) + u'/' +
           two(x.firstDay) + u' ' + kLoading;
}
void showDay(App& app) {
    showStatus(app, xfer(app).window, dayText(xfer(app), state(app)));
    stepProgress(app, xfer(app).window);
}

// --- work files and archive ----------------------------------------------

LogPlace place(const Transfer& x) { return {x.family, x.group, x.yy, x.mm, x.channel}; }

// A file that cannot be written ends the transfer as failed: false, and the
// caller stops, so no later day is filed after a missing one.
bool written(App& app, bool ok) {
    if (!ok) Transfer_Failed(app, Last_Failure(app));
    return ok;
}

// Records of a day being received wait in memory and reach the work files
// with one write each as the day is filed: nothing reads those files before
// then, a day cut short is asked for again anyway, and an open and a close
// per record cost more than the rest of its handling.
void dropRecords(App& app) {
    SlaveLogState& st = state(app);
    st.dayLines.clear();
    st.monLines.clear();
    xfer(app).dayRecords.clear();
}
bool writeRecords(App& app) {
    SlaveLogState& st = state(app);
    const bool ok = app.files.appendLines(kKokiDayFile, st.dayLines) && app.files.appendLines(kKokiMonFile, st.monLines);
    dropRecords(app);
    return written(app, ok);
}

// The work file starts afresh with its header (a work file, so no atomic replace).
bool writeDayHeader(App& app) {
    dropRecords(app);
    return written(app, app.files.remove(kKokiDayFile) &&
                            app.files.appendLine(kKokiDayFile, dayHeader(xfer(app).yy, xfer(app).mm, state(app).dayNo)));
}

bool copyTo(App& app, const QString& from, const QString& to) {
    return to.isEmpty() || written(app, app.files.copy(from, to));
}

// The finished day into the day folder (and the month folder where the family keeps one).
// A day held until its reading settles goes into the month work file now,
// and into the archive with the reading.
bool fileDay(App& app, bool hold = false) {
    const int day = state(app).dayNo;
    if (!writeRecords(app)) return false;
    if (hold) {
        const auto real = app.files.map(kKokiDayFile);
        QFile f(real.value_or(QString()));
        const QByteArray bytes = real && f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        Hold_File(app, dayFolderCopy(place(xfer(app)), day), bytes);
        Hold_File(app, monthFolderCopy(place(xfer(app)), day), bytes);
        return true;
    }
    return copyTo(app, kKokiDayFile, dayFolderCopy(place(xfer(app)), day)) &&
           copyTo(app, kKokiDayFile, monthFolderCopy(place(xfer(app)), day));
}
bool fileMonth(App& app) { return copyTo(app, kKokiMonFile, monthLogFile(place(xfer(app)))); }

// Header kinds that close the day before them in a month answer ("M" is
// sent for the same days as "D"); meters close days at every header.
bool closesDays(const Transfer& x, const QString& kind) {
    return x.family == LogFamily::Power || kind == QLatin1String("D") || kind == QLatin1String("M");
}
bool isStopDay(App& app) {
    const Transfer& x = xfer(app);
    return x.stopDay != 0 && state(app).dayNo == x.stopDay;
}
// Every day filed must hold every record the master unit keeps of it: 48,
// or those before the stop point on its day, whatever its header's kind.
bool dayComplete(App& app) { return state(app).slot == (isStopDay(app) ? xfer(app).stopSlot : 48); }
// A day that did not add up, or today closed without the half hour in
// progress, is held until the answer ends and filed only when the master
// sends it so every time; a day without records is filed with its header
// line alone. One that came whole before lost records on the line: its
// whole copy stands in for it, in the day files and the month file alike.
DayVerdict dayFileable(App& app, bool stopDayUnmet) {
    const Transfer& x = xfer(app);
    SlaveLogState& st = state(app);
    const qint64 key = Reading_Key(x.channel, x.yy, x.mm, st.dayNo);
    DayCopy day;
    day.records = x.dayRecords;
    day.whole = dayComplete(app) && !stopDayUnmet;
    day.monthLines = st.monLines;
    day.dayLines = st.dayLines;
    const DayVerdict v = Day_Ended(app, key, day, isStopDay(app));
    if (v != DayVerdict::Known) return v;
    const DayCopy* whole = Settled_Day(app, key);
    st.dayLines = whole->dayLines;
    st.monLines = whole->monthLines;
    return DayVerdict::File;
}

void makeFolders(App& app) {
    for (const QString& dir : logFolders(place(xfer(app)))) app.files.makeDir(dir);
}

// --- sending --------------------------------------------------------------

// The request leaves as the counters and work files stand now; a resend
// puts them back to this point.
void keepSent(App& app) {
    SlaveLogState& st = state(app);
    st.sent.rcvState = st.rcvState;
    st.sent.headKind = st.headKind;
    st.sent.dayNo = st.dayNo;
    st.sent.restDays = st.restDays;
    const auto day = app.files.map(kKokiDayFile);
    QFile f(day.value_or(QString()));
    st.sent.dayFile = day && f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    const auto mon = app.files.map(kKokiMonFile);
    st.sent.monLength = xfer(app).month && mon ? QFile(*mon).size() : -1;
}

// A request that cannot leave ends the transfer as a silent line does.
void giveUp(App& app) {
    app.g.Retry_Count = 3;
    mlink::Reply_Timeout(app);
}

// Frame, Last_Cmd, then the reply wait.
void sendRequest(App& app, const QByteArray& frame, int waitMs) {
    keepSent(app);
    Reading_Begin(app);
    if (!mlink::Output_Frame(app, frame)) {
        giveUp(app);
        return;
    }
    app.g.Last_Cmd = QString::fromLatin1(frame);
    app.g.Retry_Count = 0;
    armReplyWait(app, waitMs);
}

// Correction value and fan current of the channel from the name stores.
void takeCorrection(App& app) {
    Transfer& x = xfer(app);
    auto asInt = [](const QString& cell) { return static_cast<int>(core::cint(core::val(cell))); };
    x.coef = x.fanCurrent = 0;
    if (x.family == LogFamily::Aircon) {
        x.coef = asInt(app.g.Form19.cell(x.channel, core::Aircon_Channel_Record::Correction));
        x.fanCurrent = asInt(app.g.Form19.cell(x.channel, core::Aircon_Channel_Record::FanCurrent));
    } else if (x.family == LogFamily::Load) {
        x.coef = asInt(app.g.Form31.cell(x.channel, core::Load_Channel_Record::Correction));
    }
}

// The stop point applies to the requests of the month the transfer started in.
void takeStopDay(App& app) {
    Transfer& x = xfer(app);
    const bool current = x.startDay.year() % 100 == x.yy && x.startDay.month() == x.mm;
    x.stopDay = current ? x.startDay.day() : 0;
}

// Counters, work files, folders and state of a new request; polling paused.
// False when a work file could not be written (the transfer has failed).
bool beginRequest(App& app) {
    auto& g = app.g;
    Transfer& x = xfer(app);
    SlaveLogState& st = state(app);
    x.kind = TransferKind::SlaveLog;
    st.rcvState = x.month ? QStringLiteral("M") : QStringLiteral("Q");
    st.headKind.clear();
    st.dayNo = x.month ? 1 : x.firstDay;
    st.restDays = x.days;
    st.slot = 0;
    st.stop = 0;
    st.stale = false;
    takeStopDay(app);
    stopReplyWait(app);
    pausePolling(app);
    g.Dl_State = 2;
    g.Dl_Kind = x.month ? QStringLiteral("0") : QStringLiteral("1");
    g.Pwr_Mode = x.family == LogFamily::Power ? QStringLiteral("ON") : QString();
    makeFolders(app);
    return writeDayHeader(app) &&
           (!x.month || written(app, app.files.writeLines(kKokiMonFile, {monthHeader(x.yy, x.mm)})));
}

// The one-day request of the range's day and channel, after `pauseMs`.
void requestDay(App& app, int pauseMs) {
    Transfer& x = xfer(app);
    x.yy = x.rangeDate.year() % 100;
    x.mm = x.rangeDate.month();
    x.firstDay = x.rangeDate.day();
    x.month = false;
    x.days = 1;
    takeCorrection(app);
    if (beginRequest(app)) pauseTimer(app).restart(pauseMs);
}

void pauseDone(App& app) {
    pauseTimer(app).setEnabled(false);
    const Transfer& x = xfer(app);
    // The transfer may have ended while the request waited.
    if (app.g.Dl_State != 2 || x.kind != TransferKind::SlaveLog || state(app).rcvState != QLatin1String("Q")) return;
    sendRequest(app, Slave_Log_Day_Req(x.family, x.channel, x.yy, x.mm, x.firstDay), kContinueWaitMs);
}

// --- job -----------------------------------------------------------------

QDate pcToday(App& app) { return app.clock.now().date(); }

void enterFamily(App& app, LogFamily f) {
    auto& g = app.g;
    g.Unit_Kind = f == LogFamily::Load    ? QStringLiteral("ZR4")
                  : f == LogFamily::Power ? QStringLiteral("ZR2")
                                          : QStringLiteral("ZR1");
    g.Koki_Kind = f == LogFamily::Load ? QStringLiteral("LG") : QString();
    g.Pwr_Mode = f == LogFamily::Power ? QStringLiteral("ON") : QString();
    g.Temp_Mode.clear();
    g.Log_Cmd = f == LogFamily::Power ? QStringLiteral("GP") : QStringLiteral("GL");
    g.Grp_No = QStringLiteral("01");
    core::Load_CH_Names(app);
    if (f == LogFamily::Load) core::Load_LH_Names(app);
}

// What became of the job after one channel's month.
enum class JobMove {
    On,      // next channel, month or family, or the end without LOGDAY.TXT
    LogDay,  // the end with LOGDAY.TXT written, which leaves the windows' texts alone
    Failed,  // that LOGDAY.TXT could not be written
};

// The daily job has fetched all it set out to: it ends.
void jobDone(App& app) {
    core::Log_Day_Fetched(app);
    End_Job(app);
}

// The job after one channel's month: next channel, the following month, the
// next family, or the end.
JobMove jobStep(App& app) {
    auto& g = app.g;
    const QString job = xfer(app).jobStep;
    // A job ended or moved on meanwhile is not taken up again by a late reply.
    if (job.isEmpty() || g.Auto_Seq != job) return JobMove::On;
    const QDate next = QDate::fromString(g.Log_Next_Month.left(10), QStringLiteral("yyyy/MM/dd"));
    const bool later = next.isValid() && pcToday(app) >= next;
    const int aircons = count(g.Max_Ch_Aircon), loads = count(g.Max_Ch_Load), meters = count(g.Max_Ch_Pwr);
    auto move = [&](const char* step, LogFamily f, int ms) {
        g.Auto_Seq = QString::fromLatin1(step);
        g.Ch_No = 1;
        enterFamily(app, f);
        armStepRunner(app, ms);
    };
    auto next_ = [&](LogFamily f, int ms) {
        g.Ch_No = g.Ch_No + 1;
        enterFamily(app, f);
        armStepRunner(app, ms);
    };
    const auto step = [&](const char* name) { return job.startsWith(QLatin1String(name)); };
    const bool added = job.endsWith(QLatin1String("ADD"));
    if (step("KLG3")) {
        if (aircons > g.Ch_No) {
            next_(LogFamily::Aircon, 1500);
        } else if (later && !added) {
            move("KLG3ADD", LogFamily::Aircon, 2000);
        } else if (later) {
            // Both months are in: the last logged day moves on. A write that
            // fails leaves the old day, for the next job to fetch again.
            const bool written = Job_Months_Fetched(app);
            End_Job(app);
            Job_Panel(app, kViewerTitle);
            return written ? JobMove::LogDay : JobMove::Failed;
        } else if (loads != 0) {
            move("LLG3", LogFamily::Load, 1500);
        } else if (meters != 0) {
            move("PLG3", LogFamily::Power, 1500);
        } else {
            jobDone(app);
        }
    } else if (step("LLG3")) {
        if (loads > g.Ch_No) {
            next_(LogFamily::Load, 1500);
        } else if (later && !added) {
            move("LLG3ADD", LogFamily::Load, 2000);
        } else if (meters != 0) {
            move("PLG3", LogFamily::Power, 2000);
        } else {
            jobDone(app);
        }
    } else if (step("PLG3")) {
        if (meters > g.Ch_No) {
            next_(LogFamily::Power, 3000);
        } else if (later && !added) {
            move("PLG3ADD", LogFamily::Power, 3000);
        } else {
            jobDone(app);
        }
    }
    return JobMove::On;
}

// --- ends ----------------------------------------------------------------

void endOfDownload(App& app, bool windowTexts = true) {
    auto& g = app.g;
    Transfer& x = xfer(app);
    SlaveLogState& st = state(app);
    const bool jobRuns = !g.Auto_Seq.isEmpty();
    const bool power = x.family == LogFamily::Power;
    if (power) {
        if (!jobRuns) {
            g.Pwr_Mode.clear();
            app.setPanel2(kViewerTitle);
            showStatus(app, 42, info(x).endText);
        }
        g.Status_Msg = QStringLiteral("OK");
        g.Unit_Kind.clear();
    } else if (x.job) {
        // A job's transfers show in the main window only; its end rests it.
        if (!jobRuns) {
            g.Unit_Kind.clear();
            g.Disp_Off.clear();
            app.setPanel2(kViewerTitle);
        }
    }
    if (!power && (!x.job || (!jobRuns && windowTexts))) {
        showStatus(app, 13, info(x).endText);
        showStatus(app, 49, info(x).endText);
    }
    x.kind = TransferKind::None;
    g.Dl_Kind.clear();
    g.Dl_State = 0;
    st.stop = 0;
    st.stale = false;
    st.rcvState.clear();
    st.headKind.clear();
    resumePolling(app, power || jobRuns ? 3000 : 1000);
    stopReplyWait(app);
    endTimer(app).setEnabled(false);
    if (x.job) return;
    // A bar never passes its maximum: this fills it.
    if (LogProgressView* v = logView(app, x.window)) v->setLogProgress(std::numeric_limits<int>::max());
    // The all-channel window tells the end of every fetch by hand, whichever
    // window started it.
    app.forms.refresh(30, kLogEnded);
}

// The transfer's data are filed: the job moves on and the download ends.
void finishTransfer(App& app) {
    const JobMove move = xfer(app).job ? jobStep(app) : JobMove::On;
    const QString failure = move == JobMove::Failed ? Last_Failure(app) : QString();
    endOfDownload(app, move == JobMove::On);
    // The data are filed, but the job's end could not be noted: the transfer
    // ends as given up, naming the file, never as a success.
    if (move == JobMove::Failed) Transfer_Failed(app, failure);
}

void lateEnd(App& app) {
    endTimer(app).setEnabled(false);
    if (state(app).rcvState == QLatin1String("E")) finishTransfer(app);
}

// Day N of a request of several days did not come: ask for the next day on
// its own. Its header only shows, its "OK" files it; the month file goes on.
void fallback(App& app) {
    const Transfer& x = xfer(app);
    SlaveLogState& st = state(app);
    st.dayNo = st.dayNo + 1;
    st.rcvState = QStringLiteral("Q");
    st.headKind.clear();
    st.slot = 0;
    st.stop = 0;
    st.stale = false;
    app.g.Retry_Count = 0;
    if (!writeDayHeader(app)) return;
    pausePolling(app);
    st.headDay = two(st.dayNo);
    if (!x.job) {
        showStatus(app, x.window, fallbackText(x, st));
        stepProgress(app, x.window);
    }
    sendRequest(app, Slave_Log_Day_Req(x.family, x.channel, x.yy, x.mm, st.dayNo), info(x).fallbackWait);
}

// The last channel of an all-slaves run: its end, never past 99 or the count.
int lastChannel(App& app) {
    const Transfer& x = xfer(app);
    const auto& g = app.g;
    const QString& max = x.family == LogFamily::Power         ? g.Max_Ch_Pwr
                         : x.family == LogFamily::Load        ? g.Max_Ch_Load
                         : x.family == LogFamily::Temperature ? g.Max_Ch_Temp
                                                              : g.Max_Ch_Aircon;
    return std::min({x.chTo, 99, count(max)});
}

void nextChannel(App& app) {
    Transfer& x = xfer(app);
    x.channel = x.channel + 1;
    x.rangeDate = x.rangeFrom;
    if (LogProgressView* v = logView(app, x.window)) v->setLogProgress(0);
}

// The range goes on with its next day, or the all-slaves run with its next
// channel; false when nothing is left.
bool continueRange(App& app) {
    Transfer& x = xfer(app);
    if (x.rangeDate < x.rangeTo) {
        x.rangeDate = x.rangeDate.addDays(1);
        requestDay(app, kContinuePauseMs);
        return true;
    }
    if (!x.allSlaves || x.channel >= lastChannel(app)) {
        stopReplyWait(app);
        return false;
    }
    // A run that reached today's stop point gives the master time to finish,
    // and takes its first "R1" for the old request.
    const bool reachedStop = state(app).stop == 1;
    nextChannel(app);
    state(app).chLoop = reachedStop;
    requestDay(app, reachedStop ? kNextChannelPauseMs : kContinuePauseMs);
    return true;
}

void endOfData(App& app) {
    SlaveLogState& st = state(app);
    if (st.rcvState == QLatin1String("E")) {
        finishTransfer(app);
        return;
    }
    const bool stopDayUnmet = isStopDay(app) && st.stop != 1;
    const DayVerdict v = dayFileable(app, stopDayUnmet);
    stopReplyWait(app);
    if (!fileDay(app, v == DayVerdict::Hold)) return;
    st.restDays = st.restDays - 1;
    // The answer is over: its days are the master's, or it goes again.
    if (!Reading_Settled(app, stopDayUnmet)) return;
    if (st.restDays > 0) {
        fallback(app);
        return;
    }
    if (xfer(app).month && !fileMonth(app)) return;
    if (xfer(app).range && continueRange(app)) return;
    finishTransfer(app);
}

void slaveFailure(App& app) {
    auto& g = app.g;
    Transfer& x = xfer(app);
    SlaveLogState& st = state(app);
    if (!x.allSlaves) {
        // The console is free before the box, and the box waits for this
        // reply's handling to end: nothing waits on the operator.
        g.Last_Cmd.clear();
        g.Dl_State = 0;
        x.kind = TransferKind::None;
        resumePolling(app, 3000);
        g.Poll_Phase = 0;
        stopReplyWait(app);
        core::Box_Later(app, {info(x).failText, info(x).failTitle, core::Buttons::OK, core::Icon::Warning, false});
        return;
    }
    if (st.chLoop) {
        armReplyWait(app, kContinueWaitMs);
        g.Retry_Count = 0;
        st.chLoop = false;
        return;
    }
    if (x.channel >= lastChannel(app)) {
        endOfDownload(app);
        return;
    }
    nextChannel(app);
    g.Retry_Count = 0;
    requestDay(app, kContinuePauseMs);
}

// A header closes the previous day of a month transfer.
void closeDay(App& app) {
    const Transfer& x = xfer(app);
    SlaveLogState& st = state(app);
    const DayVerdict v = dayFileable(app, false);
    st.headDay = two(st.dayNo);
    if (!x.job) showDay(app);
    armReplyWait(app, kHeaderWaitMs);
    if (!fileDay(app, v == DayVerdict::Hold)) return;
    st.restDays = st.restDays - 1;
    st.dayNo = st.dayNo + 1;
    st.slot = 0;
    app.g.Retry_Count = 0;
    if (!writeDayHeader(app)) return;
    if (st.restDays > 0) return;
    if (!Reading_Settled(app, false) || !fileMonth(app)) return;
    if (portOpen(app)) mlink::Send_Body(app, QStringLiteral("FN"));
    st.rcvState = QStringLiteral("E");
    stopReplyWait(app);
    app.g.Dl_State = 0;
    endTimer(app).restart(kLateEndMs);
}

// Records carry no day: a header must name the day the console files next,
// or the records after it would go under another date. Only the later
// headers of a month whose headers close no days are not read.
enum class HeaderDay { Expected, Earlier, Broken };
HeaderDay headerDay(App& app) {
    const SlaveLogState& st = state(app);
    // Kind and day as their bytes came.
    const QString buf = mlink::Rcv_Body(app);
    const bool running = st.rcvState == QLatin1String("1");
    if (running && !closesDays(xfer(app), st.headKind)) return HeaderDay::Expected;
    const QString named = core::mid(buf, 5, 2);
    const int expected = running ? st.dayNo + 1 : st.dayNo;
    if (core::isDigits(named, 2) && count(named) == expected) return HeaderDay::Expected;
    // Before the answer's first header this is an earlier answer arriving
    // late; within the answer, a day went missing on the line.
    const bool first = st.rcvState == QLatin1String("M") || (st.rcvState == QLatin1String("Q") && st.headKind.isEmpty());
    return first ? HeaderDay::Earlier : HeaderDay::Broken;
}

bool logRunning(const App& app) { return app.g.Xfer.kind == TransferKind::SlaveLog && !app.g.Slave_Log.rcvState.isEmpty(); }
bool receiving(const App& app) { return logRunning(app) && app.g.Dl_State == 2; }

// A new transfer's context: what is asked for, taken once.
Transfer newTransfer(App& app, LogFamily family, int ch, const QString& group, const QDate& day, bool month,
                     int stopMinuteAbove = 30) {
    Transfer x;
    x.kind = TransferKind::SlaveLog;
    x.family = family;
    x.channel = ch;
    x.group = group;
    x.window = familyInfo(family).window;
    x.yy = day.year() % 100;
    x.mm = day.month();
    x.month = month;
    x.firstDay = month ? 1 : day.day();
    x.days = month ? Month_Days(app, x.yy, x.mm) : 1;
    if (x.days < 1) x.days = 1;
    Set_Stop_Point(app, x, stopMinuteAbove);
    const auto& g = app.g;
    x.startDay = QDate(2000 + count(g.Now_YY), count(g.Now_MM), count(g.Now_DD));
    return x;
}

// Starts the request in the context: work files, folders, state, the frame.
void startRequest(App& app, int firstWait) {
    Transfer& x = xfer(app);
    takeCorrection(app);
    if (!beginRequest(app)) return;
    const QByteArray frame = x.month      ? Slave_Log_Month_Req(x.family, x.channel, x.yy, x.mm, 1, x.days)
                             : x.yearless ? Slave_Log_Day_Req_Yearless(x.family, x.channel, x.mm, x.firstDay)
                                          : Slave_Log_Day_Req(x.family, x.channel, x.yy, x.mm, x.firstDay);
    if (x.job) app.setPanel2(QStringLiteral("CH_") + two(x.channel) + info(x).startText);
    sendRequest(app, frame, firstWait);
}

void startJobMonth(App& app, bool power) {
    auto& g = app.g;
    if (core::transferRunning(g)) return;
    const LogFamily family = power ? LogFamily::Power
                             : g.Koki_Kind == QLatin1String("LG") || g.Auto_Seq.startsWith(QLatin1String("LLG3"))
                                 ? LogFamily::Load
                                 : LogFamily::Aircon;
    // The job asks for the whole month, as the windows do: the days are
    // numbered from day 01, so a month from any other day would be misfiled.
    const QDate month(2000 + count(g.Dl_YY), count(g.Dl_MM), 1);
    if (!core::isDigits(g.Dl_YY, 2) || !core::isDigits(g.Dl_MM, 2) || !month.isValid() || g.Ch_No < 1 ||
        g.Ch_No > 99)
        return;
    if (!Port_Ready(app, true)) return;
    const QString group = family == LogFamily::Aircon && core::isDigits(g.Grp_No, 2) ? g.Grp_No : QStringLiteral("01");
    g.Xfer = newTransfer(app, family, g.Ch_No, group, month, true);
    g.Xfer.job = true;
    g.Xfer.jobStep = g.Auto_Seq;
    startRequest(app, familyInfo(family).monthFirstWait);
    g.Disp_Off = QStringLiteral("OFF");
}

}  // namespace

LogProgressView* logView(App& app, int number) { return dynamic_cast<LogProgressView*>(app.forms.byNumber(number)); }

bool startLogByHand(App& app, const LogStart& s) {
    auto& g = app.g;
    if (core::transferRunning(g) || !s.date.isValid() || s.channel < 1 || s.channel > 99 ||
        !core::isDigits(s.group, 2))
        return false;
    if (!Port_Ready(app, false)) return false;
    Transfer x = newTransfer(app, s.family, s.channel, s.group, s.date, s.month, s.stopMinuteAbove);
    x.yearless = s.yearless && !s.month && !s.range;
    x.origin = s.origin;
    if (!s.month && s.range) {
        x.range = true;
        x.rangeFrom = x.rangeDate = s.date;
        x.rangeTo = s.rangeTo.isValid() ? s.rangeTo : s.date;
        x.allSlaves = s.allSlaves;
        x.chFrom = s.channel;
        x.chTo = s.allSlaves ? s.chTo : s.channel;
    }
    g.Xfer = x;
    g.Disp_Off.clear();
    state(app).chLoop = false;
    startRequest(app, s.firstWait);
    return true;
}

void Start_Koki_Month_Get(App& app) { startJobMonth(app, false); }
void Start_Pwr_Month_Get(App& app) { startJobMonth(app, true); }

void Rcv_Log_Day_Head(App& app) {
    const Transfer& x = xfer(app);
    SlaveLogState& st = state(app);
    // A header with no log transfer under way (or after the month's close) arms nothing.
    if (!receiving(app) || st.rcvState == QLatin1String("E")) return;
    stopReplyWait(app);
    const QString buf = mlink::Rcv_Body(app);
    switch (headerDay(app)) {
        case HeaderDay::Expected: st.stale = false; break;
        case HeaderDay::Earlier:
            // The rest of an answer the console no longer waits for: its
            // records would be filed under the days of the one asked for.
            st.stale = true;
            armReplyWait(app, kHeaderWaitMs);
            return;
        case HeaderDay::Broken: Transfer_Broken(app); return;
    }
    if (x.range) {
        showStatus(app, x.window, rangeText(x));
        stepProgress(app, x.window, true);
    }
    const bool power = x.family == LogFamily::Power;
    if (st.rcvState == QLatin1String("Q")) {
        st.headKind = power ? QStringLiteral("D") : core::mid(buf, 4, 1);
        st.headDay = core::mid(buf, 5, 2);
        if (!x.job || power) showDay(app);
    } else if (st.rcvState == QLatin1String("M")) {
        // Meters close a day at every later header, whatever kind it names.
        st.headKind = power ? QStringLiteral("D") : core::mid(buf, 4, 1);
        st.headDay = core::mid(buf, 5, 2);
        st.rcvState = QStringLiteral("1");
        if (!x.job || power) showDay(app);
    } else if (st.rcvState == QLatin1String("1") && closesDays(x, st.headKind)) {
        closeDay(app);
        return;
    } else if (st.rcvState == QLatin1String("1")) {
        // A header that closes no day still ends the first one: what follows
        // is another day's, and the days after it are asked for one by one.
        st.stop = 2;
    }
    armReplyWait(app, kHeaderWaitMs);
}

void Rcv_Log_Data(App& app) {
    auto& g = app.g;
    Transfer& x = xfer(app);
    SlaveLogState& st = state(app);
    // The record as its bytes came: its length and digits are judged on them.
    const QString body = mlink::Rcv_Body(app);
    g.Rcv_Buf.clear();
    // Records during another kind of transfer would shift its counters.
    if (core::transferRunning(g) && !logRunning(app)) return;
    if (body.left(1) != QLatin1Char(info(x).recordCode)) return;
    if (receiving(app)) armReplyWait(app, kHeaderWaitMs);
    if (st.stop != 0 || (st.stale && receiving(app))) return;
    // A month answer opens with a header: records before it, or a 49th in a
    // day, mean frames were lost or merged on the line.
    if (st.rcvState == QLatin1String("M") || st.slot >= 48) {
        if (receiving(app)) Transfer_Broken(app);
        return;
    }
    // The half hour in progress is dropped unread, whatever it holds.
    if (x.stopDay != 0 && st.slot == x.stopSlot && st.dayNo == x.stopDay) {
        st.stop = 1;
        if (portOpen(app)) mlink::Send_Body(app, QStringLiteral("FN"));
        return;
    }
    // A byte lost, added or changed on the line (no parity, no checksum)
    // shows only as another length or a non-digit: never filed as a reading.
    if (!recordWhole(x.family, body)) {
        if (receiving(app)) Transfer_Broken(app);
        return;
    }
    if (!x.job && !x.range && !x.month) stepProgress(app, x.window);
    const LogFields r = recordFields(x.family, body, x.coef, x.fanCurrent);
    const QString dayLine = Koki_Log_Record(st.dayNo, st.slot, r);
    const QString monLine = x.month ? monthLogLine(x.family, st.dayNo, st.slot, r) : QString();
    if (receiving(app)) {
        x.dayRecords << body.toLatin1();
        st.dayLines << dayLine;
        if (x.month) st.monLines << monLine;
    } else {
        // No day being received will file them: they go straight on.
        if (!written(app, app.files.appendLine(kKokiDayFile, dayLine))) return;
        if (x.month && !written(app, app.files.appendLine(kKokiMonFile, monLine))) return;
    }
    st.slot = st.slot + 1;
}

void Rcv_Log_Result(App& app) {
    auto& g = app.g;
    if (!logRunning(app)) return;
    const bool closed = state(app).rcvState == QLatin1String("E");
    if (!closed && g.Dl_State != 2) return;
    // Results are read by their first two characters, as their layout says:
    // a lost or merged record still shows in the day's count.
    const QString code = g.Rcv_Buf.left(2);
    const bool end = code == QLatin1String("OK") || code == QLatin1String("R5");
    const bool refused = code == QLatin1String("R1") || code == QLatin1String("R2") || code == QLatin1String("NG");
    if (end && !closed && state(app).stale) {
        // The end of the earlier answer: the one asked for is still to come.
        state(app).stale = false;
        return;
    }
    if (end || (closed && refused)) {
        endOfData(app);
    } else if (xfer(app).job && refused) {
        // The job skips a channel that cannot be had.
        stopReplyWait(app);
        finishTransfer(app);
    } else if (code == QLatin1String("R1")) {
        g.Rcv_Buf.clear();
        slaveFailure(app);
    }
    // "R2", "NG" by hand: the reply wait resends the request.
}

void Restore_Log_Request(App& app) {
    SlaveLogState& st = state(app);
    if (!receiving(app)) return;
    st.rcvState = st.sent.rcvState;
    st.headKind = st.sent.headKind;
    st.dayNo = st.sent.dayNo;
    st.restDays = st.sent.restDays;
    st.slot = 0;
    st.stop = 0;
    // What still comes of the earlier answer is not the new one's.
    st.stale = true;
    dropRecords(app);
    // Work files that cannot be put back would file the answer on top of
    // what the earlier one left: the transfer ends, naming the file.
    written(app, app.files.writeBytes(kKokiDayFile, st.sent.dayFile) &&
                     (st.sent.monLength < 0 || app.files.cutBack(kKokiMonFile, st.sent.monLength)));
}

void installSlaveLogs(App& app) {
    auto& e = app.entries;
    e.set("Rcv_Koki_Day_Head", [&app] { Rcv_Log_Day_Head(app); });
    e.set("Rcv_Pwr_Day_Head", [&app] { Rcv_Log_Day_Head(app); });
    e.set("Rcv_Koki_Data", [&app] { Rcv_Log_Data(app); });
    e.set("Rcv_Pwr_Data", [&app] { Rcv_Log_Data(app); });
    e.set("Rcv_Koki_Log_Result", [&app] { Rcv_Log_Result(app); });
    e.set("Rcv_Pwr_Log_Result", [&app] { Rcv_Log_Result(app); });
    e.set("Start_Koki_Month_Get", [&app] { Start_Koki_Month_Get(app); });
    e.set("Start_Pwr_Month_Get", [&app] { Start_Pwr_Month_Get(app); });
}

}  // namespace download
