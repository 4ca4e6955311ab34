#include "core/log_day.h"

#include "core/app.h"
#include "core/form1.h"
#include "core/later_box.h"
#include "core/text.h"

namespace core {

namespace {
const QString kLogDayPath = QStringLiteral("C:\\ZRDAT\\LOGDAY.TXT");
}

std::optional<QDate> Log_Day_Date(const QString& line) {
    if (line.size() < 10 || line[4] != u'/' || line[7] != u'/') return std::nullopt;
    if (!isDigits(mid(line, 1, 4), 4) || !isDigits(mid(line, 6, 2), 2) || !isDigits(mid(line, 9, 2), 2))
        return std::nullopt;
    const QDate d = QDate::fromString(line.left(10), QStringLiteral("yyyy/MM/dd"));
    // The archive keeps two-digit years from 2000 on: an earlier day would be
    // asked for as a day of this century.
    if (!d.isValid() || d.year() < 2000) return std::nullopt;
    return d;
}

bool Log_Day_Owed(const App& app) {
    const QString line = app.files.firstLine(kLogDayPath);
    const auto logged = Log_Day_Date(line);
    return logged && *logged < app.clock.now().date() && app.g.Log_Day_Done != line.left(10);
}

void Log_Day_Fetched(App& app) {
    app.g.Log_Day_Done = app.g.Log_Day.left(10);
    // A failure shown from an earlier night is over now.
    if (Form1* f = app.form1(); f && f->StatusBar1.Panel(2).endsWith(kJobFailedText))
        app.setPanel2(QStringLiteral("Tolvane_Viewer"));
    // A count left standing would give up a later day too early.
    if (app.files.exists(kLogMissPath) && !app.files.remove(kLogMissPath)) Log_File_Failed(app);
}

void Log_File_Failed(App& app) {
    Box_Later(app, {app.g.Status_Msg, QStringLiteral("ダウンロード不良"), Buttons::OK, Icon::Warning, false});
}

int Log_Day_Missed(App& app) {
    const QString day = app.files.firstLine(kLogDayPath).left(10);
    const QString kept = app.files.firstLine(kLogMissPath);
    // A line of another day, or one not ours, starts the count afresh.
    int missed = 1;
    if (kept.left(10) == day && kept.mid(10, 1) == QLatin1String(",")) {
        bool ok = false;
        const int before = kept.mid(11).trimmed().toInt(&ok);
        if (ok && before > 0 && before < 1000) missed = before + 1;
    }
    if (!app.files.writeLines(kLogMissPath, {day + QLatin1Char(',') + QString::number(missed)})) {
        // Uncounted, the nights would fail on without end: the operator hears
        // of it every time.
        Log_File_Failed(app);
        return 0;
    }
    return missed;
}

}  // namespace core
