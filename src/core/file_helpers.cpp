#include "core/file_helpers.h"

#include "core/app.h"

namespace core {

void Make_Dir(App& app) {
    if (app.files.exists(app.g.Dir_Path)) return;
    app.files.makeDir(app.g.Dir_Path);
}

void Kill_File(App& app) {
    if (!app.files.exists(app.g.Kill_Path)) return;
    app.files.remove(app.g.Kill_Path);
}

void Close_Sub_Forms(App& app) {
    static constexpr int kSubForms[] = {2,  3,  4,  6,  7,  8,  9,  10, 11, 14, 15, 16, 17, 18, 20, 21, 22, 23, 24,
                                        25, 26, 27, 28, 29, 30, 32, 33, 34, 35, 36, 37, 38, 43, 47, 48, 55, 56};
    for (int n : kSubForms) {
        if (n == 36) {
            // The temperature store goes with the secondary windows: its
            // records come back with the next temperature reply.
            app.g.Form36.fill(QString());
            continue;
        }
        app.forms.unload(n);
    }
}

void Read_Grp_Ini(App& app) {
    const QString ini = QStringLiteral("C:\\GRP01\\Dorvi.ini");
    if (!app.files.exists(ini)) return;
    (void)app.files.readLines(ini);
}

}  // namespace core
