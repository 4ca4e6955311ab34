/*
 * Output and inject both do nothing while the port is closed.
 */
#include "link/memory_port.h"

namespace mlink {

void MemoryCommPort::setPortOpen(bool open) {
    if (open && refuseOpen) return;
    if (open && !open_) ++opens_;
    open_ = open;
}

void MemoryCommPort::Output(const QByteArray& bytes) {
    if (!open_) return;
    written_.append(bytes);
    if (onWrite) onWrite(bytes);
}

void MemoryCommPort::inject(const QByteArray& bytes) {
    for (char c : bytes) {
        // Tested before each byte, because a handler may close the port midway through.
        if (!open_ || !onReceive) return;
        onReceive(static_cast<unsigned char>(c));
    }
}

}  // namespace mlink
