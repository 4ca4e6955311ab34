#include "settings_ac/slave_read_back.h"

#include <algorithm>

#include "core/app.h"
#include "core/settings_file_reads.h"
#include "core/text.h"
#include "settings_ac/slave_items.h"

namespace settings_ac {

namespace {

const QString kReadTag = QStringLiteral("FNHN");
const QString kUnasked = QStringLiteral("  要求していない読み取りデータを破棄しました");
const QString kNotShown = QStringLiteral("  読み取った子機が表示されていないため破棄しました");
// Polling stays paused this long after "XA7" for its answer; a read older
// than this has lost its answer.
constexpr std::int64_t kAnswerMs = 5000;

bool isSlaveRead(const core::SettingsRead& r) { return r.reply.startsWith(kReadTag); }

void dropLostReads(core::App& app) {
    const std::int64_t now = app.timers.elapsedMs();
    std::erase_if(app.g.Settings_Reads,
                  [now](const core::SettingsRead& r) { return isSlaveRead(r) && now - r.sentMs > kAnswerMs; });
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
    dropLostReads(app);
    app.g.Settings_Reads.push_back({kReadTag + core::two(form), at, app.timers.elapsedMs()});
}

void Rcv_FNHN_Data(core::App& app) {
    dropLostReads(app);
    auto& reads = app.g.Settings_Reads;
    const auto oldest = std::find_if(reads.begin(), reads.end(), isSlaveRead);
    if (oldest == reads.end()) {
        app.setStatus(kUnasked);
        return;
    }
    // It answers one of the reads still waiting: the oldest, or a later one
    // if the answers before it were lost. When all of them asked the same
    // window for the same slave, which one does not matter: after a loss a
    // second read of the slave shown is shown at once, while an answer that
    // may be another slave's never is.
    const core::SettingsRead taken = *oldest;
    const bool onlyOneSlave = std::all_of(oldest, reads.end(), [&taken](const core::SettingsRead& r) {
        return !isSlaveRead(r) || (r.reply == taken.reply && r.at == taken.at);
    });
    // Whichever read it answers, the oldest can take no later answer.
    reads.erase(oldest);
    auto* view = dynamic_cast<SlaveParamView*>(app.forms.byNumber(taken.reply.mid(kReadTag.size()).toInt()));
    if (!onlyOneSlave || !view || !(view->shownSlave() == taken.at)) {
        app.setStatus(kNotShown);
        return;
    }
    view->showReadBack(readBack(app.g.Rcv_Buf));
}

}  // namespace settings_ac
