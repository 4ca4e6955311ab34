#pragma once
// The "FNHN" reply to "XA7": every parameter of one slave at fixed places.
// It names no unit and no channel. The slaves answer in the order they were
// asked, so it answers the oldest read not yet answered, or a later one when
// the answers before it were lost. It is shown only where it cannot be
// another slave's: every read it may answer asked the same window for the
// slave that window shows now.
// A read gives up after 5 s (the polling pause), but its answer may still
// come: it stays among the reads an answer may belong to until an answer is
// taken for it, or 20 s after it was sent. The master may send an answer
// twice: an answer with the same text as the last one taken may be that
// copy, so it may also belong to the read the last one was taken for.
// Wrong for an answer later than 20 s, or a copy that comes after another
// answer: either is taken for the next read. Cautious where two slaves
// answer alike: after an answer that was not shown the same slave may need
// one read more.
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

// True when the window has reads whose answer has not been taken, and all
// of them are given up.
bool Slave_Read_Given_Up(core::App& app, int form);

// Status texts of an answer not shown.
inline const QString kReadNotShown = QStringLiteral("  読み取った子機が表示されていないため破棄しました");
inline const QString kReadOtherSlave =
    QStringLiteral("  他CHの応答と区別できず破棄 再読取願います");

// The receiver's entry for "FNHN", after it set "  読み取り完了".
void Rcv_FNHN_Data(core::App& app);

}  // namespace settings_ac
