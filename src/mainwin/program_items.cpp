#include "mainwin/program_items.h"

#include <QFileInfo>
#include <QProcess>

#include "core/services.h"
#include "link/services.h"
#include "mainwin/menus_open.h"

// Commands name only the fields they set; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace mainwin::cmd {

using core::App;

namespace {

// A download window is opened only while nothing downloads.
bool busy(App& app) {
    if (!core::downloadBusy(app.g)) return false;
    app.dialogs.msgBox(
        {QStringLiteral("ﾃﾞｰﾀ取得中"), QStringLiteral("ﾃﾞｰﾀ取得中"), core::Buttons::OK, core::Icon::Warning, false});
    return true;
}

struct Download {
    int window;
    bool transportGuard = false;
    QString mainPanel;
    QString windowPanel;
    QString caption;                   // empty: left as it is
    std::function<void(App&)> before;  // state the window reads
    int code = 0;
};

// Download windows stay open through Close_Sub_Forms: a second item turns
// the same window over without reloading it.
// The mode of the log window, which an open window takes up too: it keeps
// its own, since a job's end or another window's close clears the global.
void setTempMode(App& app, const QString& mode) {
    app.g.Temp_Mode = mode;
    app.forms.refresh(13, "Temp_Mode");
}

void openDownload(App& app, const Download& d) {
    core::Close_Sub_Forms(app);
    if (d.transportGuard && inTransportMode(app)) return;
    app.setPanel2(d.mainPanel);
    if (d.before) d.before(app);
    // The window loads at the first write into it, before its code is set.
    ui::Window* w = app.forms.showByNumber(d.window);
    if (w) {
        if (!d.caption.isEmpty()) w->setCaption(d.caption);
        setWindowPanel(*w, 2, d.windowPanel);
    }
    if (d.code) app.g.Form_No = d.code;
}

void confirmAndSend(App& app, const QString& text, const QString& title, const QString& body) {
    const core::Answer a =
        app.dialogs.msgBox({text, title, core::Buttons::OKCancel, core::Icon::Warning, /*defaultSecond=*/true});
    if (a != core::Answer::OK) return;
    mlink::Send_Body(app, body);
}

void startViewer(App& app, const QString& program) {
    core::Close_Sub_Forms(app);
    Start_Program(app, program);
}

}  // namespace

void mnuDEMAND(App& app) {
    if (busy(app)) return;
    openDownload(app, {.window = 5,
                       .mainPanel = QStringLiteral("ﾃﾞﾏﾝﾄﾞﾃﾞｰﾀのﾀﾞｳﾝﾛｰﾄﾞ"),
                       .windowPanel = QStringLiteral("デマンドデータのダウンロード")});
}

void mnuDEMANDGET(App& app) {
    app.g.Relay_Mode.clear();
    if (busy(app)) return;
    openDownload(app, {.window = 5,
                       .mainPanel = QStringLiteral("ﾃﾞﾏﾝﾄﾞﾃﾞｰﾀの中継器経由再取得"),
                       .windowPanel = QStringLiteral("デマンドデータの中継器経由再取得"),
                       .caption = QStringLiteral("ﾃﾞﾏﾝﾄﾞﾃﾞｰﾀの中継器経由再取得"),
                       .before = [](App& a) { a.g.Relay_Mode = QStringLiteral("1"); }});
}

void mnuAircon(App& app) {
    if (busy(app)) return;
    openDownload(app, {.window = 13,
                       .transportGuard = true,
                       .mainPanel = QStringLiteral("子機ﾃﾞｰﾀのﾀﾞｳﾝﾛｰﾄﾞ"),
                       .windowPanel = QStringLiteral("子機制御ﾃﾞｰﾀ のﾀﾞｳﾝﾛｰﾄﾞ"),
                       .caption = QStringLiteral("子機データ取得"),
                       .before = [](App& a) { setTempMode(a, QString()); }});
}

void mnuGet_Temp_Data(App& app) {
    if (busy(app)) return;
    openDownload(app, {.window = 13,
                       .transportGuard = true,
                       .mainPanel = QStringLiteral("温度ﾃﾞｰﾀのﾀﾞｳﾝﾛｰﾄﾞ"),
                       .windowPanel = QStringLiteral("温度ﾃﾞｰﾀ のﾀﾞｳﾝﾛｰﾄﾞ"),
                       .caption = QStringLiteral("温度データの取得"),
                       .before = [](App& a) { setTempMode(a, QStringLiteral("ON")); },
                       .code = 13});
}

void mnuGet_Power(App& app) {
    if (busy(app)) return;
    openDownload(app, {.window = 42,
                       .mainPanel = QStringLiteral("電力計測ﾃﾞｰﾀのﾀﾞｳﾝﾛｰﾄﾞ"),
                       .windowPanel = QStringLiteral("電力計測ﾃﾞｰﾀ のﾀﾞｳﾝﾛｰﾄﾞ"),
                       .caption = QStringLiteral("電力計測データ取得"),
                       .code = 42});
}

void mnuGet_Blower_log(App& app) {
    if (busy(app)) return;
    openDownload(app, {.window = 49,
                       .mainPanel = QStringLiteral("一般負荷制御ﾃﾞｰﾀ取得"),
                       .windowPanel = QStringLiteral("子機制御ﾃﾞｰﾀ のﾀﾞｳﾝﾛｰﾄﾞ")});
}

void mnuReset_Log(App& app) {
    confirmAndSend(app, QStringLiteral("親機ログデータを消去します。よろしいですか？"),
                   QStringLiteral("親機ログの消去"), QStringLiteral("CL"));
}

void mnuReset_Main(App& app) {
    confirmAndSend(app, QStringLiteral("親機設定データを初期化します。よろしいですか？"),
                   QStringLiteral("親機設定の初期化"), QStringLiteral("EP"));
}

void mnuPrint_set(App& app) {
    // The print set-up variant; nothing is read back and cancelling is no error.
    app.dialogs.printerSetup();
}

void mnuDmandView(App& app) { startViewer(app, kDemandViewer); }
void mnuZorvdatViiew(App& app) { startViewer(app, kAirconViewer); }
void mnuPwr_Trend(App& app) { startViewer(app, kPowerViewer); }

bool Start_Program(App& app, const QString& logicalPath) {
    const std::optional<QString> real = app.files.map(logicalPath);
    if (!real) return false;
    const QFileInfo info(*real);
    // A folder of that name is no program.
    if (!info.exists() || !info.isFile()) return false;
    const QString name = logicalPath.section(u'\\', -1);
    // Started by its path: no shell, no arguments, not waited for.
    if (!info.isExecutable() || !QProcess::startDetached(info.absoluteFilePath(), {})) {
        app.setStatus(QStringLiteral("  ") + name + QStringLiteral(" を起動できません"));
        app.setPanel2(name + QStringLiteral(" を起動できません"));
        return false;
    }
    return true;
}

}  // namespace mainwin::cmd
