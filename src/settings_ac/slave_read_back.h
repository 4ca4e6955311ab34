#pragma once
// The "FNHN" reply to "XA7": every parameter of one slave at fixed places.
// It names no unit and no channel. The slaves answer in the order they were
// asked, so it answers the oldest "XA7" still waiting, whichever window sent
// it, and shows only in that window while it still shows the same slave. A
// read that has waited longer than any answer takes lost its answer and is
// given up, so that it cannot take the answer of a later read.
#include <QString>
#include <map>

namespace core {
class App;
struct SettingsSelection;
}  // namespace core

namespace settings_ac {

// What the reply shows: the box text of each item it carries (by item
// number) and the two percentage captions.
struct SlaveReadBack {
    std::map<int, QString> items;
    QString normalPct;  // Label13
    QString limitPct;   // Label14
};

// The reply body ("FNHN..."), converted as the boxes show it. Missing places
// read as empty fields.
SlaveReadBack readBack(const QString& body);

// A window that reads a slave's parameters back.
class SlaveParamView {
public:
    virtual ~SlaveParamView() = default;
    // The group and slave (channel or load, without leading zero) shown now.
    virtual core::SettingsSelection shownSlave() const = 0;
    virtual void showReadBack(const SlaveReadBack& values) = 0;
};

// Called by a window just before it sends "XA7" for the slave it shows.
void Record_Slave_Read(core::App& app, int form, const core::SettingsSelection& at);

// The receiver's entry for "FNHN", after it set "  読み取り完了".
void Rcv_FNHN_Data(core::App& app);

}  // namespace settings_ac
