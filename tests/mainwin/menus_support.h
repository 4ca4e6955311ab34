#pragma once
// Stand-in windows for the menu tests: every window a command opens is
// replaced by one that records the state it loaded with.
#include <QString>
#include <memory>

#include "core/services.h"
#include "ui/controls.h"
#include "ui/window.h"

namespace menutest {

struct LoadSeen {
    int formNo = 0;
    QString status, freezer, rirekiKind, grpNo, relay, tempMode;
};

class StandIn : public ui::Window {
public:
    StandIn(core::App& a, int n)
        : ui::Window(n, QStringLiteral("Form%1").arg(n)), app(a), StatusBar1(*this, QStringLiteral("StatusBar1"), 3) {}
    void Form_Load() override {
        ++loads;
        seen = {app.g.Form_No, app.g.Status_Msg, app.g.Freezer_Mode, app.g.Rireki_Kind,
                app.g.Grp_No,  app.g.Relay_Mode, app.g.Temp_Mode};
    }
    core::App& app;
    ui::StatusBar StatusBar1;
    int loads = 0;
    LoadSeen seen;
};

// Every window the menus, toolbar and download items open, but the link set-up ones.
inline constexpr int kStandIns[] = {2,  4,  5,  7,  8,  9,  10, 12, 13, 16, 17, 18, 20, 21, 22,
                                    23, 24, 25, 26, 27, 28, 29, 30, 32, 33, 34, 35, 37, 38, 39,
                                    41, 42, 43, 45, 46, 47, 48, 49, 50, 51, 52, 53, 56};

inline void registerStandIns(core::App& app) {
    for (int n : kStandIns) app.forms.registerFactory(n, [n](core::App& a) { return std::make_unique<StandIn>(a, n); });
}

inline StandIn* standIn(core::App& app, int n) { return dynamic_cast<StandIn*>(app.forms.byNumber(n)); }

}  // namespace menutest
