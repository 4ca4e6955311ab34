/*
 * Holds the steps the log windows share: checking a range, starting a download, publishing the
 * working date and deleting a year of files. Run_Log_Download combines the window's selection with
 * the family's texts into one LogStart and updates the window only once the start has succeeded.
 * The erase has two stages: Erase_Folders names the thirteen folders of a channel, and
 * Erase_Log_Year removes the text files in them.
 */
#include "download/log_commands.h"

#include "core/busy_refusal.h"
#include "core/services.h"
#include "download/log_window.h"
#include "download/services.h"

namespace download {

using core::App;
using core::two;

bool Range_Check(App& app, const QDate& from, const QDate& to, bool allSlaves, int startCh, int endCh, int maxCh) {
    // Equal dates pass as a range of one day. The channel bounds are left untested outside
    // all-slaves mode.
    bool ok = from.isValid() && to.isValid() && from <= to;
    // The run goes up channel by channel and ends only at the end channel.
    if (allSlaves) ok = ok && startCh >= 1 && startCh <= endCh && endCh <= maxCh;
    if (!ok)
        app.dialogs.msgBox({QStringLiteral("範囲指定が正しくありません"), QStringLiteral("範囲選択"), core::Buttons::OK,
                            core::Icon::Warning, false});
    return ok;
}

bool Run_Log_Download(App& app, LogWindow& w, LogCommand c) {
    LogSelection& sel = w.sel_;
    const bool range = c == LogCommand::Range;
    // A month or a day is of one channel: all-slaves mode has none picked.
    if (!range && sel.allSlaves) return false;
    if (core::Refuse_While_Busy(app)) return false;
    // An all-slaves range begins at its start channel; every other command takes the row selected
    // in the list.
    const int n = range && sel.allSlaves ? sel.startCh : w.listChannel();
    if (range && !Range_Check(app, sel.from, sel.to, sel.allSlaves, sel.startCh, sel.endCh, w.maxChannels()))
        return false;
    const LogCommandTexts t = w.desc().commandTexts(w, c, n, sel.chosen, sel.allSlaves);
    if (app.dialogs.msgBox({t.question, t.title, core::Buttons::OKCancel, core::Icon::Warning, false}) !=
        core::Answer::OK)
        return false;
    // The transfer takes what it asks for now; the window may change or close meanwhile.
    LogStart s;
    s.family = w.family();
    s.channel = n;
    s.group = w.group();
    s.date = range ? sel.from : sel.picked;
    s.month = c == LogCommand::Month;
    s.range = range;
    s.rangeTo = sel.to;
    s.allSlaves = range && sel.allSlaves;
    s.chTo = sel.endCh;
    s.firstWait = t.firstWait;
    if (!startLogByHand(app, s)) return false;
    // Set only now, because commandTexts needed the earlier channel for its question and a
    // declined start must keep it. An all-slaves range from 3 to 8 leaves 3 here.
    sel.chosen = n;
    w.ProgressBar1.setMax(t.progressMax);
    w.ProgressBar1.setValue(t.progressValue);
    for (int other : t.zeroWindows)
        if (LogProgressView* v = logView(app, other)) v->setLogProgress(0);
    w.StatusBar1.setPanel(2, t.windowPanel);
    if (!t.mainPanel.isEmpty()) app.setPanel2(t.mainPanel);
    w.desc().started(w, c);
    return true;
}

void Set_Working_Date(App& app, const QDate& d) {
    // Fixed offsets cut the text: 2024/03/05 gives "24", "03" and "05". An invalid date gives
    // three empty strings.
    const QString t = d.toString(QStringLiteral("yyyy/MM/dd"));
    app.g.Dl_YY = t.mid(2, 2);
    app.g.Dl_MM = t.mid(5, 2);
    app.g.Dl_DD = t.mid(8, 2);
}

QStringList Erase_Folders(core::LogFamily f, const QString& group, int yy, int ch) {
    const QString root = logRoot({f, group, yy, 1, ch});
    // Without this return the paths would begin at \Y20 and point outside the log archive.
    if (root.isEmpty()) return {};
    const QString year = root + QStringLiteral("\\Y20") + two(yy);
    const QString channel = QStringLiteral("\\CH") + two(ch);
    // For year 24 and channel 5 this is \Y2024\DAY\CH05 below the root, followed by
    // \Y2024\M01\CH05 up to M12.
    QStringList out{year + QStringLiteral("\\DAY") + channel};
    for (int m = 1; m <= 12; ++m) out << year + QStringLiteral("\\M") + two(m) + channel;
    return out;
}

QStringList Erase_Log_Year(App& app, core::LogFamily f, const QString& group, int yy, int first, int count) {
    QStringList failed;
    for (int ch = first; ch < first + count; ++ch) {
        for (const QString& folder : Erase_Folders(f, group, yy, ch)) {
            for (const QString& name : app.files.list(folder + QStringLiteral("\\*.TXT"))) {
                const QString path = folder + u'\\' + name;
                // A folder whose own name ends in .TXT is passed over and does not count as a
                // failure.
                if (app.files.isDir(path)) continue;
                // A file that cannot be removed is noted and the loop goes on, so one locked file
                // does not stop the rest of the year.
                if (!app.files.remove(path)) failed << path;
            }
        }
    }
    return failed;
}

}  // namespace download
