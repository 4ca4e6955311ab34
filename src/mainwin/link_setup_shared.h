#pragma once
// What the two link set-up windows share: the speed lists, the BASE speed
// files, the frames to the master unit and what follows each command.
#include <QString>

#include "ui/controls.h"

namespace core {
class App;
}

namespace mainwin {

inline const QString kSpeed1File = QStringLiteral("C:\\ZRDAT\\BASE\\SPEED1.TXT");  // RS485 bus speed
inline const QString kSpeed2File = QStringLiteral("C:\\ZRDAT\\BASE\\SPEED2.TXT");  // master's RS232C speed

inline const QColor kLightGreen(192, 255, 192);
inline const QColor kLightYellow(255, 255, 192);

// " 4800" .. "57600" (bus, 5 items) or .. "115200" (PC link, 6 items).
void fillSpeedList(ui::ListBox& list, int count);
// A speed file keeps its index as the second of its two digits.
int readSpeedIndex(core::App& app, const QString& file);
// One quoted record of two digits: "03".
void writeIndexFile(core::App& app, const QString& file, int index);

// "BRTE1W" + bus + pc, from the window `sender` (its "AK" goes there).
void sendSetSpeeds(core::App& app, int busIndex, int pcIndex, int sender);
void sendReadSpeeds(core::App& app);  // "BRTE1R"

// After each command of the link set-up windows: a pending job step is
// dropped with its job, and polling comes back in 3 s unless a download or
// a job still runs.
void Link_Command_Done(core::App& app);

}  // namespace mainwin
