#include "core/log_day.h"

#include "core/app.h"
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
    if (!d.isValid()) return std::nullopt;
    return d;
}

bool Log_Day_Owed(const App& app) {
    const QString line = app.files.firstLine(kLogDayPath);
    const auto logged = Log_Day_Date(line);
    return logged && *logged < app.clock.now().date() && app.g.Log_Day_Done != line.left(10);
}

void Log_Day_Fetched(App& app) { app.g.Log_Day_Done = app.g.Log_Day.left(10); }

}  // namespace core
