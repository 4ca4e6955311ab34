#pragma once
// The console's serial line over QSerialPort: no handshaking, RTS off, the
// settings string applied at open, received bytes handed over one at a time.
#include <QString>
#include <map>
#include <memory>
#include <optional>

#include "core/comm_port.h"

class QSerialPort;

namespace mlink {

struct LineSettings {
    int baud = 9600;
    char parity = 'n';  // n, e, o, m, s
    int dataBits = 8;
    int stopBits = 2;
};
// "9600,n,8,2"; nothing when the string does not say a usable line.
std::optional<LineSettings> parseSettings(const QString& s);

class SerialCommPort : public core::CommPort {
public:
    // Port number N opens devices[N] when given, else /dev/ttyS<N-1>.
    explicit SerialCommPort(std::map<int, QString> devices = {});
    ~SerialCommPort() override;

    QString deviceFor(int number) const;
    QString deviceName() const override { return deviceFor(number_); }
    QString openError() const override { return openError_; }
    bool PortOpen() const override;
    void setPortOpen(bool open) override;
    void Output(const QByteArray& bytes) override;
    // Reads taken from the device so far (a frame may arrive in many).
    int readCount() const { return reads_; }

private:
    void readAvailable();
    void drain();
    std::map<int, QString> devices_;
    std::unique_ptr<QSerialPort> port_;
    int reads_ = 0;
    QString openError_;
};

}  // namespace mlink
