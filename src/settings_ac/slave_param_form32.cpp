/*
 * Sets up the shared slave window for the 89 channels of an air-conditioner group. Address, group
 * and item files follow Grp_No at the moment of the call, so a group change takes effect without
 * rebuilding the window.
 */
#include "settings_ac/slave_param_form32.h"

#include "core/services.h"

namespace settings_ac {

using core::App;

// Row order is screen order, not item order; item 0 marks a percentage row.
Form32::Form32(App& a)
    : SlaveParamWindow(a, {Number,
                           QStringLiteral("子機設定変更"),
                           QStringLiteral("CH_No"),
                           QStringLiteral("CH_"),
                           89,
                           {{8}, {2}, {3}, {4}, {5}, {1}, {6}, {7}, {10}, {12}, {13}, {0, 13}, {0, 14}, {9}, {11}}}) {}

QString Form32::unitAddress() const { return QStringLiteral("E1") + app.g.Grp_No; }

QString Form32::slaveGroup() const { return app.g.Grp_No; }

QString Form32::slaveName(int n) {
    core::Load_CH_Names(app);
    return app.g.Form19.cell(n, core::Aircon_Channel_Record::Name);
}

std::optional<QString> Form32::itemFile(int item, int n) const { return kokiSetFile(app.g.Grp_No, item, n); }

void Form32::loadItemFiles() { loadItems(); }

void Load_KOKI_SET(App& app) {
    app.forms.ifLoaded<Form32>([](Form32& w) { w.loadItemFiles(); });
}

}  // namespace settings_ac
