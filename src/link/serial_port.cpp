#include "link/serial_port.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QSerialPort>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>
#include <cerrno>

#include <signal.h>
#include <unistd.h>

namespace mlink {

std::optional<LineSettings> parseSettings(const QString& s) {
    const QStringList f = s.split(u',');
    if (f.size() != 4) return std::nullopt;
    LineSettings ls;
    bool ok1 = false, ok2 = false;
    ls.baud = f[0].trimmed().toInt(&ok1);
    const QString p = f[1].trimmed().toLower();
    ls.dataBits = f[2].trimmed().toInt(&ok2);
    const QString stop = f[3].trimmed();
    if (!ok1 || ls.baud <= 0 || !ok2 || ls.dataBits < 5 || ls.dataBits > 8) return std::nullopt;
    if (p.size() != 1 || !QStringLiteral("neoms").contains(p)) return std::nullopt;
    ls.parity = p[0].toLatin1();
    if (stop == QLatin1String("1"))
        ls.stopBits = 1;
    else if (stop == QLatin1String("2"))
        ls.stopBits = 2;
    else if (stop == QLatin1String("1.5"))
        ls.stopBits = 3;
    else
        return std::nullopt;
    return ls;
}

namespace {
// The lock file QSerialPort takes for a device: "LCK.." and the device's name
// below /dev, slashes as underscores, in the first lock folder it may use
// (the folders in its order).
QString lockFileOf(const QString& device) {
    QString name = device.startsWith(QLatin1String("/dev/")) ? device.mid(5) : device;
    name.replace(u'/', u'_');
    const QStringList dirs = {QStringLiteral("/var/lock"),
                              QStringLiteral("/etc/locks"),
                              QStringLiteral("/var/spool/locks"),
                              QStringLiteral("/var/spool/uucp"),
                              QStringLiteral("/tmp"),
                              QStringLiteral("/var/tmp"),
                              QStringLiteral("/var/lock/lockdev"),
                              QStringLiteral("/run/lock"),
                              QStandardPaths::writableLocation(QStandardPaths::TempLocation)};
    for (const QString& dir : dirs) {
        const QString path = dir + QStringLiteral("/LCK..") + name;
        const QFileInfo d(dir);
        if (d.isReadable() && (QFileInfo::exists(path) || d.isWritable())) return path;
    }
    return {};
}

// Who holds the lock: the file, its owner and the process it names. A lock
// left by a console that died under another user is not ours to remove, and
// the operator needs all three to have it removed.
QString lockHolder(const QString& device) {
    const QString path = lockFileOf(device);
    const QFileInfo fi(path);
    if (path.isEmpty() || !fi.exists()) return {};
    QString text = QStringLiteral("ロックファイル ") + path + QStringLiteral(", 所有者 ") +
                   (fi.owner().isEmpty() ? QString::number(fi.ownerId()) : fi.owner());
    QFile f(path);
    bool ok = false;
    const qint64 pid = f.open(QIODevice::ReadOnly) ? f.readLine(32).trimmed().toLongLong(&ok) : 0;
    if (ok && pid > 0) {
        const bool alive = ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
        text += QStringLiteral(", PID ") + QString::number(pid) +
                (alive ? QStringLiteral(" 実行中") : QStringLiteral(" 終了済み"));
    }
    return text;
}

// What the operator can do something about: the device is missing, not ours
// to open, locked by another program (named with its lock file where there
// is one), or held open by one.
QString openFailure(const QSerialPort& p, const QString& device) {
    if (!QFileInfo::exists(device)) return QStringLiteral("装置がありません");
    if (p.errorString().contains(QLatin1String("lock"), Qt::CaseInsensitive)) {
        const QString holder = lockHolder(device);
        return holder.isEmpty() ? QStringLiteral("他のプログラムがロックしています") : holder;
    }
    if (::access(QFile::encodeName(device).constData(), R_OK | W_OK) != 0)
        return QStringLiteral("アクセス権がありません");
    if (p.error() == QSerialPort::PermissionError) return QStringLiteral("使用中です");
    return p.errorString();
}
}  // namespace

SerialCommPort::SerialCommPort(std::map<int, QString> devices) : devices_(std::move(devices)) {}

SerialCommPort::~SerialCommPort() = default;

QString SerialCommPort::deviceFor(int number) const {
    auto it = devices_.find(number);
    if (it != devices_.end()) return it->second;
    return QStringLiteral("/dev/ttyS%1").arg(number - 1);
}

bool SerialCommPort::PortOpen() const { return port_ && port_->isOpen(); }

void SerialCommPort::setPortOpen(bool open) {
    if (!open) {
        if (port_) {
            drain();
            port_->close();
            // Deleted later: close may be asked from inside its own read handler.
            port_.release()->deleteLater();
        }
        return;
    }
    if (PortOpen() || number_ < 1) return;
    auto p = std::make_unique<QSerialPort>();
    p->setPortName(deviceFor(number_));
    if (!p->open(QIODevice::ReadWrite)) {
        openError_ = openFailure(*p, deviceFor(number_));
        return;  // the port stays closed; the caller tells why
    }
    openError_.clear();
    if (auto ls = parseSettings(settings_)) {
        p->setBaudRate(ls->baud);
        p->setDataBits(static_cast<QSerialPort::DataBits>(ls->dataBits));
        switch (ls->parity) {
            case 'e':
                p->setParity(QSerialPort::EvenParity);
                break;
            case 'o':
                p->setParity(QSerialPort::OddParity);
                break;
            case 'm':
                p->setParity(QSerialPort::MarkParity);
                break;
            case 's':
                p->setParity(QSerialPort::SpaceParity);
                break;
            default:
                p->setParity(QSerialPort::NoParity);
                break;
        }
        p->setStopBits(ls->stopBits == 1   ? QSerialPort::OneStop
                       : ls->stopBits == 3 ? QSerialPort::OneAndHalfStop
                                           : QSerialPort::TwoStop);
    }
    p->setFlowControl(QSerialPort::NoFlowControl);
    // A pseudo-terminal has no modem lines; the refusal is harmless there.
    p->setRequestToSend(false);
    p->clearError();
    QObject::connect(p.get(), &QSerialPort::readyRead, p.get(), [this] { readAvailable(); });
    // A device gone away leaves its read notifier firing without end: the
    // owner is told once and closes the port.
    QObject::connect(p.get(), &QSerialPort::errorOccurred, p.get(), [this](QSerialPort::SerialPortError e) {
        if ((e == QSerialPort::ResourceError || e == QSerialPort::ReadError) && PortOpen() && onLost) onLost();
    });
    port_ = std::move(p);
}

void SerialCommPort::Output(const QByteArray& bytes) {
    if (!PortOpen()) return;
    port_->write(bytes);
    port_->flush();  // hand it to the line now, not at the next turn of the event loop
}

void SerialCommPort::drain() {
    // A frame written just before a close (new link speeds, then the reopen)
    // must still leave: wait as long as the line needs for it, and a little more.
    const int baud = std::max(300, port_->baudRate());
    QDeadlineTimer deadline(static_cast<qint64>(port_->bytesToWrite()) * 11 * 1000 / baud + 200);
    while (port_->bytesToWrite() > 0 && !deadline.hasExpired()) {
        if (!port_->waitForBytesWritten(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())))) break;
    }
}

void SerialCommPort::readAvailable() {
    while (port_ && port_->isOpen() && port_->bytesAvailable() > 0) {
        const QByteArray chunk = port_->readAll();
        ++reads_;
        for (char c : chunk) {
            if (!PortOpen()) return;
            if (onReceive) onReceive(static_cast<unsigned char>(c));
        }
    }
}

}  // namespace mlink
