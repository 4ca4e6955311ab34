#include "core/later_box.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/app.h"
#include "core/picked_files.h"

namespace core {

namespace {

// Soon enough to follow the handler at once, late enough to come after it.
constexpr int kLaterMs = 1;
// A kept note is read no further than a box shows: a few lines, and a few KB
// (the longest note the console writes has some 150 bytes). A line without
// end would otherwise be read whole into the box, holding the start-up.
constexpr int kNoteLines = 12;
constexpr qint64 kNoteBytes = 4096;

void showQueued(App& app) {
    auto& g = app.g;
    g.Box_Timer->setEnabled(false);
    // Bytes being dispatched (a handler's own box): the receiver calls again
    // once the dispatch is over, so nothing wakes meanwhile.
    if (g.Rcv_Dispatching) {
        g.Box_After_Dispatch = true;
        return;
    }
    if (g.Box_Shown) return;  // the box on show takes the queue on after its answer
    // Boxes queued while one stands follow it, one at a time.
    while (!g.Box_Queue.empty()) {
        g.Box_Shown = g.Box_Queue.front();
        g.Box_Queue.erase(g.Box_Queue.begin());
        const QString note = g.Box_Shown->noteFile;
        if (!note.isEmpty() && !app.files.exists(note)) continue;  // shown already
        app.dialogs.msgBox(g.Box_Shown->prompt);
        if (!note.isEmpty() && app.files.exists(note)) app.files.remove(note);
    }
    g.Box_Shown.reset();
}

Prompt warning(const QString& text, const QString& title) { return {text, title, Buttons::OK, Icon::Warning, false}; }

// The notes kept under `prefix`, oldest (lowest number) first; the note of a
// console that kept one only, without a number, before all.
std::vector<std::pair<int, QString>> keptNotes(const App& app, const QString& prefix) {
    const int cut = prefix.lastIndexOf(u'\\');
    const QString folder = prefix.left(cut + 1), stem = prefix.mid(cut + 1);
    std::vector<std::pair<int, QString>> notes;
    for (const QString& name : app.files.list(prefix + QStringLiteral("*.TXT"))) {
        const QString number = name.mid(stem.size(), name.size() - stem.size() - 4);
        bool ok = number.isEmpty();
        const int n = ok ? 0 : number.toInt(&ok);
        if (ok && n >= 0 && (number.isEmpty() || number.front().isDigit())) notes.emplace_back(n, folder + name);
    }
    std::sort(notes.begin(), notes.end());
    return notes;
}

}  // namespace

void Box_Later(App& app, const Prompt& p, const QString& noteFile) {
    auto& g = app.g;
    // A kept note is a box of its own; any other box alike to one standing
    // or waiting adds nothing to it.
    const auto alike = [&](const LinkGlobals::LaterBox& b) {
        return noteFile.isEmpty() ? b.prompt.text == p.text && b.prompt.title == p.title : b.noteFile == noteFile;
    };
    if ((g.Box_Shown && alike(*g.Box_Shown)) || std::any_of(g.Box_Queue.begin(), g.Box_Queue.end(), alike)) return;
    g.Box_Queue.push_back({p, noteFile});
    // The box on show, or the dispatch's end, takes it on.
    if (g.Box_Shown || g.Box_After_Dispatch) return;
    if (!g.Box_Timer) {
        g.Box_Timer.reset(new ui::Timer(app.timers, QStringLiteral("LaterBox")));
        g.Box_Timer->onTick = [&app] { showQueued(app); };
    }
    if (!g.Box_Timer->Enabled()) g.Box_Timer->restart(kLaterMs);
}

void Boxes_After_Dispatch(App& app) {
    auto& g = app.g;
    if (!g.Box_After_Dispatch) return;
    g.Box_After_Dispatch = false;
    if (g.Box_Timer) g.Box_Timer->restart(kLaterMs);
}

QString Keep_Box_Note(App& app, const QString& notePrefix, const QString& text) {
    const auto notes = keptNotes(app, notePrefix);
    const int n = notes.empty() ? 1 : notes.back().first + 1;
    const QString note = notePrefix + QString::number(n) + QStringLiteral(".TXT");
    return app.files.writeLines(note, text.split(QLatin1Char('\n'))) ? note : QString();
}

void Show_Kept_Boxes(App& app, const QString& notePrefix, const QString& title) {
    for (const auto& [n, note] : keptNotes(app, notePrefix)) {
        // Read as a picked file is: a pipe or a huge file in its place is no
        // note of ours and would hold the start-up.
        const auto lines = readPicked(app.files, note, kNoteLines, kNoteBytes);
        if (!lines) continue;
        if (lines->isEmpty()) {
            // Nothing left to show: a file cut short by a stop in its writing.
            app.files.remove(note);
            continue;
        }
        Box_Later(app, warning(lines->join(QLatin1Char('\n')), title), note);
    }
}

}  // namespace core
