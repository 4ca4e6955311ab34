#pragma once
#include "core/dialogs.h"

namespace ui {
class Printer;
}

namespace core {

class Files;

// The operator's dialogs.
class QtDialogs : public Dialogs {
public:
    Answer msgBox(const Prompt& p) override;
    std::optional<QString> fileDialog(const FilePrompt& p) override;
    bool printerSetup() override;
    // File dialogs show the mapped folders under the data root.
    const Files* files = nullptr;
    // The printer set-up edits the printer the reports print with.
    ui::Printer* printer = nullptr;
};

}  // namespace core
