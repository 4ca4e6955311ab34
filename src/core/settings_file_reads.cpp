#include "core/settings_file_reads.h"

#include "core/app.h"
#include "core/text.h"

namespace core {

namespace {
// Reads that are never answered must not pile up without end.
constexpr size_t kMaxReads = 64;

QString echoOf(const SettingsSelection& at) {
    bool ok = false;
    const int n = at.sel.toInt(&ok);
    return ok && n >= 0 && n <= 99 ? two(n) : QString();
}
}  // namespace

void Record_Settings_Read(App& app, const QString& replyCode, const SettingsSelection& at) {
    auto& reads = app.g.Settings_Reads;
    for (auto it = reads.begin(); it != reads.end(); ++it)
        if (it->reply == replyCode && it->at == at) {
            reads.erase(it);
            break;
        }
    reads.push_back({replyCode, at});
    while (reads.size() > kMaxReads) reads.pop_front();
}

std::optional<SettingsSelection> Take_Settings_Read(App& app, const QString& replyCode, const QString& echo) {
    auto& reads = app.g.Settings_Reads;
    auto take = [&reads](std::deque<SettingsRead>::iterator it) {
        SettingsSelection at = it->at;
        reads.erase(it);
        return at;
    };
    if (isDigits(echo, 2))
        for (auto it = reads.begin(); it != reads.end(); ++it)
            if (it->reply == replyCode && echoOf(it->at) == echo) return take(it);
    // The echo is not part of the reply's data: a unit that echoes something
    // else still answers the oldest read of that kind that waits.
    for (auto it = reads.begin(); it != reads.end(); ++it)
        if (it->reply == replyCode) return take(it);
    return std::nullopt;
}

}  // namespace core
