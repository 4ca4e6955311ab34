#pragma once
// Opening the link to the master unit from the two BASE files, and the
// reopen that the link set-up window runs.
#include <QString>
#include <array>

namespace core {
class App;
}

namespace mlink {

class MemoryCommPort;

inline const QString kComPortFile = QStringLiteral("C:\\ZRDAT\\BASE\\COMPORT2.TXT");
inline const QString kComSpeedFile = QStringLiteral("C:\\ZRDAT\\BASE\\COMPORT3.TXT");

// The PC link speeds by index; every one runs without parity, 8 data bits, 2 stop bits.
inline const std::array<QString, 6> Link_Speed_Table = {QStringLiteral("4800,n,8,2"),  QStringLiteral("9600,n,8,2"),
                                                        QStringLiteral("19200,n,8,2"), QStringLiteral("38400,n,8,2"),
                                                        QStringLiteral("57600,n,8,2"), QStringLiteral("115200,n,8,2")};

// Reads the port index and speed index, opens the port (a port that cannot
// be opened stays closed, silently) and asks the link set-up window, when
// open, to show them. Makes a serial port when the app has none.
void Open_Com_Port(core::App& app);
// The "設定" of the link set-up window: close, new number and speed, open.
void Reopen_Com_Port(core::App& app, int portIndex, int speedIndex);

// How often a device that went away is tried again.
constexpr int kPortRetryMs = 3000;
// The device went away: the port is closed, panel 6 shows "未接続", the
// status text names the device, and the main window's portRetry starts.
void Port_Lost(core::App& app);
// portRetry: reopens the port with its settings; once it answers, says so,
// stops, and brings polling back when nothing else holds it off.
void Port_Retry(core::App& app);

// Tests: puts an open MemoryCommPort into the app, wired to the receiver.
MemoryCommPort& Use_Memory_Port(core::App& app);

// Registers the link layer with the app (called from the app wiring).
void install(core::App& app);

}  // namespace mlink
