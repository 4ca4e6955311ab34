/*
 * Joins both ends through callbacks that hold references, so port and sim must outlive their use.
 */
#include "sim/memory_attach.h"

#include "link/memory_port.h"
#include "sim/master_sim.h"

namespace sim {

void attach(mlink::MemoryCommPort& port, MasterSim& sim) {
    port.onWrite = [&sim](const QByteArray& bytes) { sim.feed(bytes); };
    sim.out = [&port](const QByteArray& bytes) { port.inject(bytes); };
}

}  // namespace sim
