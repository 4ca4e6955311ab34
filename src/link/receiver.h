#pragma once
// Everything the master unit sends comes in here: one character at a time
// into the frame buffer, and each complete frame through the dispatch.
#include <QByteArray>
#include <QString>

namespace core {
class App;
}

namespace mlink {

// A body longer than any reply layout (the longest is 200 characters) is a
// broken frame: it is dropped and reception waits for the next STX.
constexpr int Rcv_Buf_Limit = 512;

// One received character.
void MSCport_OnComm(core::App& app, unsigned char c);
// Every byte of a chunk, in order (a convenience over MSCport_OnComm).
void MSCport_Receive(core::App& app, const QByteArray& bytes);
// The body of the frame being dispatched one character per byte, as it came:
// positions and lengths as the reply layouts count them, whatever the code
// page makes of bytes the layouts do not read. Outside a dispatch, Rcv_Buf
// in the code page.
QString Rcv_Body(const core::App& app);
// Hands the body in g.Rcv_Buf to the handler of its code.
void Reply_Dispatch(core::App& app);
// Timer4 disabled, 50000 ms, enabled: a full 50 seconds from now.
void Restart_Link_Watchdog(core::App& app);
// Makes the app's port hand its characters to MSCport_OnComm.
void Attach_Receiver(core::App& app);

}  // namespace mlink
