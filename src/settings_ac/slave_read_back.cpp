#include "settings_ac/slave_read_back.h"

#include <algorithm>

#include "core/app.h"
#include "core/text.h"
#include "settings_ac/slave_items.h"

namespace settings_ac {

namespace {

const QString kUnasked = QStringLiteral("  要求していない読み取りデータを破棄しました");
// After its give-up a read's answer may still come this long; so may a copy
// of the answer last taken.
constexpr std::int64_t kLateMs = 15000;

bool sameSlave(const core::SlaveRead& a, const core::SlaveRead& b) { return a.form == b.form && a.at == b.at; }

void dropOutdated(core::App& app) {
    auto& g = app.g;
    const std::int64_t now = app.timers.elapsedMs();
    std::erase_if(g.Slave_Reads,
                  [now](const core::SlaveRead& r) { return now - r.sentMs >= kSlaveAnswerMs + kLateMs; });
    if (g.Slave_Last_Answer && now - g.Slave_Last_Answer->takenMs >= kLateMs) g.Slave_Last_Answer.reset();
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

bool Slave_Read_Given_Up(core::App& app, int form) {
    dropOutdated(app);
    const std::int64_t now = app.timers.elapsedMs();
    bool any = false;
    for (const core::SlaveRead& r : app.g.Slave_Reads) {
        if (r.form != form) continue;
        if (now - r.sentMs < kSlaveAnswerMs) return false;
        any = true;
    }
    return any;
}

void Rcv_FNHN_Data(core::App& app) {
    dropOutdated(app);
    auto& g = app.g;
    auto& reads = g.Slave_Reads;
    const QString body = g.Rcv_Buf;
    const bool maybeCopy = g.Slave_Last_Answer && g.Slave_Last_Answer->body == body;
    // Every read it may answer: those whose answer is not taken, and the
    // owner of the answer it may be a copy of.
    std::vector<core::SlaveRead> mayAnswer(reads.begin(), reads.end());
    if (maybeCopy) mayAnswer.insert(mayAnswer.end(), g.Slave_Last_Answer->owners.begin(), g.Slave_Last_Answer->owners.end());
    const std::int64_t now = app.timers.elapsedMs();
    if (reads.empty()) {
        // Whose it is nobody knows: a copy of it may be no read's either.
        g.Slave_Last_Answer = core::SlaveAnswer{body, {core::SlaveRead{}}, now};
        app.setStatus(kUnasked);
        return;
    }
    const core::SlaveRead oldest = reads.front();
    auto* view = dynamic_cast<SlaveParamView*>(app.forms.byNumber(oldest.form));
    const bool oldestShown = view && view->shownSlave() == oldest.at;
    const bool shown = oldestShown && std::all_of(mayAnswer.begin(), mayAnswer.end(),
                                                  [&oldest](const core::SlaveRead& r) { return sameSlave(r, oldest); });
    // It is taken for the oldest read, which then can take no later answer,
    // unless it may be a copy: then the oldest's own may still come. A copy
    // of it may be the oldest's; any other read it may answer still waits.
    if (shown || !maybeCopy) {
        reads.pop_front();
        g.Slave_Last_Answer = core::SlaveAnswer{body, {oldest}, now};
    } else {
        g.Slave_Last_Answer = core::SlaveAnswer{body, {}, now};
    }
    if (!shown) {
        app.setStatus(oldestShown ? kReadOtherSlave : kReadNotShown);
        return;
    }
    view->showReadBack(readBack(body));
}

}  // namespace settings_ac
