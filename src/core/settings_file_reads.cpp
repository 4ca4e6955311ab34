#include "core/settings_file_reads.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/app.h"
#include "core/settings_file_layouts.h"
#include "core/text.h"
#include "ui/controls.h"

namespace core {

namespace {
// Even within their 15 s, reads must not pile up without end.
constexpr size_t kMaxReads = 64;

// The window that sends each read, for the text of a read given up.
int formOf(const QString& replyCode) {
    static const std::pair<const QString*, int> table[] = {
        {&reply::AlarmOrder, 16},   {&reply::ControlOnOff, 20},    {&reply::AlarmOnOff, 21},
        {&reply::AlarmRates, 8},    {&reply::ControlRates, 7},     {&reply::SeasonBands, 23},
        {&reply::TimeBands, 24},    {&reply::WeekdayOnOff, 22},    {&reply::WeekdayRates, 38},
        {&reply::TempRanges, 35},   {&reply::ChannelRegister, 9},  {&reply::PowerSkip, 39},
        {&reply::LoadSchedule, 33}, {&reply::LoadAlarmOrder, 50},  {&reply::LoadRates, 48},
        {&reply::LoadSkip, 47},
    };
    for (const auto& [code, form] : table)
        if (*code == replyCode) return form;
    return 0;
}

// The list holds other reads as well (the slave parameter window's).
bool isSettingsRead(const SettingsRead& r) { return formOf(r.reply) != 0; }

QString echoOf(const SettingsSelection& at) {
    bool ok = false;
    const int n = at.sel.toInt(&ok);
    return ok && n >= 0 && n <= 99 ? two(n) : QString();
}

void dropExpired(App& app) {
    const std::int64_t now = app.timers.elapsedMs();
    auto& reads = app.g.Settings_Reads;
    std::erase_if(reads,
                  [now](const SettingsRead& r) { return isSettingsRead(r) && now - r.sentMs >= kSettingsLateMs; });
    auto mine = [&reads] { return std::count_if(reads.begin(), reads.end(), isSettingsRead); };
    while (static_cast<size_t>(mine()) > kMaxReads) reads.erase(std::find_if(reads.begin(), reads.end(), isSettingsRead));
}

void giveUpOverdue(App& app);

// Runs the timer until the next read is overdue; stops it when none waits.
void arm(App& app) {
    auto& g = app.g;
    if (!g.Settings_Read_Timer) {
        g.Settings_Read_Timer.reset(new ui::Timer(app.timers, QStringLiteral("SettingsReads")));
        g.Settings_Read_Timer->onTick = [&app] { giveUpOverdue(app); };
    }
    std::optional<std::int64_t> due;
    for (const SettingsRead& r : g.Settings_Reads)
        if (isSettingsRead(r) && !r.givenUp) due = std::min(due.value_or(r.sentMs), r.sentMs);
    if (!due) {
        g.Settings_Read_Timer->setEnabled(false);
        return;
    }
    const std::int64_t left = *due + kSettingsAnswerMs - app.timers.elapsedMs();
    g.Settings_Read_Timer->restart(static_cast<int>(std::max<std::int64_t>(1, left)));
}

void giveUpOverdue(App& app) {
    const std::int64_t now = app.timers.elapsedMs();
    auto& reads = app.g.Settings_Reads;
    std::vector<SettingsRead> speak;
    for (size_t i = 0; i < reads.size(); ++i) {
        SettingsRead& r = reads[i];
        if (!isSettingsRead(r) || r.givenUp || now - r.sentMs < kSettingsAnswerMs) continue;
        r.givenUp = true;
        // Only the last read of that kind speaks: an older one's text would
        // replace the reading text of the newer.
        if (std::none_of(reads.begin() + static_cast<std::ptrdiff_t>(i) + 1, reads.end(),
                         [&r](const SettingsRead& o) { return o.reply == r.reply; }))
            speak.push_back(r);
    }
    for (const SettingsRead& r : speak) {
        SettingsView* v = settingsView(app, formOf(r.reply));
        if (!v || !(v->shownSelection() == r.at)) continue;
        app.setStatus(kSettingsReadGivenUp);
        if (ui::Label* l = v->readLabel()) l->setCaption(kRegisterReadGivenUp);
    }
    dropExpired(app);
    arm(app);
}
}  // namespace

void Record_Settings_Read(App& app, const QString& replyCode, const SettingsSelection& at) {
    auto& reads = app.g.Settings_Reads;
    std::erase_if(reads, [&](const SettingsRead& r) { return r.reply == replyCode && r.at == at; });
    reads.push_back({replyCode, at, app.timers.elapsedMs()});
    dropExpired(app);
    arm(app);
}

SettingsReadMatch Take_Settings_Read(App& app, const QString& replyCode, const QString& echo) {
    dropExpired(app);
    auto& reads = app.g.Settings_Reads;
    // The echo is not part of the reply's data: a unit that echoes something
    // else still answers the reads of that kind that may be answered.
    const bool byEcho = isDigits(echo, 2) && std::any_of(reads.begin(), reads.end(), [&](const SettingsRead& r) {
                            return r.reply == replyCode && echoOf(r.at) == echo;
                        });
    auto candidate = [&](const SettingsRead& r) {
        return r.reply == replyCode && (!byEcho || echoOf(r.at) == echo);
    };
    SettingsReadMatch m;
    const auto first = std::find_if(reads.begin(), reads.end(), candidate);
    if (first == reads.end()) return m;
    m.at = first->at;
    const bool oneSelection =
        std::all_of(first, reads.end(), [&](const SettingsRead& r) { return !candidate(r) || r.at == m.at; });
    m.result = oneSelection ? SettingsReadMatch::Result::Taken : SettingsReadMatch::Result::Unclear;
    // Whichever read it answered, the others' answers can no longer be told
    // from it: they are read again.
    std::erase_if(reads, candidate);
    arm(app);
    return m;
}

}  // namespace core
