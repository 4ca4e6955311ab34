#include "mainwin/link_setup_shared.h"

#include "core/services.h"
#include "link/services.h"

namespace mainwin {

using core::App;

void fillSpeedList(ui::ListBox& list, int count) {
    static const char* const kSpeeds[] = {" 4800", " 9600", "19200", "38400", "57600", "115200"};
    for (int i = 0; i < count && i < 6; ++i) list.AddItem(QString::fromLatin1(kSpeeds[i]));
    list.setBackColor(kLightGreen);
}

int readSpeedIndex(App& app, const QString& file) {
    // Position 1 is the opening quote; a missing file reads as index 0.
    return static_cast<int>(core::val(core::mid(app.files.firstLine(file), 3, 1)));
}

void writeIndexFile(App& app, const QString& file, int index) { app.files.writeRecord(file, core::two(index)); }

void sendSetSpeeds(App& app, int busIndex, int pcIndex, int sender) {
    mlink::Send_Acknowledged(app, QStringLiteral("BRTE1W") + core::two(busIndex) + core::two(pcIndex), sender);
}

void sendReadSpeeds(App& app) { mlink::Send_Body(app, QStringLiteral("BRTE1R")); }

void Link_Command_Done(App& app) {
    core::Form1* f = app.form1();
    if (!f) return;
    // A job whose next step can no longer run has ended: leaving its step in
    // Auto_Seq would keep the download items refusing with nothing running.
    const bool stepPending = f->Timer3.Enabled();
    f->Timer3.setEnabled(false);
    if (stepPending) app.g.Auto_Seq.clear();
    if (mlink::pollingMayResume(app)) f->Timer5.restart(3000);
}

}  // namespace mainwin
