/*
 * Send_Body chains the other two: Master_Frame builds the bytes, and Output_Frame refuses them
 * unless a port is open.
 */
#include "link/frame.h"

#include "core/services.h"

namespace mlink {

QByteArray Master_Frame(const QString& body, bool leadByte) {
    QByteArray f;
    if (leadByte) f += Dl_Lead_Byte;
    f += STX;
    // Body "FN" leaves as the bytes 02 46 4E 03.
    f += body.toLatin1();
    f += ETX;
    return f;
}

bool Output_Frame(core::App& app, const QByteArray& frame) {
    if (!app.port || !app.port->PortOpen()) return false;
    app.port->Output(frame);
    return true;
}

bool Send_Body(core::App& app, const QString& body, bool leadByte) {
    return Output_Frame(app, Master_Frame(body, leadByte));
}

}  // namespace mlink
