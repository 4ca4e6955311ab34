#include "link/comport.h"

#include "core/services.h"
#include "link/memory_port.h"
#include "link/polling.h"
#include "link/receiver.h"
#include "link/serial_port.h"

namespace mlink {

using core::App;

namespace {

// Every open names the device and the reason when it fails, instead of a
// silent "未接続".
bool openAndTell(App& app) {
    core::CommPort& port = *app.port;
    port.setPortOpen(true);
    if (!port.PortOpen())
        app.reportFailure(QStringLiteral("通信ポートを開けません: ") + port.deviceName() + QStringLiteral(" (") +
                          port.openError() + u')');
    return port.PortOpen();
}

// The port's characters go to the receiver; its loss to Port_Lost.
void attach(App& app) {
    if (!app.port) return;
    Attach_Receiver(app);
    app.port->onLost = [&app] { Port_Lost(app); };
}

void ensurePort(App& app) {
    if (!app.port) app.port = std::make_unique<SerialCommPort>(app.portDevices);
    attach(app);
}

void applySpeed(core::CommPort& port, int speedIndex) {
    if (speedIndex >= 0 && speedIndex < static_cast<int>(Link_Speed_Table.size()))
        port.setSettings(Link_Speed_Table[speedIndex]);
}

}  // namespace

void Open_Com_Port(App& app) {
    ensurePort(app);
    core::CommPort& port = *app.port;
    if (port.PortOpen()) port.setPortOpen(false);
    const QString portLine = app.files.firstLine(kComPortFile);
    const QString speedLine = app.files.firstLine(kComSpeedFile);
    // The record keeps its opening quote as position 1.
    const int portIndex = static_cast<int>(core::cint(core::val(core::mid(portLine, 2, 2))));
    const int speedIndex = static_cast<int>(core::val(core::mid(speedLine, 3, 1)));
    applySpeed(port, speedIndex);
    port.setNumber(portIndex + 1);
    // No handshaking, RTS off, one character per receive: the port classes work that way.
    openAndTell(app);
    app.g.Com_Port_Index = portIndex;
    app.g.Com_Speed_Index = speedIndex;
    app.forms.refresh(3, "COMPORT");
}

void Reopen_Com_Port(App& app, int portIndex, int speedIndex) {
    ensurePort(app);
    core::CommPort& port = *app.port;
    if (port.PortOpen()) port.setPortOpen(false);
    port.setNumber(portIndex + 1);
    applySpeed(port, speedIndex);
    openAndTell(app);
}

void Port_Lost(App& app) {
    core::CommPort& port = *app.port;
    port.setPortOpen(false);
    app.reportFailure(QStringLiteral("通信ポートが切断されました: ") + port.deviceName());
    if (core::Form1* f = app.form1()) {
        f->StatusBar1.setPanel(6, QStringLiteral("未接続"));
        f->portRetry.restart(kPortRetryMs);
    }
}

void Port_Retry(App& app) {
    core::Form1* f = app.form1();
    if (!f || !app.port) return;
    core::CommPort& port = *app.port;
    // The link set-up may have opened it meanwhile: nothing left to do.
    if (!port.PortOpen()) {
        port.setPortOpen(true);
        if (!port.PortOpen()) return;  // the timer tries again
        const QString back = QStringLiteral("通信ポートに再接続しました: ") + port.deviceName();
        app.setStatus(back);
        app.setPanel2(back);
    }
    f->portRetry.setEnabled(false);
    // Polling left off while the port was away comes back, unless a transfer runs.
    if (!f->Timer5.Enabled() && pollingMayResume(app)) f->Timer5.restart(1000);
}

MemoryCommPort& Use_Memory_Port(App& app) {
    auto p = std::make_unique<MemoryCommPort>();
    MemoryCommPort& ref = *p;
    app.port = std::move(p);
    attach(app);
    ref.setPortOpen(true);
    return ref;
}

void install(App& app) {
    // A port put in place before the wiring (a test, the demo) already feeds the receiver.
    attach(app);
}

}  // namespace mlink
