#include "core/later_box.h"

#include "core/app.h"

namespace core {

namespace {

// Soon enough to follow the handler at once, late enough to come after it.
constexpr int kLaterMs = 1;

void showQueued(App& app) {
    auto& g = app.g;
    // Bytes being dispatched (a handler's own loop): wait for them.
    if (g.Rcv_Dispatching) {
        g.Box_Timer->restart(kLaterMs);
        return;
    }
    g.Box_Timer->setEnabled(false);
    // Boxes queued while one stands follow it, one at a time.
    while (!g.Box_Queue.empty()) {
        const LinkGlobals::LaterBox box = g.Box_Queue.front();
        g.Box_Queue.erase(g.Box_Queue.begin());
        if (!box.noteFile.isEmpty() && !app.files.exists(box.noteFile)) continue;  // shown already
        app.dialogs.msgBox(box.prompt);
        if (!box.noteFile.isEmpty() && app.files.exists(box.noteFile)) app.files.remove(box.noteFile);
    }
}

Prompt warning(const QString& text, const QString& title) { return {text, title, Buttons::OK, Icon::Warning, false}; }

}  // namespace

void Box_Later(App& app, const Prompt& p, const QString& noteFile) {
    auto& g = app.g;
    for (const auto& queued : g.Box_Queue)
        if (!noteFile.isEmpty() && queued.noteFile == noteFile) return;  // its text is the file's: once
    g.Box_Queue.push_back({p, noteFile});
    if (!g.Box_Timer) {
        g.Box_Timer.reset(new ui::Timer(app.timers, QStringLiteral("LaterBox")));
        g.Box_Timer->onTick = [&app] { showQueued(app); };
    }
    if (!g.Box_Timer->Enabled()) g.Box_Timer->restart(kLaterMs);
}

bool Keep_Box_Note(App& app, const QString& noteFile, const QString& text, const QString& title) {
    const bool kept = app.files.writeLines(noteFile, text.split(QLatin1Char('\n')));
    Box_Later(app, warning(text, title), kept ? noteFile : QString());
    return kept;
}

void Show_Kept_Box(App& app, const QString& noteFile, const QString& title) {
    if (!app.files.exists(noteFile)) return;
    const auto lines = app.files.readLines(noteFile);
    if (!lines || lines->isEmpty()) {
        // Nothing left to show: a file cut short by a stop in its writing.
        app.files.remove(noteFile);
        return;
    }
    Box_Later(app, warning(lines->join(QLatin1Char('\n')), title), noteFile);
}

}  // namespace core
