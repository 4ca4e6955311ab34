#include "download/history_transfer.h"

#include <memory>

#include "core/services.h"
#include "download/services.h"
#include "link/services.h"

namespace download {

using core::App;

namespace {

// A page whose records stop coming for this long is asked for again (the
// master answers a page from its start); after the third time, given up.
constexpr int kWatchMs = 10000;
constexpr int kPageResends = 3;

void restartPolling(App& app, int ms) {
    if (core::Form1* f = app.form1()) f->Timer5.restart(ms);
}

// The watch of the running page, one per console.
struct RirekiWatch {
    explicit RirekiWatch(App& app) : timer(app.timers, QStringLiteral("Rireki_Watch")) {}
    ui::Timer timer;
};

void arm(App& app) { app.entries.call("Rireki_Watch_Arm"); }
void disarm(App& app) { app.entries.call("Rireki_Watch_Stop"); }

// The master unit went quiet in the middle of a page: nothing is filed.
void giveUp(App& app) {
    auto& g = app.g;
    if (g.Xfer.kind != core::TransferKind::History) return;
    g.Xfer = {};
    g.Status_Msg = QStringLiteral("  ﾀﾞｳﾝﾛｰﾄﾞ 不良終了");
    restartPolling(app, 1000);
}

// A record that cannot be written: the page would be filed without it, so
// it is not filed at all, and the operator hears which file failed.
void writeFailed(App& app) {
    const QString failure = app.g.Status_Msg;
    disarm(app);
    giveUp(app);
    app.reportFailure(failure);
    core::Box_Later(app, {failure, QStringLiteral("ダウンロード不良"), core::Buttons::OK, core::Icon::Warning, false});
}

}  // namespace

void Rcv_Rireki_Line(App& app) {
    auto& g = app.g;
    const core::Transfer& x = g.Xfer;
    if (x.kind != core::TransferKind::History) return;  // no page asked for: nothing to file it under
    arm(app);
    const QString rec = core::mid(g.Rcv_Buf, 3, x.recordLength);
    // One line holds one record: a record that would split it is dropped.
    if (rec.contains(u'\r') || rec.contains(u'\n')) {
        g.Status_Msg = x.historyName + QStringLiteral("ﾃﾞｰﾀ 不正な記録を除外");
        return;
    }
    if (!app.files.appendLine(Rireki_Work_File(), rec)) {
        writeFailed(app);
        return;
    }
    ++g.Rec_Count;
}

void Rcv_Rireki_End(App& app) {
    auto& g = app.g;
    if (g.Xfer.kind != core::TransferKind::History) return;
    // An empty end after the page was asked for again, when an earlier answer
    // held records, is that answer's late end (the master only adds records
    // to its histories): the answer to the request again is still to come.
    if (g.Rec_Count == 0 && g.Xfer.pageHadRecords) return;
    // Only the page ends: Dl_State and the reply time-out belong to the others.
    const core::Transfer x = g.Xfer;
    g.Xfer = {};
    disarm(app);
    g.Status_Msg = x.historyName + QStringLiteral("ﾃﾞｰﾀ取得終了");
    restartPolling(app, 10000);
    if (g.Rec_Count == 0) {
        g.Status_Msg = QStringLiteral("NG");
        return;
    }
    const QString target = QStringLiteral("C:\\ZRDMLOG\\RIREKI\\") + x.prefix + x.page + QStringLiteral(".TXT");
    // The copy replaces the earlier page in one step; a failed one keeps it.
    if (!app.files.copy(Rireki_Work_File(), target)) return;
    g.Rireki_File = target;
    app.entries.call("Show_Rireki");
}

// The watch ran out: the page's end (or the rest of it) was lost.
void watchExpired(App& app) {
    auto& g = app.g;
    core::Transfer& x = g.Xfer;
    if (x.kind != core::TransferKind::History) return;
    if (x.pageResent >= kPageResends) {
        giveUp(app);
        return;
    }
    if (!app.port || !app.port->PortOpen()) {
        // Told once the watch's handling is over, as every download failure is.
        giveUp(app);
        core::Box_Later(app, {QStringLiteral("ﾀﾞｳﾝﾛｰﾄﾞ通信不良です"), QStringLiteral("ダウンロード不良"),
                              core::Buttons::OK, core::Icon::Warning, false});
        return;
    }
    ++x.pageResent;
    x.pageHadRecords = x.pageHadRecords || g.Rec_Count > 0;
    if (app.files.exists(Rireki_Work_File())) app.files.remove(Rireki_Work_File());
    g.Rec_Count = 0;
    mlink::Send_Body(app, alPageBody(x.history, x.page));
    arm(app);
}

void installHistory(App& app) {
    auto watch = std::make_shared<RirekiWatch>(app);
    watch->timer.onTick = [&app, w = watch.get()] {
        w->timer.setEnabled(false);
        watchExpired(app);
    };
    app.entries.set("Rireki_Watch_Arm", [w = watch] { w->timer.restart(kWatchMs); });
    app.entries.set("Rireki_Watch_Stop", [w = watch] { w->timer.setEnabled(false); });
    app.entries.set("Rcv_Rireki_Line", [&app] { Rcv_Rireki_Line(app); });
    app.entries.set("Rcv_Rireki_End", [&app] { Rcv_Rireki_End(app); });
}

}  // namespace download
