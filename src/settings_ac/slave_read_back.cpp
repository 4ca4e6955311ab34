#include "settings_ac/slave_read_back.h"

#include <algorithm>
#include <vector>

#include "core/app.h"
#include "core/text.h"
#include "settings_ac/slave_items.h"

namespace settings_ac {

namespace {

const QString kUnasked = QStringLiteral("  要求していない読み取りデータを破棄しました");
// A read takes no answer this long after it was sent.
constexpr std::int64_t kLastAnswerMs = kSlaveAnswerMs + 1000;

bool sameSlave(const core::SlaveRead& a, const core::SlaveRead& b) { return a.form == b.form && a.at == b.at; }

void dropOutdated(core::App& app) {
    const std::int64_t now = app.timers.elapsedMs();
    std::erase_if(app.g.Slave_Reads, [now](const core::SlaveRead& r) { return now - r.sentMs >= kLastAnswerMs; });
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
    dropOutdated(app);
    app.g.Slave_Reads.push_back({form, at, app.timers.elapsedMs()});
}

bool Slave_Answer_Since(const core::App& app, std::int64_t sentMs) { return app.g.Slave_Answer_Ms >= sentMs; }

void Rcv_FNHN_Data(core::App& app) {
    dropOutdated(app);
    auto& g = app.g;
    g.Slave_Answer_Ms = app.timers.elapsedMs();
    if (g.Slave_Reads.empty()) {
        app.setStatus(kUnasked);
        return;
    }
    const std::vector<core::SlaveRead> mayAnswer(g.Slave_Reads.begin(), g.Slave_Reads.end());
    g.Slave_Reads.pop_front();
    const core::SlaveRead& oldest = mayAnswer.front();
    SlaveParamView* view = showing(app, oldest);
    if (view && std::all_of(mayAnswer.begin(), mayAnswer.end(),
                            [&oldest](const core::SlaveRead& r) { return sameSlave(r, oldest); })) {
        view->showReadBack(readBack(g.Rcv_Buf));
        return;
    }
    // Say which: the slave on display may be the one that answered, or it
    // cannot be.
    const bool mayBeShown =
        std::any_of(mayAnswer.begin(), mayAnswer.end(), [&app](const core::SlaveRead& r) { return showing(app, r); });
    app.setStatus(mayBeShown ? kReadOtherSlave : kReadNotShown);
}

}  // namespace settings_ac
