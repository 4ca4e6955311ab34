#pragma once
// A console for a benchmark: data root at `root`, virtual time, scripted
// dialogs, a memory line and the main window open.
#include <QString>
#include <memory>

#include "app/wiring.h"
#include "core/services.h"
#include "link/services.h"

inline std::unique_ptr<core::App> benchConsole(const QString& root) {
    core::AppOptions opt;
    opt.root = root;
    opt.virtualTime = true;
    opt.scriptedDialogs = true;
    auto app = std::make_unique<core::App>(opt);
    app::wire(*app);
    mlink::Use_Memory_Port(*app);
    app->forms.show<core::Form1>();
    return app;
}
