#include "link/polling.h"

#include "core/services.h"
#include "link/comport.h"
#include "link/frame.h"

namespace mlink {

using core::App;

namespace {

const QString kDmndWorkFile = QStringLiteral("C:\\ZRDAT\\TEMP\\DMND.TXT");

int count(const QString& twoDigits) { return static_cast<int>(core::val(twoDigits)); }

// One phase of the cycle: the counter advances before its request, wraps
// after its last block and folds back to 0 when it passes the channel count.
void pollPhase(App& app, int& blk, int lastBlk, int channels, int perBlock, const QString& head) {
    ++blk;
    if (blk > lastBlk) blk = 0;
    if (channels < blk * perBlock + 1) blk = 0;
    Send_Body(app, head + core::two(blk + 1));
}

bool portOpen(const App& app) { return app.port && app.port->PortOpen(); }

void removeDmndWork(App& app) {
    if (app.files.exists(kDmndWorkFile)) app.files.remove(kDmndWorkFile);
}

// The download failed: the state is cleared, the master told, the operator
// informed once, and polling comes back one second later. `reason` names a
// file that could not be written; empty for a silent line.
void giveUp(App& app, const QString& reason = {}) {
    auto& g = app.g;
    core::Form1* f = app.form1();
    app.entries.call("Transfer_Given_Up");
    if (g.Dl_State == 1) {
        removeDmndWork(app);
        g.Status_Msg = QStringLiteral("  ﾀﾞｳﾝﾛｰﾄﾞ 不良終了");
        // The demand download window shows Status_Msg in its panel 2.
        app.forms.refresh(5, "Dl_Fail");
    }
    g.Last_Cmd.clear();
    if (f) f->Timer7.setEnabled(false);
    g.Dl_State = 0;
    Send_Body(app, QStringLiteral("FN"));
    // Boxes wait for the give-up to end: shown from here they would hold the
    // receiver and the polling until someone clicks them.
    if (!reason.isEmpty()) {
        // The disk, not the line: the operator must hear which file, job or not.
        g.Auto_Seq.clear();
        app.reportFailure(reason);
        core::Box_Later(app,
                        {reason, QStringLiteral("ダウンロード不良"), core::Buttons::OK, core::Icon::Warning, false});
    } else if (!g.Auto_Seq.isEmpty()) {
        app.setPanel2(core::Job_Failed_Panel(g.Auto_Seq));
        app.entries.call("Job_Failed");
        // The job cannot go on without its data: end it, so the automatic
        // trigger and the download menus are free again.
        g.Auto_Seq.clear();
    } else {
        core::Box_Later(app, {QStringLiteral("ﾀﾞｳﾝﾛｰﾄﾞ通信不良です"), QStringLiteral("ダウンロード不良"),
                              core::Buttons::OK, core::Icon::Warning, false});
    }
    if (f && pollingMayResume(app) && portOpen(app)) f->Timer5.restart(1000);
}

}  // namespace

bool pollingMayResume(const App& app) { return !app.g.Poll_Held && !core::downloadBusy(app.g); }

void Poll_Cycle(App& app) {
    auto& g = app.g;
    if (g.Poll_Held) {
        // Switched on by a path that does not ask: it stays off.
        if (core::Form1* f = app.form1()) f->Timer5.setEnabled(false);
        return;
    }
    g.Poll_Phase = g.Poll_Phase + 1;
    if (g.Poll_Phase >= 4) g.Poll_Phase = 0;
    switch (g.Poll_Phase) {
        case 1:
            if (count(g.Max_Ch_Temp) != 0)
                pollPhase(app, g.Blk_RT, 9, count(g.Max_Ch_Temp), 10, QStringLiteral("E101RT"));
            break;
        case 2:
            if (count(g.Max_Ch_Pwr) != 0)
                pollPhase(app, g.Blk_PS, 10, count(g.Max_Ch_Pwr), 10, QStringLiteral("E201PS"));
            break;
        case 3:
            if (count(g.Max_Ch_Load) != 0)
                pollPhase(app, g.Blk_LS, 10, count(g.Max_Ch_Load), 8, QStringLiteral("E401LS"));
            break;
        default:
            // No test for a zero count: block 01 is asked every time.
            pollPhase(app, g.Blk_RS, 9, count(g.Max_Ch_Aircon), 10, QStringLiteral("E101RS"));
            break;
    }
    if (core::Form1* f = app.form1()) f->Timer5.restart(2000);
}

void Demand_Request(App& app) {
    if (app.g.LAN_Mode != QLatin1String("OFF")) Send_Body(app, QStringLiteral("GTDM"));
}

void Give_Up_Download(App& app, const QString& reason) {
    if (core::Form1* f = app.form1()) f->Timer7.setEnabled(false);
    giveUp(app, reason);
}

void Link_Watchdog(App& app) {
    if (core::Form1* f = app.form1()) f->StatusBar1.setPanel(6, QStringLiteral("通信不良"));
}

void Reply_Timeout(App& app) {
    auto& g = app.g;
    // An answer that only paused would go on after a resend and be taken
    // for the new one: where the download knows how and part of the answer
    // came, it stops the answer and asks again once the line is quiet. The
    // last time-out gives up.
    if (g.Dl_State != 0 && g.Retry_Count < 3 && portOpen(app)) {
        if (core::Form1* f = app.form1()) f->Timer7.setEnabled(false);
        app.entries.call("Transfer_Timed_Out");
        if (g.Xfer.draining) return;
    }
    Resend_Download(app);
}

void Resend_Download(App& app) {
    auto& g = app.g;
    core::Form1* f = app.form1();
    if (f) {
        f->Timer7.setEnabled(false);
        f->Timer7.setInterval(3000);
    }
    g.Retry_Count = g.Retry_Count + 1;
    if (g.Retry_Count > 3) {
        giveUp(app);
        return;
    }
    if (g.Dl_State == 0) {
        removeDmndWork(app);
        return;
    }
    // A port found closed cannot carry the resend: end the download now
    // rather than leave it pending with nothing to wake it.
    if (!portOpen(app)) {
        giveUp(app);
        return;
    }
    // The master unit answers a resend from the start.
    app.entries.call("Transfer_Resend");
    // Work files that could not be put back for the resend gave the transfer up.
    if (g.Dl_State == 0) return;
    Output_Frame(app, g.Last_Cmd.toLatin1());
    if (f) f->Timer7.setEnabled(true);
}

void Attach_Link_Timers(core::Form1& f) {
    App& app = f.app;
    f.Timer5.onTick = [&app] { Poll_Cycle(app); };
    f.Timer8.onTick = [&app] { Demand_Request(app); };
    f.Timer4.onTick = [&app] { Link_Watchdog(app); };
    f.Timer7.onTick = [&app] { Reply_Timeout(app); };
    f.portRetry.onTick = [&app] { Port_Retry(app); };
}

void installPolling(App& app) {
    auto earlier = std::move(app.form1Load);
    app.form1Load = [earlier = std::move(earlier)](core::Form1& f) {
        Attach_Link_Timers(f);
        if (earlier) earlier(f);
    };
}

}  // namespace mlink
