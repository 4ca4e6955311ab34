#pragma once
// The simulator's end of a real line: a new pseudo-terminal whose other end
// the console opens, or an existing serial device.
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace sim {

class PtyEndpoint {
public:
    PtyEndpoint();
    ~PtyEndpoint();
    PtyEndpoint(const PtyEndpoint&) = delete;
    PtyEndpoint& operator=(const PtyEndpoint&) = delete;

    // A new pseudo-terminal; path() is the device the console opens.
    bool openPty(QString* error = nullptr);
    // An existing device at `baud`, raw, no parity, 8 data bits, 2 stop bits.
    bool openDevice(const QString& path, int baud, QString* error = nullptr);
    bool isOpen() const { return fd_ >= 0; }
    const QString& path() const { return path_; }
    void close();

    // Queues bytes for the line; they go out as the line takes them.
    void write(const QByteArray& bytes);
    // Bytes read from the line, as each read returns them.
    std::function<void(const QByteArray&)> onData;

private:
    void readReady();
    void flush();
    int fd_ = -1;
    int peerFd_ = -1;  // our own hold on the terminal side, so the line stays up between opens
    QString path_;
    QByteArray pending_;
    std::unique_ptr<QSocketNotifier> readN_, writeN_;
};

}  // namespace sim
