#include "views/log_dialogs.h"

#include <QFileInfo>

#include "core/picked_files.h"
#include "core/services.h"
#include "views/day_log_table.h"
#include "views/month_log_table.h"

namespace views {

using core::App;

namespace {

enum class LogSpan { Month, Day };

// The wildcard the open dialog starts from: it names the folder the dialog
// opens in and the files it lists. Empty for a window code without a dialog,
// or when the group or year would not make a sound path.
QString openPattern(const App& app, LogSpan span) {
    const auto& g = app.g;
    const QString yy = core::formatText(g.Dl_YY, QStringLiteral("00"));
    QString root;
    if (g.Form_No == 13) {
        if (!core::isDigits(g.Grp_No, 2)) return {};
        root = QStringLiteral("C:\\GRP") + g.Grp_No +
               (g.Temp_Mode == QLatin1String("ON") ? QStringLiteral("\\ZR3") : QStringLiteral("\\ZR1"));
    } else if (g.Form_No == 49) {
        root = QStringLiteral("C:\\GRP01\\ZR4");
    } else {
        return {};
    }
    if (!core::isDigits(yy, 2)) return {};
    return root + QStringLiteral("\\Y20") + yy +
           (span == LogSpan::Month ? QStringLiteral("\\M*.TXT") : QStringLiteral("\\DAY\\*.TXT"));
}

std::optional<QString> askLog(App& app, const QString& pattern) {
    if (pattern.isEmpty()) return std::nullopt;
    core::FilePrompt p;
    p.title = QStringLiteral("保存しているログファイルを開く");
    p.filter = QStringLiteral("ﾃｷｽﾄﾌｧｲﾙ(*.TXT)");
    p.initialFile = pattern;
    return app.dialogs.fileDialog(p);
}

// Each showing is a fresh table that reads Log_File in its load.
template <class Table>
void showTable(App& app) {
    app.forms.unload<Table>();
    app.forms.showModal<Table>({});
}

bool sameFile(const App& app, const QString& a, const QString& b) {
    const auto pa = core::pickedPath(app.files, a), pb = core::pickedPath(app.files, b);
    if (!pa || !pb) return false;
    const QFileInfo fa(*pa), fb(*pb);
    if (fa.absoluteFilePath() == fb.absoluteFilePath()) return true;
    return fa.exists() && fb.exists() && fa.canonicalFilePath() == fb.canonicalFilePath();
}

}  // namespace

void Open_Month_Log(App& app) {
    const auto chosen = askLog(app, openPattern(app, LogSpan::Month));
    if (!chosen) return;
    app.g.Log_File = *chosen;
    showTable<Form14>(app);
}

void Open_Day_Log(App& app) {
    const int code = app.g.Form_No;
    if (code != 13 && code != 49) {
        showTable<Form15>(app);
        return;
    }
    const auto chosen = askLog(app, openPattern(app, LogSpan::Day));
    if (!chosen) {
        app.g.Log_File.clear();
        return;
    }
    app.g.Log_File = *chosen;
    showTable<Form15>(app);
}

void Save_Log_File(App& app) {
    auto& g = app.g;
    core::FilePrompt p;
    p.save = true;
    p.title = QStringLiteral("表示展開しているログファイルを保存");
    p.initialDir = g.Form_No == 27 ? QStringLiteral("C:\\ZRDMLOG\\RIREKI") : QStringLiteral("C:\\ZRDMLOG");
    p.filter = QStringLiteral("ﾃｷｽﾄﾌｧｲﾙ(*.txt)");
    p.initialFile = g.Log_File;
    const auto chosen = app.dialogs.fileDialog(p);
    if (!chosen) return;
    g.Save_File = *chosen;
    // The prefilled name is the file itself: it stays as it is.
    if (sameFile(app, g.Log_File, g.Save_File)) return;
    if (app.files.copyOut(g.Log_File, g.Save_File)) return;
    const QString msg = QStringLiteral("ログファイルを保存できません: ") + g.Save_File;
    app.reportFailure(msg);
    app.dialogs.msgBox({msg, p.title, core::Buttons::OK, core::Icon::Warning, false});
}

}  // namespace views
