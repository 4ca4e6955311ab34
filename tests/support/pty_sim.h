#pragma once
// The console and the simulated master unit over a real pseudo-terminal:
// port 3 of the console is the pty, at 115200 baud, and every byte the
// console writes is kept in `raw` and fed to the simulator.
#include <QByteArray>

#include "sim/services.h"
#include "support/test_app.h"

namespace testkit {

class PtySimTest : public AppTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Both clocks at `now`, the alarm conditions written, the main window
    // open without its live demand requests and its daily check.
    core::Form1& consoleAt(const QDateTime& now);

    sim::PtyEndpoint line;
    sim::MasterSim master;
    QByteArray raw;  // every byte from the console, in order
    int reads = 0;   // reads of the simulator's side
};

}  // namespace testkit
