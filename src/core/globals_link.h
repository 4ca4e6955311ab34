#pragma once
#include <QString>
#include <array>

namespace core {

// Receiver, dispatch, polling and link timers.
struct LinkGlobals {
    int Rcv_In_Frame = 0;
    QString Rcv_Buf;  // body of the frame being received / dispatched
    QString Rcv_Code4, Rcv_Code2, Rcv_Code1;
    QString Rcv_Sub;  // sub-code of a unit reply (body positions 5-6)
};

}  // namespace core
