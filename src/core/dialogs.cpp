/*
 * Answers prompts from queues filled beforehand and records each prompt for reading back.
 */
#include "core/dialogs.h"

namespace core {

Answer ScriptedDialogs::msgBox(const Prompt& p) {
    prompts.push_back(p);
    // Runs before the queue is looked at, so the hook can still supply the answer to this very
    // box.
    if (whileOpen) whileOpen(p);
    if (!answers.empty()) {
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    switch (p.buttons) {
        case Buttons::OK: return Answer::OK;
        case Buttons::OKCancel: return p.defaultSecond ? Answer::Cancel : Answer::OK;
        case Buttons::YesNo: return p.defaultSecond ? Answer::No : Answer::Yes;
    }
    return Answer::OK;
}

std::optional<QString> ScriptedDialogs::fileDialog(const FilePrompt& p) {
    filePrompts.push_back(p);
    // An empty queue counts as cancelled, just like a queued empty entry.
    if (files.empty()) return std::nullopt;
    auto f = files.front();
    files.pop_front();
    return f;
}

bool ScriptedDialogs::printerSetup() {
    ++printerSetups;
    return true;
}

}  // namespace core
