// The one transfer at a time: its context, the busy and port rules, its start,
// its restart on a resend and the ends of the daily job.
#include "download/transfer.h"

#include "core/services.h"
#include "download/services.h"
#include "link/services.h"

namespace download {

using core::App;
using core::TransferKind;
using core::val;

namespace {

int num(const QString& text) { return static_cast<int>(val(text)); }

// The family and channel of the job's slave-log steps.
void clearFamily(core::Globals& g) {
    g.Unit_Kind.clear();
    g.Koki_Kind.clear();
    g.Pwr_Mode.clear();
    g.Temp_Mode.clear();
    g.Log_Cmd.clear();
    g.Ch_No = 1;
}

void removeWork(App& app, const QString& file) {
    if (app.files.exists(file)) app.files.remove(file);
}

}  // namespace

bool Is_Busy(const App& app) { return core::downloadBusy(app.g); }

void Set_Stop_Point(const App& app, core::Transfer& xfer, int minuteAbove) {
    const auto& g = app.g;
    const bool current = xfer.yy == num(g.Now_YY) && xfer.mm == num(g.Now_MM);
    xfer.stopDay = current ? num(g.Now_DD) : 0;
    xfer.stopSlot = 2 * num(g.Now_HH) + (num(g.Now_MN) > minuteAbove ? 1 : 0);
}

int Month_Days(const App& app, int yy, int mm) {
    const auto& g = app.g;
    if (yy == num(g.Now_YY) && mm == num(g.Now_MM)) return num(g.Now_DD);
    return Month_Length(yy, mm);
}

bool Port_Ready(App& app, bool job) {
    if (app.port && app.port->PortOpen()) return true;
    if (job) {
        app.setPanel2(core::Job_Failed_Panel(app.g.Auto_Seq));
        Job_Failed(app);
        End_Job(app);
    } else {
        app.dialogs.msgBox({QStringLiteral("ﾀﾞｳﾝﾛｰﾄﾞ通信不良です"), QStringLiteral("ダウンロード不良"),
                            core::Buttons::OK, core::Icon::Warning, false});
    }
    return false;
}

void Reset_Transfer(App& app) {
    auto& g = app.g;
    const core::Transfer& x = g.Xfer;
    g.Rec_Count = x.days;
    g.Stop_Day = x.stopDay;
    g.Stop_Slot = x.stopSlot;
    g.Dl_Stop = 0;
    g.Xfer.dayRecords.clear();
    g.Xfer.dayMonthLines.clear();
    g.Xfer.answerCame = false;
    Reading_Begin(app);
    if (x.kind == TransferKind::MaxDemand) {
        g.Day_No = 0;
        removeWork(app, kMxdmdWork);
        return;
    }
    if (!x.demand()) return;
    g.Slot_No = 0;
    g.Dmnd_YY = x.yy;
    g.Dmnd_MM = x.mm;
    g.Dmnd_DD = x.firstDay;
    removeWork(app, kDmndWork);
    removeWork(app, kDmdayWork);
}

bool Begin_Transfer(App& app, const TransferStart& s) {
    auto& g = app.g;
    if (core::transferRunning(g)) return false;
    if (!Port_Ready(app, s.xfer.job)) return false;
    if (!s.mainPanel.isEmpty()) {
        if (s.xfer.job)
            Job_Panel(app, s.mainPanel);
        else
            app.setPanel2(s.mainPanel);
    }
    g.Xfer = s.xfer;
    if (g.Xfer.demand()) {
        // The day archive of the month; a folder that cannot be made is
        // reported by the copy at the day's end.
        const QString year = QStringLiteral("C:\\ZRDMDAY\\Y20") + core::two(g.Xfer.yy);
        app.files.makeDir(year);
        app.files.makeDir(year + QStringLiteral("\\M") + core::two(g.Xfer.mm));
    }
    Reset_Transfer(app);
    core::Form1* f = app.form1();
    if (f) f->Timer5.setEnabled(false);
    g.Dl_State = g.Xfer.kind == TransferKind::MaxDemand ? 9 : 1;
    g.Dl_Kind = g.Xfer.kind == TransferKind::DemandMonth ? QStringLiteral("0")
                : g.Xfer.kind == TransferKind::DemandDay ? QStringLiteral("1")
                                                         : QString();
    mlink::Output_Frame(app, s.frame);
    g.Last_Cmd = QString::fromLatin1(s.resend.isEmpty() ? s.frame : s.resend);
    if (f) f->Timer7.restart(s.firstWaitMs);
    g.Retry_Count = 0;
    return true;
}

void Transfer_Given_Up(App& app) {
    auto& g = app.g;
    const bool job = g.Xfer.job || !g.Auto_Seq.isEmpty();
    g.Xfer = {};
    if (!job) return;
    // Auto_Seq is left to the give-up itself: its panel text names the step.
    if (core::Form1* f = app.form1()) f->Timer3.setEnabled(false);
    clearFamily(g);
    g.Disp_Off.clear();
}

void Job_Reset(App& app) {
    auto& g = app.g;
    g.Auto_Seq.clear();
    clearFamily(g);
    g.Grp_No = QStringLiteral("01");
    core::Load_CH_Names(app);
    g.Xfer = {};
    if (core::Form1* f = app.form1()) {
        f->Timer3.setEnabled(false);
        f->Timer5.restart(500);
    }
    g.Dl_State = 0;
}

void End_Job(App& app) {
    auto& g = app.g;
    core::Form1* f = app.form1();
    const bool pending = !g.Auto_Seq.isEmpty() || (f && f->Timer3.Enabled());
    g.Auto_Seq.clear();
    if (f) f->Timer3.setEnabled(false);
    // Without a job the family belongs to whatever window set it.
    if (!pending) return;
    clearFamily(g);
    g.Disp_Off.clear();
}

}  // namespace download
