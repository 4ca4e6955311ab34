#include "sim/master_commands.h"

#include "sim/master_sim.h"

namespace sim {

void acknowledgeWrite(MasterSim& sim, const QByteArray& code) {
    sim.onRequest(code, [code](MasterSim& s, const Request& r) {
        s.store[code] = r.body.mid(code.size());
        s.send("AK");
    });
}

void installMasterCommands(MasterSim& sim) {
    sim.onRequest("CL", [](MasterSim& s, const Request&) {
        s.send("CS");
        s.send("CF", kMasterJobMs);
    });
    sim.onRequest("EP", [](MasterSim& s, const Request&) {
        s.send("ES");
        s.send("EF", kMasterJobMs);
    });
    // Writes of the master unit's own parameters and link speeds; their
    // read-back answers are added by the subsystems that read them (the
    // clock, "JGOY", belongs to the demand metering).
    for (const char* code : {"MPW", "PCTW", "BRTE1W"}) acknowledgeWrite(sim, code);

    // Frames the master unit sends on its own, at the operator's word.
    sim.onCommand(QStringLiteral("power-restored"), [](MasterSim& s, const QStringList&) {
        s.send("P");
        return QString();
    });
    sim.onCommand(QStringLiteral("lamp"), [](MasterSim& s, const QStringList& a) {
        // 1ON 2ON 4ON 1OF 2OF 4OF
        if (a.isEmpty()) return QStringLiteral("lamp needs a code such as 1ON");
        s.send("A" + a[0].toLatin1());
        return QString();
    });
}

}  // namespace sim
