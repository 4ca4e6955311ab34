#pragma once
// Slave-parameter commands ("XA..."): the slave is busy with the change for a
// while, so no poll request goes out for 5 s after each one.
#include <QString>

namespace core {
class App;
}

namespace mlink {

// Restarts a running Timer5 with 5000 ms; its next tick returns to 2000 ms.
// A stopped Timer5 (a download, the power register) stays stopped.
void Pause_Polling(core::App& app);
// Sends the body when the port is open and then pauses the polling; returns
// whether it was sent.
bool Send_Slave_Command(core::App& app, const QString& body);

}  // namespace mlink
