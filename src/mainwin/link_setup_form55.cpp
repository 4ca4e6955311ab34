/*
 * Sets the speeds of the master unit's two sides and leaves the PC's port as it is. The selections
 * start from the two speed files; a write stores them there again and sends both in one frame.
 * Each completed command ends in Link_Command_Done, which decides whether polling may resume.
 */
#include "mainwin/link_setup_form55.h"

#include <QLabel>

#include "core/services.h"
#include "mainwin/link_setup_shared.h"

namespace mainwin {

using core::App;

Form55::Form55(App& a)
    : ui::Window(Number, QStringLiteral("親機 通信速度設定")),
      app(a),
      Label1(*this, QStringLiteral("Label1"), QStringLiteral("親機通信速度")),
      Label2(*this, QStringLiteral("Label2"), QStringLiteral("RS485 速度")),
      Label3(*this, QStringLiteral("Label3"), QStringLiteral("RS232C 速度")),
      List1(*this, QStringLiteral("List1")),
      List2(*this, QStringLiteral("List2")),
      Command2(*this, QStringLiteral("Command2"), QStringLiteral("読取")),
      Command1(*this, QStringLiteral("Command1"), QStringLiteral("書込")) {
    setSize(3900, 4000);
    Label1.place(240, 120, 3420, 375);
    Label1.widget()->setAlignment(Qt::AlignCenter);
    Label2.place(240, 660, 1600, 300);
    Label3.place(2040, 660, 1600, 300);
    List1.place(240, 960, 1600, 2280);
    List2.place(2040, 960, 1600, 2280);
    Command2.place(360, 3360, 1400, 480);
    Command1.place(2140, 3360, 1400, 480);
    // The bus list stops at 57600, so index 5 (115200) can be chosen for the RS232C side alone.
    fillSpeedList(List1, 5);
    fillSpeedList(List2, 6);
    Command2.setBackColor(kLightYellow);
    Command1.setBackColor(kLightGreen);
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
}

void Form55::Form_Load() {
    setPosition(6000, 5000);
    // A missing file gives index 0, so the list then opens on 4800.
    List1.setListIndex(readSpeedIndex(app, kSpeed1File));
    List2.setListIndex(readSpeedIndex(app, kSpeed2File));
}

void Form55::Form_Unload() { app.setPanel2(QStringLiteral("Tolvane_Viewer")); }

void Form55::Command1_Click() {
    // A stored index outside a list leaves it without a selection: nothing
    // sensible can be sent or stored until the operator picks one.
    if (List1.ListIndex() < 0 || List2.ListIndex() < 0) {
        app.setStatus(QStringLiteral("  速度を選択してください"));
        app.setPanel2(QStringLiteral("速度を選択してください"));
        return;
    }
    // Both lists have passed the check by now, so a refused click leaves the files and the master
    // unit unchanged.
    const int busIndex = List1.ListIndex();
    const int pcIndex = List2.ListIndex();
    writeIndexFile(app, kSpeed1File, busIndex);
    writeIndexFile(app, kSpeed2File, pcIndex);
    // Bus 57600 and RS232C 115200 are indexes 4 and 5 and travel as "BRTE1W0405"; swapping the
    // arguments would swap the two sides.
    sendSetSpeeds(app, busIndex, pcIndex, number());
    Link_Command_Done(app);
}

void Form55::Command2_Click() {
    // The master unit's answer lands in the port set-up window's lists.
    sendReadSpeeds(app);
    Link_Command_Done(app);
}

}  // namespace mainwin
