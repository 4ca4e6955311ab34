#pragma once
// The "S" frame at the end of every 30-minute demand period.
#include <QString>

namespace core {
class App;
}

namespace mainwin {

// Reads g.Rcv_Buf (an "S" frame body).
void Rcv_S_Frame(core::App& app);

inline const QString kLogDayFile = QStringLiteral("C:\\ZRDAT\\LOGDAY.TXT");
// C:\ZRDAT\MAXPWR<yy><mm>.TXT, or empty when yy or mm is not a valid two-digit year and month.
QString maxPwrFile(const QString& yy, const QString& mm);

}  // namespace mainwin
