#pragma once
// A console for a benchmark: its own data root under `base`, virtual time,
// scripted dialogs, a memory line and the main window loaded.
#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "app/wiring.h"
#include "core/services.h"
#include "link/services.h"

struct BenchConsole {
    QTemporaryDir dir;
    std::unique_ptr<core::App> app;
    explicit BenchConsole(const QString& base = QDir::tempPath())
        : dir(base + QStringLiteral("/pradnex-bench-XXXXXX")) {
        QDir(dir.path()).mkpath(QStringLiteral("ZRDAT/TEMP"));
        core::AppOptions opt;
        opt.root = dir.path();
        opt.virtualTime = true;
        opt.scriptedDialogs = true;
        app = std::make_unique<core::App>(opt);
        app::wire(*app);
        mlink::Use_Memory_Port(*app);
        app->forms.show<core::Form1>();
    }
};
