#pragma once
// The "FNHN" reply to "XA7": every parameter of one slave at fixed places.
// It names no unit and no channel. The master answers the reads in the
// order they came, each once, within 10 s of the read (5 s after its
// give-up) or never; the line may lose an answer or hold it up. Of the
// ways to give the answers so far to the reads so far, the one giving each
// answer the earliest read it can have finds the earliest owner of the
// next: the first read after the last answer's that is at most 10 s old.
// Every read since may own it as well. An answer shows only when each of
// those asked the same window for the slave that window shows now; two
// answers alike are two answers, as slaves set up alike answer alike.
// What cannot be told apart costs a press: after a lost answer, and while
// reads follow within 10 s, a change of slave may be dropped once. An
// answer later than 10 s breaks the rule and may be taken for a later read.
#include <QString>
#include <cstdint>
#include <map>

namespace core {
class App;
struct SettingsSelection;
}  // namespace core

namespace settings_ac {

// A read gives up after this long without its answer.
constexpr std::int64_t kSlaveAnswerMs = 5000;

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

// Status texts of an answer not shown.
inline const QString kReadNotShown = QStringLiteral("  読み取った子機が表示されていないため破棄しました");
inline const QString kReadOtherSlave = QStringLiteral("  他CHの応答と区別できず破棄 再読取願います");

// The receiver's entry for "FNHN", after it set "  読み取り完了".
void Rcv_FNHN_Data(core::App& app);

}  // namespace settings_ac
