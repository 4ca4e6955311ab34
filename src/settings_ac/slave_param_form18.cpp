/*
 * Adapts the shared slave parameter window to load slaves, supplying its captions, item layout,
 * unit address, names and file paths.
 */
#include "settings_ac/slave_param_form18.h"

#include "core/services.h"

namespace settings_ac {

using core::App;

Form18::Form18(App& a)
    : SlaveParamWindow(a, {Number,
                           QStringLiteral("負荷制御子機設定変更"),
                           QStringLiteral("LH_No"),
                           QStringLiteral("LH_"),
                           64,
                           {{8}, {3}, {4}, {5}, {1}, {6}, {10}, {12}, {11}, {0, 13, 14}},
                           true}) {}

QString Form18::unitAddress() const { return QStringLiteral("E401"); }

// The load unit has one group.
QString Form18::slaveGroup() const { return QStringLiteral("01"); }

QString Form18::slaveName(int n) {
    // The names are loaded on each call before the cell is read, so callers need not fill that
    // grid first.
    core::Load_LH_Names(app);
    return app.g.Form31.cell(n, core::Load_Channel_Record::Name);
}

// The path takes no group: loadKokiSetFile has GRP01 built in, in line with slaveGroup().
std::optional<QString> Form18::itemFile(int item, int n) const { return loadKokiSetFile(item, n); }

}  // namespace settings_ac
