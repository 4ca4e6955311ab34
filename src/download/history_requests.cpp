/*
 * Asks the master unit for one page of a history, or sends the erase request for a kind. The kind
 * digit selects a record length and an archive prefix, which go into g.Xfer with the page; the
 * receivers cut and file the records by that copy until the page ends or the watch gives it up.
 */
#include "download/history_transfer.h"

#include "core/services.h"
#include "download/services.h"
#include "link/services.h"

namespace download {

using core::App;

QString Rireki_Work_File() { return QStringLiteral("C:\\ZRDAT\\TEMP\\RIREKI.TXT"); }

// The entries are static, so a returned pointer stays valid; callers must handle null, which "3"
// gives.
const RirekiKind* rirekiKind(const QString& kind) {
    static const RirekiKind power{13, QStringLiteral("PWR_Rireki_")}, demand{17, QStringLiteral("DMN_Rireki_")},
        change{15, QStringLiteral("HEN_Rireki_")}, comm{15, QStringLiteral("COM_Rireki_")};
    if (kind == QLatin1String("1")) return &power;
    if (kind == QLatin1String("2")) return &demand;
    if (kind == QLatin1String("4")) return &change;
    if (kind == QLatin1String("5")) return &comm;
    return nullptr;
}

QString alPageBody(const QString& kind, const QString& page) { return QStringLiteral("AL") + kind + page; }
QString alEraseBody(const QString& kind) { return QStringLiteral("AL") + kind + QStringLiteral("CL"); }

bool Start_Rireki_Page_Get(App& app, const QString& page) {
    auto& g = app.g;
    const RirekiKind* k = rirekiKind(g.Rireki_Kind);
    if (!k || !core::isDigits(page, 2)) return false;
    if (core::Refuse_While_Busy(app)) return false;
    if (!Port_Ready(app, false)) return false;
    // Records are appended to the work file, so a leftover one would be filed with this page.
    if (app.files.exists(Rireki_Work_File())) app.files.remove(Rireki_Work_File());
    if (core::Form1* f = app.form1()) {
        f->Timer7.setEnabled(false);
        f->Timer5.setEnabled(false);
    }
    g.Status_Msg = g.Rireki_Name + QStringLiteral("ﾃﾞｰﾀの取得");
    g.Rireki_Page = page;
    core::Transfer x;
    x.kind = core::TransferKind::History;
    x.history = g.Rireki_Kind;
    x.historyName = g.Rireki_Name;
    x.page = page;
    x.prefix = k->prefix;
    x.recordLength = k->length;
    // Set before the request goes out, because the receivers ignore records while the kind is not
    // History.
    g.Xfer = x;
    g.Rec_Count = 0;
    mlink::Send_Body(app, alPageBody(g.Rireki_Kind, page));
    // With the port open, a silent page is asked for again after 10 seconds, three times at most,
    // and given up when the watch next runs out.
    app.entries.call("Rireki_Watch_Arm");
    return true;
}

bool Send_Rireki_Erase(App& app) {
    if (!rirekiKind(app.g.Rireki_Kind)) return false;
    return mlink::Send_Body(app, alEraseBody(app.g.Rireki_Kind));
}

}  // namespace download
