#pragma once
// History pages: the kinds the master unit keeps, the "AL" requests, the
// receivers of "RL"/"RK" and the watch that ends a page the master never
// finishes.
#include <QString>

namespace core {
class App;
}

namespace download {

struct RirekiKind {
    int length;      // characters of a stored record
    QString prefix;  // archive file prefix
};
// Nothing for a kind the master unit does not keep.
const RirekiKind* rirekiKind(const QString& kind);

// "AL" k pp and "AL" k "CL".
QString alPageBody(const QString& kind, const QString& page);
QString alEraseBody(const QString& kind);

void Rcv_Rireki_Line(core::App& app);
void Rcv_Rireki_End(core::App& app);
void installHistory(core::App& app);

}  // namespace download
