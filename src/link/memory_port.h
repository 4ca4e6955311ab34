#pragma once
// A port without a line, for tests: every frame written is kept, received
// bytes are handed to the receiver one by one as the serial port would.
#include <QByteArray>
#include <QList>
#include <functional>

#include "core/comm_port.h"

namespace mlink {

class MemoryCommPort : public core::CommPort {
public:
    bool PortOpen() const override { return open_; }
    void setPortOpen(bool open) override;
    void Output(const QByteArray& bytes) override;

    // Received bytes, one character at a time to onReceive (nothing while closed).
    void inject(const QByteArray& bytes);
    // Frames written, one entry per Output while open.
    const QList<QByteArray>& written() const { return written_; }
    void clearWritten() { written_.clear(); }
    // Makes the next opens fail, as an absent or busy device would.
    bool refuseOpen = false;
    QString openError() const override { return refuseOpen ? QStringLiteral("使用中です") : QString(); }
    // The device goes away, as a pulled adapter does.
    void vanish() {
        if (open_ && onLost) onLost();
    }
    int openCount() const { return opens_; }
    // Sees every write as it happens (an in-process master unit listens here).
    std::function<void(const QByteArray&)> onWrite;

private:
    bool open_ = false;
    int opens_ = 0;
    QList<QByteArray> written_;
};

}  // namespace mlink
