#pragma once
// The "FNHN" reply to "XA7": every parameter of one slave at fixed places.
// It names no unit and no channel. The master answers each read once and in
// the order asked; the line may lose an answer or hold it up, even past the
// read's give-up at 5 s. So an answer is the oldest waiting read's, or, when
// the answers before it were lost, a later one's; whichever, the oldest then
// waits no more. Only the oldest: after a double press the second answer
// still comes, and would fill the next channel read if both were done with.
// An answer shows only when every read it may answer asked the same window
// for the slave that window shows now. Two answers alike are two answers:
// slaves set up alike answer alike.
// A read waits 6 s for its answer, 1 s past its give-up: shorter, and an
// answer 5.5 s late fills the channel read after it; longer, and after a
// lost answer a channel read again 6 s on still finds the other channel's
// read waiting and drops its own answer. A lost answer thus costs at most
// the next read of another channel; while reads follow within 6 s of each
// other, a change of channel may cost one read more. An answer later than
// 6 s would be taken as the next waiting read's.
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

// True when an answer came at or after `sentMs`: it may be that read's.
bool Slave_Answer_Since(const core::App& app, std::int64_t sentMs);

// Status texts of an answer not shown.
inline const QString kReadNotShown = QStringLiteral("  読み取った子機が表示されていないため破棄しました");
inline const QString kReadOtherSlave = QStringLiteral("  他CHの応答と区別できず破棄 再読取願います");

// The receiver's entry for "FNHN", after it set "  読み取り完了".
void Rcv_FNHN_Data(core::App& app);

}  // namespace settings_ac
