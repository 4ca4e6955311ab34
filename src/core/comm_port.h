#pragma once
// The serial port as the console uses it: a port number, a settings string
// ("9600,n,8,2"), open or closed, whole frames out, one character at a time in.
#include <QByteArray>
#include <QString>
#include <functional>

namespace core {

class CommPort {
public:
    virtual ~CommPort() = default;
    int number() const { return number_; }
    void setNumber(int n) { number_ = n; }
    const QString& settings() const { return settings_; }
    void setSettings(const QString& s) { settings_ = s; }

    virtual bool PortOpen() const = 0;
    // Opening may fail silently: PortOpen stays false.
    virtual void setPortOpen(bool open) = 0;
    // The whole frame in one write; on a closed port nothing happens.
    virtual void Output(const QByteArray& bytes) = 0;

    // The device behind the port, as the operator would look for it.
    virtual QString deviceName() const { return QStringLiteral("COM%1").arg(number_); }
    // Why the last open failed, in the operator's words; empty after a good open.
    virtual QString openError() const { return {}; }

    // Each received character, in order.
    std::function<void(unsigned char)> onReceive;
    // The device went away under the open port (an adapter pulled, the far
    // end of a pseudo-terminal closed). The port itself stays as it is.
    std::function<void()> onLost;

protected:
    int number_ = 1;
    QString settings_ = QStringLiteral("9600,n,8,2");
};

}  // namespace core
