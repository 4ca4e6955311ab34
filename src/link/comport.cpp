#include "link/comport.h"

#include "core/services.h"
#include "link/memory_port.h"
#include "link/receiver.h"
#include "link/serial_port.h"

namespace mlink {

using core::App;

namespace {

void ensurePort(App& app) {
    if (!app.port) app.port = std::make_unique<SerialCommPort>(app.portDevices);
    Attach_Receiver(app);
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
    port.setPortOpen(true);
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
    port.setPortOpen(true);
}

MemoryCommPort& Use_Memory_Port(App& app) {
    auto p = std::make_unique<MemoryCommPort>();
    MemoryCommPort& ref = *p;
    app.port = std::move(p);
    Attach_Receiver(app);
    ref.setPortOpen(true);
    return ref;
}

void install(App& app) {
    // A port put in place before the wiring (a test, the demo) already feeds the receiver.
    Attach_Receiver(app);
}

}  // namespace mlink
