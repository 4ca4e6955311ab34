#include "download/slave_log_transfer.h"

#include <QFile>
#include <algorithm>

#include "core/services.h"
#include "download/log_progress.h"
#include "download/slave_log_frames.h"
#include "download/slave_log_records.h"
#include "link/services.h"

namespace download {

using core::App;
using core::LogFamily;
using core::SlaveLogContext;
using core::two;

namespace {

const QString kViewerTitle = QStringLiteral("Tolvane_Viewer");
const QString kLoading = QStringLiteral("_ﾀﾞｳﾝﾛｰﾄﾞ中");
constexpr int kHeaderWaitMs = 4000;
constexpr int kContinueWaitMs = 3000;

SlaveLogContext& ctx(App& app) { return app.g.Slave_Log; }
const LogFamilyInfo& info(const SlaveLogContext& c) { return familyInfo(c.family); }
bool isJob(const SlaveLogContext& c) { return !c.jobStep.isEmpty(); }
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
void stopStepRunner(App& app) {
    if (core::Form1* f = app.form1()) f->Timer3.setEnabled(false);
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

QString dayText(const SlaveLogContext& c) {
    return info(c).dayHead + two(c.channel) + QStringLiteral(": ") + two(c.yy) + QStringLiteral("年") + two(c.mm) +
           QStringLiteral("月") + c.headDay + QStringLiteral("日") + kLoading;
}
QString rangeText(const SlaveLogContext& c) {
    return info(c).rangeHead + two(c.channel) + QStringLiteral(": ") + two(c.yy) + u'/' + two(c.mm) + u'/' +
           two(c.firstDay) + u' ' + kLoading;
}
void showDay(App& app) {
    SlaveLogContext& c = ctx(app);
    showStatus(app, c.window, dayText(c));
    stepProgress(app, c.window);
}

// --- work files and archive ----------------------------------------------

LogPlace place(const SlaveLogContext& c) { return {c.family, c.group, c.yy, c.mm, c.channel}; }

// The work file starts afresh with its header (a work file, so no atomic replace).
void writeDayHeader(App& app) {
    const SlaveLogContext& c = ctx(app);
    app.files.remove(kKokiDayFile);
    app.files.appendLine(kKokiDayFile, dayHeader(c.yy, c.mm, c.dayNo));
}

void copyTo(App& app, const QString& from, const QString& to) {
    if (!to.isEmpty()) app.files.copy(from, to);
}

// The finished day into the day folder (and the month folder where the family keeps one).
void fileDay(App& app) {
    const SlaveLogContext& c = ctx(app);
    copyTo(app, kKokiDayFile, dayFolderCopy(place(c), c.dayNo));
    copyTo(app, kKokiDayFile, monthFolderCopy(place(c), c.dayNo));
}
void fileMonth(App& app) { copyTo(app, kKokiMonFile, monthLogFile(place(ctx(app)))); }

void makeFolders(App& app) {
    for (const QString& dir : logFolders(place(ctx(app)))) app.files.makeDir(dir);
}

qint64 fileSize(App& app, const QString& logical) {
    const auto p = app.files.map(logical);
    return p ? QFile(*p).size() : -1;
}

// --- sending --------------------------------------------------------------

// The request leaves as the counters and work files stand now; a resend
// puts them back to this point.
void keepSent(App& app) {
    SlaveLogContext& c = ctx(app);
    c.sent.rcvState = c.rcvState;
    c.sent.headKind = c.headKind;
    c.sent.dayNo = c.dayNo;
    c.sent.dayCount = c.dayCount;
    c.sent.restDays = c.restDays;
    const auto p = app.files.map(kKokiDayFile);
    QFile f(p.value_or(QString()));
    c.sent.dayFile = p && f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    c.sent.monLength = c.month ? fileSize(app, kKokiMonFile) : -1;
}

// A request that cannot leave ends the transfer the way a silent line does.
void giveUp(App& app) {
    app.g.Retry_Count = 3;
    mlink::Reply_Timeout(app);
}

// Frame, Last_Cmd, then the reply wait.
void sendRequest(App& app, const QByteArray& frame, int waitMs) {
    keepSent(app);
    if (!mlink::Output_Frame(app, frame)) {
        giveUp(app);
        return;
    }
    app.g.Last_Cmd = QString::fromLatin1(frame);
    app.g.Retry_Count = 0;
    armReplyWait(app, waitMs);
}

// Correction value and fan current of a channel from the name stores.
void takeCorrection(App& app) {
    SlaveLogContext& c = ctx(app);
    auto asInt = [](const QString& cell) { return static_cast<int>(core::cint(core::val(cell))); };
    c.coef = c.fanCurrent = 0;
    if (c.family == LogFamily::Aircon) {
        c.coef = asInt(app.g.Form19.cell(c.channel, core::Aircon_Channel_Record::Correction));
        c.fanCurrent = asInt(app.g.Form19.cell(c.channel, core::Aircon_Channel_Record::FanCurrent));
    } else if (c.family == LogFamily::Load) {
        c.coef = asInt(app.g.Form31.cell(c.channel, core::Load_Channel_Record::Correction));
    }
}

// Counters, work files, folders and state of a new request; polling paused.
void beginRequest(App& app) {
    auto& g = app.g;
    SlaveLogContext& c = ctx(app);
    c.rcvState = c.month ? QStringLiteral("M") : QStringLiteral("Q");
    c.headKind.clear();
    c.dayNo = c.month ? 1 : c.firstDay;
    c.restDays = c.dayCount;
    c.slot = 0;
    c.stop = 0;
    writeDayHeader(app);
    if (c.month) app.files.writeLines(kKokiMonFile, {monthHeader(c.yy, c.mm)});
    stopReplyWait(app);
    pausePolling(app);
    g.Dl_State = 2;
    g.Dl_Kind = c.month ? QStringLiteral("0") : QStringLiteral("1");
    g.Pwr_Mode = c.family == LogFamily::Power ? QStringLiteral("ON") : QString();
    makeFolders(app);
}

// The one-day request of the range's day and channel, after `pauseMs`.
void requestDay(App& app, int pauseMs) {
    SlaveLogContext& c = ctx(app);
    c.yy = c.rangeDate.year() % 100;
    c.mm = c.rangeDate.month();
    c.firstDay = c.rangeDate.day();
    c.month = false;
    c.dayCount = 1;
    takeCorrection(app);
    beginRequest(app);
    pauseTimer(app).restart(pauseMs);
}

void pauseDone(App& app) {
    pauseTimer(app).setEnabled(false);
    SlaveLogContext& c = ctx(app);
    // The transfer may have ended while the request waited.
    if (app.g.Dl_State != 2 || c.rcvState != QLatin1String("Q")) return;
    sendRequest(app, Slave_Log_Day_Req(c.family, c.channel, c.yy, c.mm, c.firstDay), kContinueWaitMs);
}

// --- job -----------------------------------------------------------------

QDate pcToday(App& app) { return app.clock.now().date(); }

QDate dateOf(const QString& yyyyMmDd) { return QDate::fromString(yyyyMmDd.left(10), QStringLiteral("yyyy/MM/dd")); }

void enterFamily(App& app, LogFamily f) {
    auto& g = app.g;
    g.Unit_Kind = f == LogFamily::Load ? QStringLiteral("ZR4") : f == LogFamily::Power ? QStringLiteral("ZR2")
                                                                                      : QStringLiteral("ZR1");
    g.Koki_Kind = f == LogFamily::Load ? QStringLiteral("LG") : QString();
    g.Pwr_Mode = f == LogFamily::Power ? QStringLiteral("ON") : QString();
    g.Temp_Mode.clear();
    g.Log_Cmd = f == LogFamily::Power ? QStringLiteral("GP") : QStringLiteral("GL");
    g.Grp_No = QStringLiteral("01");
    core::Load_CH_Names(app);
    if (f == LogFamily::Load) core::Load_LH_Names(app);
}

void endJob(App& app) {
    auto& g = app.g;
    g.Auto_Seq.clear();
    g.Temp_Mode.clear();
    g.Koki_Kind.clear();
    g.Pwr_Mode.clear();
    g.Unit_Kind.clear();
    g.Log_Cmd.clear();
    stopStepRunner(app);
}

// The job after one channel's month: next channel, the following month,
// the next family, or the end.
void jobStep(App& app) {
    auto& g = app.g;
    SlaveLogContext& c = ctx(app);
    const QString job = c.jobStep;
    // A job ended or moved on meanwhile is not taken up again by a late reply.
    if (g.Auto_Seq != job) return;
    const bool later = pcToday(app) > dateOf(g.Log_Next_Month);
    const int aircons = count(g.Max_Ch_Aircon), loads = count(g.Max_Ch_Load), meters = count(g.Max_Ch_Pwr);
    auto move = [&](const QString& step, LogFamily f, int ms) {
        g.Auto_Seq = step;
        g.Ch_No = 1;
        enterFamily(app, f);
        armStepRunner(app, ms);
    };
    auto next = [&](LogFamily f, int ms) {
        g.Ch_No = g.Ch_No + 1;
        enterFamily(app, f);
        armStepRunner(app, ms);
    };
    if (job.startsWith(QLatin1String("KLG3"))) {
        if (aircons > g.Ch_No) {
            next(LogFamily::Aircon, 1500);
        } else if (later && job != QLatin1String("KLG3ADD")) {
            move(QStringLiteral("KLG3ADD"), LogFamily::Aircon, 2000);
            g.Dl_State = 0;
        } else if (later) {
            app.files.writeLines(QStringLiteral("C:\\ZRDAT\\LOGDAY.TXT"),
                                 {pcToday(app).toString(QStringLiteral("yyyy/MM/dd"))});
            endJob(app);
            app.setPanel2(kViewerTitle);
        } else if (loads != 0) {
            move(QStringLiteral("LLG3"), LogFamily::Load, 1500);
        } else if (meters != 0) {
            move(QStringLiteral("PLG3"), LogFamily::Power, 1500);
        } else {
            endJob(app);
            c.quiet = false;
        }
    } else if (job.startsWith(QLatin1String("LLG3"))) {
        if (loads > g.Ch_No) {
            next(LogFamily::Load, 1500);
        } else if (later && job != QLatin1String("LLG3ADD")) {
            move(QStringLiteral("LLG3ADD"), LogFamily::Load, 2000);
            g.Dl_State = 0;
        } else if (meters != 0) {
            move(QStringLiteral("PLG3"), LogFamily::Power, 2000);
        } else {
            endJob(app);
            c.quiet = false;
        }
    } else if (job.startsWith(QLatin1String("PLG3"))) {
        if (meters > g.Ch_No) {
            next(LogFamily::Power, 3000);
        } else if (later && job != QLatin1String("PLG3ADD")) {
            move(QStringLiteral("PLG3ADD"), LogFamily::Power, 3000);
            g.Dl_State = 0;
        } else {
            endJob(app);
        }
    }
}

// --- ends ----------------------------------------------------------------

void endOfDownload(App& app) {
    auto& g = app.g;
    SlaveLogContext& c = ctx(app);
    const bool jobRuns = !g.Auto_Seq.isEmpty();
    if (c.family == LogFamily::Power) {
        if (!jobRuns) {
            g.Pwr_Mode.clear();
            app.setPanel2(kViewerTitle);
            showStatus(app, 42, info(c).endText);
        }
        g.Status_Msg = QStringLiteral("OK");
        g.Unit_Kind.clear();
    } else if (c.quiet) {
        if (!jobRuns) {
            g.Unit_Kind.clear();
            c.quiet = false;
            app.setPanel2(kViewerTitle);
        }
    } else {
        showStatus(app, 13, info(c).endText);
        showStatus(app, 49, info(c).endText);
    }
    g.Dl_Kind.clear();
    g.Dl_State = 0;
    c.stop = 0;
    c.rcvState.clear();
    c.headKind.clear();
    const bool power = c.family == LogFamily::Power;
    resumePolling(app, power || jobRuns ? 3000 : 1000);
    stopReplyWait(app);
    endTimer(app).setEnabled(false);
}

// The month was closed at a header: the job moves on and the download ends.
void finishClosedMonth(App& app) {
    if (isJob(ctx(app))) jobStep(app);
    endOfDownload(app);
}

void lateEnd(App& app) {
    endTimer(app).setEnabled(false);
    if (ctx(app).rcvState == QLatin1String("E")) finishClosedMonth(app);
}

// Day N of a request of several days did not come: ask for the next day on
// its own. Its header only shows, its "OK" files it; the month file goes on.
void fallback(App& app) {
    SlaveLogContext& c = ctx(app);
    c.dayNo = c.dayNo + 1;
    c.rcvState = QStringLiteral("Q");
    c.headKind.clear();
    c.slot = 0;
    c.stop = 0;
    app.g.Retry_Count = 0;
    writeDayHeader(app);
    pausePolling(app);
    c.headDay = two(c.dayNo);
    if (!c.quiet) showDay(app);
    sendRequest(app, Slave_Log_Day_Req(c.family, c.channel, c.yy, c.mm, c.dayNo), info(c).fallbackWait);
}

int lastChannel(App& app) {
    const SlaveLogContext& c = ctx(app);
    const auto& g = app.g;
    const QString& max = c.family == LogFamily::Power  ? g.Max_Ch_Pwr
                         : c.family == LogFamily::Load ? g.Max_Ch_Load
                         : c.family == LogFamily::Temperature ? g.Max_Ch_Temp
                                                              : g.Max_Ch_Aircon;
    return std::min({c.chTo, 99, count(max)});
}

void nextChannel(App& app) {
    SlaveLogContext& c = ctx(app);
    c.channel = c.channel + 1;
    c.rangeDate = c.rangeFrom;
    if (LogProgressView* v = logView(app, c.window)) v->setLogProgress(0);
}

// The range goes on with its next day, or the all-slaves run with its next
// channel; false when nothing is left.
bool continueRange(App& app) {
    SlaveLogContext& c = ctx(app);
    if (c.rangeDate < c.rangeTo) {
        c.rangeDate = c.rangeDate.addDays(1);
        requestDay(app, kContinuePauseMs);
        return true;
    }
    if (!c.allSlaves || c.channel >= lastChannel(app)) {
        stopReplyWait(app);
        return false;
    }
    // A run that reached today's stop point waits for the master to finish
    // and takes its first "R1" for the old request.
    const bool reachedStop = c.stop == 1;
    nextChannel(app);
    c.chLoop = reachedStop;
    requestDay(app, reachedStop ? kNextChannelPauseMs : kContinuePauseMs);
    return true;
}

void endOfData(App& app) {
    SlaveLogContext& c = ctx(app);
    if (c.rcvState == QLatin1String("E")) {
        finishClosedMonth(app);
        return;
    }
    stopReplyWait(app);
    fileDay(app);
    c.restDays = c.restDays - 1;
    if (c.restDays > 0) {
        fallback(app);
        return;
    }
    if (c.month) fileMonth(app);
    if (c.range && continueRange(app)) return;
    finishClosedMonth(app);
}

void slaveFailure(App& app) {
    auto& g = app.g;
    SlaveLogContext& c = ctx(app);
    if (!c.allSlaves) {
        // The state is free before the box: nothing waits on the operator.
        g.Last_Cmd.clear();
        g.Dl_State = 0;
        resumePolling(app, 3000);
        g.Poll_Phase = 0;
        stopReplyWait(app);
        app.dialogs.msgBox({info(c).failText, info(c).failTitle, core::Buttons::OK, core::Icon::Warning, false});
        return;
    }
    if (c.chLoop) {
        armReplyWait(app, kContinueWaitMs);
        g.Retry_Count = 0;
        c.chLoop = false;
        return;
    }
    if (c.channel >= lastChannel(app)) {
        endOfDownload(app);
        return;
    }
    nextChannel(app);
    g.Retry_Count = 0;
    requestDay(app, kContinuePauseMs);
}

// A header closes the previous day of a month transfer.
void closeDay(App& app) {
    SlaveLogContext& c = ctx(app);
    c.headDay = two(c.dayNo);
    if (!c.quiet) showDay(app);
    armReplyWait(app, kHeaderWaitMs);
    fileDay(app);
    c.restDays = c.restDays - 1;
    c.dayNo = c.dayNo + 1;
    c.slot = 0;
    // A day that brought too many records does not stop the days after it.
    if (c.stop == 2) c.stop = 0;
    app.g.Retry_Count = 0;
    writeDayHeader(app);
    if (c.restDays > 0) return;
    if (portOpen(app)) mlink::Send_Body(app, QStringLiteral("FN"));
    c.rcvState = QStringLiteral("E");
    stopReplyWait(app);
    app.g.Dl_State = 0;
    fileMonth(app);
    endTimer(app).restart(kLateEndMs);
}

bool logRunning(const App& app) { return app.g.Dl_State == 2 && !app.g.Slave_Log.rcvState.isEmpty(); }

// Start of a transfer; false when it cannot be made.
bool startMonth(App& app, LogFamily family, const QString& yyText, const QString& mmText, int ch, const QString& group,
                const QString& jobStep, int firstWait) {
    auto& g = app.g;
    if (!core::isDigits(yyText, 2) || !core::isDigits(mmText, 2) || mmText.toInt() < 1 || mmText.toInt() > 12 ||
        ch < 1 || ch > 99 || !core::isDigits(group, 2))
        return false;
    SlaveLogContext& c = ctx(app);
    c = SlaveLogContext{};
    c.family = family;
    c.channel = ch;
    c.group = group;
    c.yy = yyText.toInt();
    c.mm = mmText.toInt();
    c.firstDay = 1;
    c.month = true;
    c.jobStep = jobStep;
    c.quiet = !jobStep.isEmpty();
    c.window = info(c).window;
    const QDate today(2000 + count(g.Now_YY), count(g.Now_MM), count(g.Now_DD));
    const MonthSpan span = monthSpan(c.yy, c.mm, 1, today);
    c.dayCount = span.days;
    c.stopApplies = today.isValid() && today.year() % 100 == c.yy && today.month() == c.mm;
    c.stopDay = count(g.Now_DD);
    c.stopSlot = stopSlot(count(g.Now_HH), count(g.Now_MN));
    takeCorrection(app);
    beginRequest(app);
    if (c.quiet) app.setPanel2(QStringLiteral("CH_") + two(ch) + info(c).startText);
    sendRequest(app, Slave_Log_Month_Req(family, ch, c.yy, c.mm, 1, span.lastDay), firstWait);
    return true;
}

void startJobMonth(App& app, bool power) {
    auto& g = app.g;
    if (g.Dl_State != 0) return;
    const LogFamily family = power ? LogFamily::Power
                             : g.Koki_Kind == QLatin1String("LG") || g.Auto_Seq.startsWith(QLatin1String("LLG3"))
                                 ? LogFamily::Load
                                 : LogFamily::Aircon;
    const QString group = family == LogFamily::Aircon ? g.Grp_No : QStringLiteral("01");
    if (!portOpen(app) || !startMonth(app, family, g.Dl_YY, g.Dl_MM, g.Ch_No, group, g.Auto_Seq,
                                      familyInfo(family).monthFirstWait)) {
        giveUp(app);
        return;
    }
    g.Disp_Off = QStringLiteral("OFF");
}

}  // namespace

LogProgressView* logView(App& app, int number) { return dynamic_cast<LogProgressView*>(app.forms.byNumber(number)); }

bool startLogByHand(App& app, const LogStart& s) {
    auto& g = app.g;
    if (g.Dl_State != 0 || !s.date.isValid() || s.channel < 1 || s.channel > 99 ||
        !core::isDigits(s.group, 2))
        return false;
    if (!portOpen(app)) {
        giveUp(app);
        return false;
    }
    if (s.month)
        return startMonth(app, s.family, two(s.date.year() % 100), two(s.date.month()), s.channel, s.group, {},
                          s.firstWait);
    SlaveLogContext& c = ctx(app);
    c = SlaveLogContext{};
    c.family = s.family;
    c.channel = s.channel;
    c.group = s.group;
    c.window = info(c).window;
    c.range = s.range;
    c.rangeFrom = c.rangeDate = s.date;
    c.rangeTo = s.range && s.rangeTo.isValid() ? s.rangeTo : s.date;
    c.allSlaves = s.range && s.allSlaves;
    c.chFrom = s.channel;
    c.chTo = c.allSlaves ? s.chTo : s.channel;
    const QDate today(2000 + count(g.Now_YY), count(g.Now_MM), count(g.Now_DD));
    c.stopApplies = true;
    c.stopDay = today.day();
    c.stopSlot = stopSlot(count(g.Now_HH), count(g.Now_MN));
    c.yy = s.date.year() % 100;
    c.mm = s.date.month();
    c.firstDay = s.date.day();
    c.dayCount = 1;
    takeCorrection(app);
    beginRequest(app);
    sendRequest(app, Slave_Log_Day_Req(c.family, c.channel, c.yy, c.mm, c.firstDay), s.firstWait);
    return true;
}

void Start_Koki_Month_Get(App& app) { startJobMonth(app, false); }
void Start_Pwr_Month_Get(App& app) { startJobMonth(app, true); }

void Rcv_Log_Day_Head(App& app) {
    SlaveLogContext& c = ctx(app);
    // A header with no log transfer under way (or after the month's close) arms nothing.
    if (!logRunning(app) || c.rcvState == QLatin1String("E")) return;
    stopReplyWait(app);
    const QString& buf = app.g.Rcv_Buf;
    if (c.range) {
        showStatus(app, c.window, rangeText(c));
        stepProgress(app, c.window, true);
    }
    const bool power = c.family == LogFamily::Power;
    if (c.rcvState == QLatin1String("Q")) {
        c.headDay = core::mid(buf, 5, 2);
        if (!c.quiet || power) showDay(app);
    } else if (c.rcvState == QLatin1String("M")) {
        // Meters close a day at every later header, whatever kind it names.
        c.headKind = power ? QStringLiteral("D") : core::mid(buf, 4, 1);
        c.headDay = core::mid(buf, 5, 2);
        c.rcvState = QStringLiteral("1");
        if (!c.quiet || power) showDay(app);
    } else if (c.rcvState == QLatin1String("1") && c.headKind == QLatin1String("D")) {
        closeDay(app);
        return;
    }
    armReplyWait(app, kHeaderWaitMs);
}

void Rcv_Log_Data(App& app) {
    auto& g = app.g;
    SlaveLogContext& c = ctx(app);
    const QString body = g.Rcv_Buf;
    g.Rcv_Buf.clear();
    // Records of another transfer's kind would shift its counters.
    if (g.Dl_State != 0 && !logRunning(app)) return;
    if (body.left(1) != QLatin1Char(info(c).recordCode)) return;
    if (g.Dl_State == 2) armReplyWait(app, kHeaderWaitMs);
    if (c.stop != 0) return;
    if (c.stopApplies && c.slot == c.stopSlot && c.dayNo == c.stopDay) {
        c.stop = 1;
        if (portOpen(app)) mlink::Send_Body(app, QStringLiteral("FN"));
        return;
    }
    if (c.slot >= 48) {
        c.stop = 2;
        return;
    }
    if (!c.quiet && !c.range && !c.month) stepProgress(app, c.window);
    const LogFields r = recordFields(c.family, body, c.coef, c.fanCurrent);
    app.files.appendLine(kKokiDayFile, Koki_Log_Record(c.dayNo, c.slot, r));
    if (c.month) app.files.appendLine(kKokiMonFile, monthLogLine(c.family, c.dayNo, c.slot, r));
    c.slot = c.slot + 1;
}

void Rcv_Log_Result(App& app) {
    auto& g = app.g;
    SlaveLogContext& c = ctx(app);
    if (!logRunning(app) && c.rcvState != QLatin1String("E")) return;
    const QString code = g.Rcv_Buf.left(2);
    const bool end = code == QLatin1String("OK") || code == QLatin1String("R5");
    const bool failed = code == QLatin1String("R1") || code == QLatin1String("R2") || code == QLatin1String("NG");
    if (end) {
        endOfData(app);
    } else if (isJob(c) && failed) {
        // The job skips a channel that cannot be had.
        stopReplyWait(app);
        jobStep(app);
        endOfDownload(app);
    } else if (code == QLatin1String("R1")) {
        g.Rcv_Buf.clear();
        slaveFailure(app);
    }
    // "R2", "NG" by hand: the reply wait resends the request.
}

void Restore_Log_Request(App& app) {
    SlaveLogContext& c = ctx(app);
    if (!logRunning(app)) return;
    c.rcvState = c.sent.rcvState;
    c.headKind = c.sent.headKind;
    c.dayNo = c.sent.dayNo;
    c.dayCount = c.sent.dayCount;
    c.restDays = c.sent.restDays;
    c.slot = 0;
    c.stop = 0;
    if (const auto p = app.files.map(kKokiDayFile)) {
        QFile f(*p);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(c.sent.dayFile);
    }
    if (c.sent.monLength >= 0) {
        if (const auto p = app.files.map(kKokiMonFile)) QFile(*p).resize(c.sent.monLength);
    }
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
    e.set("Restore_Log_Request", [&app] { Restore_Log_Request(app); });
}

}  // namespace download
