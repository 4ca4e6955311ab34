#pragma once
// Frames on the wire: STX body ETX, with the lead byte 0xFF before slave-log
// requests. Every sender writes through Output_Frame, the whole frame in one
// write and only while the port is open.
#include <QByteArray>
#include <QString>

namespace core {
class App;
}

namespace mlink {

constexpr char STX = 0x02;
constexpr char ETX = 0x03;
constexpr char Dl_Lead_Byte = static_cast<char>(0xFF);

// STX body ETX (with the lead byte first when asked). Bodies are ASCII.
QByteArray Master_Frame(const QString& body, bool leadByte = false);
// Writes a whole frame when the port is open; returns whether it was written.
bool Output_Frame(core::App& app, const QByteArray& frame);
// Builds and writes in one step.
bool Send_Body(core::App& app, const QString& body, bool leadByte = false);

}  // namespace mlink
