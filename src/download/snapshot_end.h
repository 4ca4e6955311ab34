#pragma once
// The end of a 30-minute snapshot of the air-conditioner slaves ("EK"): the
// download state ends and each snapshot line is filed into today's day files
// of its channel, at the half hour the "EM" reply named.
#include <QString>

namespace core {
class App;
}

namespace download {

inline const QString kJigen2File = QStringLiteral("C:\\ZRDAT\\TEMP\\JIGEN2.TXT");

void Rcv_Koki_30Min_End(core::App& app);

}  // namespace download
