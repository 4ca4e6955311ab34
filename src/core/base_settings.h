/*
 * Names the base settings files by console path and declares the loaders, which leave their
 * results in the Globals of the App they are given.
 */
#pragma once
// Readers of the base settings files in C:\ZRDAT\BASE.
#include <QString>

namespace core {

class App;

inline const QString kMokuPwrFile = QStringLiteral("C:\\ZRDAT\\BASE\\MOKUPWR.TXT");
inline const QString kMaxChFile = QStringLiteral("C:\\ZRDAT\\BASE\\MAX_CH.TXT");
inline const QString kMaxGrpFile = QStringLiteral("C:\\ZRDAT\\BASE\\ZR1_MAX_GRP.TXT");
inline const QString kMaxPwrFile = QStringLiteral("C:\\ZRDAT\\BASE\\MAXPWR.TXT");

void Load_MOKUPWR(App& app);
void Load_MAX_CH(App& app);
void Load_MAX_GRP(App& app);
void Load_MAXPWR(App& app);

}  // namespace core
