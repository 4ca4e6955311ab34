#pragma once
// Message boxes and file dialogs. Production shows Qt dialogs; tests answer
// from a script and read back every prompt.
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace core {

enum class Buttons { OK, OKCancel, YesNo };
enum class Icon { None, Warning };  // "warning" and "exclamation" are one icon
enum class Answer { OK, Cancel, Yes, No };

struct Prompt {
    QString text;
    QString title;
    Buttons buttons = Buttons::OK;
    Icon icon = Icon::None;
    bool defaultSecond = false;  // default button is the second (Cancel / No)
};

struct FilePrompt {
    bool save = false;
    QString title;
    QString filter;       // description as the window gives it
    QString initialFile;  // console path, may hold a wildcard
    QString initialDir;   // console path
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual Answer msgBox(const Prompt& p) = 0;
    // A console path (C:\...), or nothing when cancelled. A pick outside the
    // data root is answered as its real path: the operator's own place.
    virtual std::optional<QString> fileDialog(const FilePrompt& p) = 0;
    virtual bool printerSetup() = 0;
};

class ScriptedDialogs : public Dialogs {
public:
    Answer msgBox(const Prompt& p) override;
    std::optional<QString> fileDialog(const FilePrompt& p) override;
    bool printerSetup() override;

    // Answers given in order; without one a box takes its default button.
    std::deque<Answer> answers;
    std::deque<std::optional<QString>> files;
    std::vector<Prompt> prompts;
    std::vector<FilePrompt> filePrompts;
    int printerSetups = 0;
    // Runs while a message box is open, as the event loop of a real box would
    // (bytes arriving, timers ticking); the box answers when it returns.
    std::function<void(const Prompt&)> whileOpen;
};

}  // namespace core
