#pragma once
// The "FNHN" reply to "XA7": every parameter of one slave at fixed places.
// It names no unit and no channel. The slaves answer in the order they were
// asked, so it answers one of the reads still waiting, whichever window sent
// it: the oldest, or a later one when the answers before it were lost. It
// takes the oldest, and shows only when every read still waiting asked the
// same window for the slave that window shows now; otherwise it may be
// another slave's. A read that has waited longer than any answer takes lost
// its answer and is given up, so that it cannot take the answer of a later
// read. Wrong only for an answer that comes after its read was given up, or
// one the master sends twice: either is taken for the next read.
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
