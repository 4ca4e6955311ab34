#include "settings_ac/slave_read_back.h"

#include <algorithm>

#include "core/app.h"
#include "core/text.h"
#include "settings_ac/slave_items.h"

namespace settings_ac {

namespace {

const QString kUnasked = QStringLiteral("  要求していない読み取りデータを破棄しました");
// The master answers a read within this long of it, or never.
constexpr std::int64_t kLastAnswerMs = 10000;
// Reads kept at most: far more than anyone presses 読取 in 10 s.
constexpr std::size_t kReadsKept = 32;

bool sameSlave(const core::SlaveRead& a, const core::SlaveRead& b) { return a.form == b.form && a.at == b.at; }

// Forgets the reads no answer from now on can be for.
void dropPast(core::App& app) {
    const std::int64_t now = app.timers.elapsedMs();
    std::erase_if(app.g.Slave_Reads, [now](const core::SlaveRead& r) { return now - r.sentMs > kLastAnswerMs; });
}

// The window that asked, while it still shows the slave it asked for.
SlaveParamView* showing(core::App& app, const core::SlaveRead& r) {
    auto* view = dynamic_cast<SlaveParamView*>(app.forms.byNumber(r.form));
    return view && view->shownSlave() == r.at ? view : nullptr;
}

enum class Conv { Twice4, AsReceived, Digits2, Digits3, Digits4, Flag };

struct Field {
    int pos, len, item;
    Conv conv;
};

// Places in the reply body, in the order the slave sends them.
const Field kFields[] = {
    {5, 4, 8, Conv::Twice4},   {9, 4, 2, Conv::Twice4},      {13, 4, 1, Conv::AsReceived}, {17, 4, 4, Conv::Digits2},
    {21, 4, 5, Conv::Digits2}, {25, 4, 3, Conv::AsReceived}, {29, 4, 6, Conv::AsReceived}, {33, 4, 7, Conv::AsReceived},
    {41, 2, 9, Conv::Digits2}, {43, 4, 10, Conv::Digits4},   {47, 4, 11, Conv::Digits4},   {51, 4, 12, Conv::Digits3},
    {55, 1, 13, Conv::Flag},
};

QString converted(Conv c, const QString& f) {
    switch (c) {
        case Conv::Twice4:
            return twiceOf(f, 4);
        case Conv::AsReceived:
            return f;
        case Conv::Digits2:
            return asDigits(f, 2);
        case Conv::Digits3:
            return asDigits(f, 3);
        case Conv::Digits4:
            return asDigits(f, 4);
        case Conv::Flag:
            return f == QLatin1String("1") ? QStringLiteral("ON") : QStringLiteral("OFF");
    }
    return f;
}

}  // namespace

SlaveReadBack readBack(const QString& body) {
    SlaveReadBack out;
    for (const Field& f : kFields) out.items[f.item] = converted(f.conv, core::mid(body, f.pos, f.len));
    out.normalPct = core::mid(body, 37, 2) + QStringLiteral("_%");
    out.limitPct = core::mid(body, 39, 2) + QStringLiteral("_%");
    return out;
}

void Record_Slave_Read(core::App& app, int form, const core::SettingsSelection& at) {
    // Each read waits for its own answer, also a second read of the same
    // slave: the slave answers both.
    dropPast(app);
    auto& reads = app.g.Slave_Reads;
    if (reads.size() >= kReadsKept) {
        // The two oldest become one entry that stands for both and is no
        // window's: an answer either may own is not shown, and it lasts as
        // long as the newer of them would.
        core::SlaveRead both{0, {}, reads[1].sentMs, reads[0].reads + reads[1].reads};
        reads.pop_front();
        reads.front() = both;
    }
    reads.push_back({form, at, app.timers.elapsedMs()});
}

void Rcv_FNHN_Data(core::App& app) {
    dropPast(app);
    auto& reads = app.g.Slave_Reads;
    if (reads.empty()) {
        app.setStatus(kUnasked);
        return;
    }
    // Every read kept may own it: the oldest when no answer was lost since
    // the last one's earliest owner, a later one when some were.
    const core::SlaveRead& oldest = reads.front();
    SlaveParamView* view = showing(app, oldest);
    const bool mine = view && std::all_of(reads.begin(), reads.end(), [&oldest](const core::SlaveRead& r) {
                          return sameSlave(r, oldest);
                      });
    // Say which: the slave on display may be the one that answered, or it
    // cannot be.
    const QString& dropped =
        std::any_of(reads.begin(), reads.end(), [&app](const core::SlaveRead& r) { return showing(app, r); })
            ? kReadOtherSlave
            : kReadNotShown;
    // The next answer is for a read after this one's earliest owner.
    if (--reads.front().reads == 0) reads.pop_front();
    if (mine)
        view->showReadBack(readBack(app.g.Rcv_Buf));
    else
        app.setStatus(dropped);
}

}  // namespace settings_ac
