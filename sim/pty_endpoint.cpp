/*
 * Drives a nonblocking descriptor with Qt socket notifiers, so it needs a running event loop.
 * Input is read until the line is empty and passed to onData; output collects in pending_, and
 * flush() writes as much as the line takes. Both ways of opening begin with close(), so an object
 * holds one line at a time.
 */
#include "sim/pty_endpoint.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <cstring>

namespace sim {

namespace {
// Reads errno, so it must run before a ::close() that could overwrite it.
QString sysError(const char* what) { return QString::fromLatin1(what) + QStringLiteral(": ") + strerror(errno); }

void makeRaw(int fd, speed_t speed) {
    termios t{};
    // A descriptor that is not a terminal is left as it is.
    if (tcgetattr(fd, &t) != 0) return;
    cfmakeraw(&t);
    // CLOCAL ignores the modem control lines, so a missing carrier does not matter; CSTOPB gives
    // two stop bits.
    t.c_cflag |= CLOCAL | CREAD | CSTOPB;
    t.c_cflag &= ~(PARENB | CRTSCTS);
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    cfsetispeed(&t, speed);
    cfsetospeed(&t, speed);
    tcsetattr(fd, TCSANOW, &t);
}

speed_t speedOf(int baud) {
    switch (baud) {
        case 4800:
            return B4800;
        case 19200:
            return B19200;
        case 38400:
            return B38400;
        case 57600:
            return B57600;
        case 115200:
            return B115200;
        // A rate not listed runs at 9600.
        default:
            return B9600;
    }
}
}  // namespace

PtyEndpoint::PtyEndpoint() = default;

PtyEndpoint::~PtyEndpoint() { close(); }

bool PtyEndpoint::openPty(QString* error) {
    close();
    const int fd = posix_openpt(O_RDWR | O_NOCTTY);
    if (fd < 0 || grantpt(fd) != 0 || unlockpt(fd) != 0) {
        if (error) *error = sysError("posix_openpt");
        // The descriptor is valid here if only grantpt() or unlockpt() failed.
        if (fd >= 0) ::close(fd);
        return false;
    }
    const char* name = ptsname(fd);
    if (!name) {
        if (error) *error = sysError("ptsname");
        ::close(fd);
        return false;
    }
    path_ = QString::fromLocal8Bit(name);
    // Failing to open this end is not fatal: peerFd_ stays -1 and the call still succeeds.
    peerFd_ = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (peerFd_ >= 0) makeRaw(peerFd_, B9600);
    // Without O_NONBLOCK the loop in readReady() would hang in read() once the line is empty.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    fd_ = fd;
    readN_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    QObject::connect(readN_.get(), &QSocketNotifier::activated, [this] { readReady(); });
    return true;
}

bool PtyEndpoint::openDevice(const QString& path, int baud, QString* error) {
    close();
    const int fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        if (error) *error = sysError("open");
        return false;
    }
    makeRaw(fd, speedOf(baud));
    path_ = path;
    fd_ = fd;
    readN_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    QObject::connect(readN_.get(), &QSocketNotifier::activated, [this] { readReady(); });
    return true;
}

void PtyEndpoint::close() {
    // The notifiers go before the descriptors they watch. Unsent bytes are dropped; path_ keeps
    // its last value.
    readN_.reset();
    writeN_.reset();
    if (fd_ >= 0) ::close(fd_);
    if (peerFd_ >= 0) ::close(peerFd_);
    fd_ = peerFd_ = -1;
    pending_.clear();
}

void PtyEndpoint::write(const QByteArray& bytes) {
    if (fd_ < 0) return;
    pending_ += bytes;
    flush();
}

void PtyEndpoint::flush() {
    while (!pending_.isEmpty()) {
        const ssize_t n = ::write(fd_, pending_.constData(), static_cast<size_t>(pending_.size()));
        if (n > 0) {
            // A write may be partial: of 100 bytes with 60 taken, 40 stay for the next round.
            pending_.remove(0, n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        break;  // the line is full: wait until it takes more
    }
    if (pending_.isEmpty()) {
        // A line with room signals all the time, so this notifier exists only while bytes wait.
        writeN_.reset();
    } else if (!writeN_) {
        writeN_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Write);
        QObject::connect(writeN_.get(), &QSocketNotifier::activated, [this] { flush(); });
    }
}

void PtyEndpoint::readReady() {
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fd_, buf, sizeof buf);
        if (n > 0) {
            // Pieces follow the reads, not the frames; without onData the bytes are discarded.
            if (onData) onData(QByteArray(buf, static_cast<qsizetype>(n)));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        break;
    }
}

}  // namespace sim
