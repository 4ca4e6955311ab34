#pragma once
#include <QString>

namespace core {

// Slave parameter windows: the item being stored and its line.
struct SlaveParamGlobals {
    QString Koki_Set_Item;   // "01".."13"
    QString Koki_Set_Value;  // the line its item file keeps
};

}  // namespace core
