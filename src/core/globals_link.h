#pragma once
#include <QByteArray>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "core/dialogs.h"
#include "ui/timer.h"

namespace core {

// Receiver, dispatch, polling and link timers.
struct LinkGlobals {
    int Rcv_In_Frame = 0;
    QString Rcv_Buf;  // body of the frame being received / dispatched
    QString Rcv_Code4, Rcv_Code2, Rcv_Code1;
    QString Rcv_Sub;  // sub-code of a unit reply (body positions 5-6)
    // Bytes of the frame being received; decoded into Rcv_Buf once, at the
    // ETX, and kept as they came while the frame is dispatched.
    QByteArray Rcv_Bytes;
    // 1 while a frame is dispatched. A handler's message box keeps the port
    // delivering; those bytes wait in Rcv_Queue (taken from Rcv_Queue_Pos on)
    // until the handler returns.
    int Rcv_Dispatching = 0;
    QByteArray Rcv_Queue;
    qsizetype Rcv_Queue_Pos = 0;

    // Boxes waiting for the handler that raised them to return, oldest first
    // (Box_Later): each with the file that keeps it over a restart, if any.
    struct LaterBox {
        Prompt prompt;
        QString noteFile;
    };
    std::vector<LaterBox> Box_Queue;
    ui::OwnedTimer Box_Timer;
    // The later box on show, while it stands: the queue waits for its answer.
    std::optional<LaterBox> Box_Shown;
    // The queue waits for the frame being dispatched (a handler's own box).
    bool Box_After_Dispatch = false;

    // Port and speed indexes as Open_Com_Port last read them (the link set-up window shows them).
    int Com_Port_Index = 0;
    int Com_Speed_Index = 0;
};

}  // namespace core
