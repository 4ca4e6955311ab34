#pragma once
// `pradnex --demo`: the simulated master unit in the same process on a
// pseudo-terminal, and a throw-away data root with sample names and base
// files, so the console shows a live installation without hardware.
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace sim {
class MasterSim;
class PtyEndpoint;
}  // namespace sim

namespace app {

// Writes the sample base files, names and display choices under `root`
// (which already holds ZRDAT, ZRDAT\BASE and ZRDAT\TEMP). The configured
// port is number 1.
bool seedDemoRoot(const QString& root, QString* error);

// Gives the simulated master unit the slave settings the seeded root holds:
// the channel counts, the control ON/OFF flags, the control numbers and the
// SKIP flags.
void seedDemoMaster(sim::MasterSim& master);

class Demo {
public:
    Demo();
    ~Demo();
    // Makes the root, seeds it and starts the simulator on a new pty.
    bool start(QString* error);
    QString root() const { return dir_.path(); }
    // The device the console's port 1 opens.
    QString device() const;
    static constexpr int Port = 1;
    sim::MasterSim& master() { return *sim_; }
    // Deletes the throw-away root (also done when the Demo goes).
    void removeRoot() { dir_.remove(); }

private:
    QTemporaryDir dir_;
    std::unique_ptr<sim::MasterSim> sim_;
    std::unique_ptr<sim::PtyEndpoint> line_;
};

}  // namespace app
