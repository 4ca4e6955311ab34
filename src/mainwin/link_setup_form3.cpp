/*
 * Lets the operator choose the PC's port and the two link speeds, then applies them to the master
 * unit and to the PC's own port together. Form_Load selects rows from the stored files, refresh
 * later moves the selections to what the master unit or the globals hold, and Command1_Click reads
 * all three back. What travels between lists, files, frame and globals is the zero-based row
 * index, not a port number or a baud rate.
 */
#include "mainwin/link_setup_form3.h"

#include <QLabel>
#include <QStatusBar>

#include "core/services.h"
#include "link/services.h"
#include "mainwin/link_setup_shared.h"

namespace mainwin {

using core::App;

namespace {
constexpr int kWidth = 5400, kHeight = 4500;

bool selected(const ui::ListBox& l) { return l.ListIndex() >= 0; }
}  // namespace

Form3::Form3(App& a)
    : ui::Window(Number, QStringLiteral("通信ﾎﾟｰﾄ設定")),
      app(a),
      Label1(*this, QStringLiteral("Label1"), QStringLiteral("通信条件設定")),
      Label2(*this, QStringLiteral("Label2"), QStringLiteral("PC通信ﾎﾟｰﾄ")),
      Label3(*this, QStringLiteral("Label3"), QStringLiteral("PC_親機 速度")),
      Label4(*this, QStringLiteral("Label4"), QStringLiteral("RS485 速度")),
      List4(*this, QStringLiteral("List4")),
      List2(*this, QStringLiteral("List2")),
      List3(*this, QStringLiteral("List3")),
      Command2(*this, QStringLiteral("Command2"), QStringLiteral("読取")),
      Command1(*this, QStringLiteral("Command1"), QStringLiteral("設定")),
      StatusBar1(*this, QStringLiteral("StatusBar1"), 2),
      mirror(a, StatusBar1) {
    setSize(kWidth, kHeight);
    Label1.place(240, 120, 4800, 375);
    Label1.widget()->setAlignment(Qt::AlignCenter);
    Label2.place(240, 660, 1500, 300);
    Label3.place(1920, 660, 1500, 300);
    Label4.place(3600, 660, 1500, 300);
    List4.place(240, 960, 1500, 2280);
    List2.place(1920, 960, 1500, 2280);
    List3.place(3600, 960, 1500, 2280);
    Command2.place(1320, 3360, 1300, 480);
    Command1.place(2820, 3360, 1300, 480);
    ui::placeWidget(StatusBar1.widget(), 0, kHeight - 360, kWidth, 360);
    StatusBar1.setPanelWidth(2, 4000);

    // Row 0 is COM_1, so the stored index is one less than the port number.
    for (int i = 1; i <= 30; ++i) List4.AddItem(QStringLiteral("COM_%1").arg(i));
    List4.setBackColor(kLightGreen);
    // The PC link offers six speeds and the bus five, so index 5 (115200) exists in List2 but not
    // in List3.
    fillSpeedList(List2, 6);
    fillSpeedList(List3, 5);
    Command2.setBackColor(kLightYellow);
    Command1.setBackColor(kLightGreen);
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
}

void Form3::Form_Load() {
    setPosition(6000, 5000);
    const QString portLine = app.files.firstLine(mlink::kComPortFile);
    // Both digits after the opening quote count here, because the list has 30 rows: "04" gives
    // index 4, which is COM_5. The speed files below use their second digit alone.
    List4.setListIndex(static_cast<int>(core::cint(core::val(core::mid(portLine, 2, 2)))));
    List2.setListIndex(readSpeedIndex(app, mlink::kComSpeedFile));
    List3.setListIndex(readSpeedIndex(app, kSpeed1File));
}

void Form3::Form_Unload() {
    app.setPanel2(QStringLiteral("Tolvane_Viewer"));
    app.setStatus(QString());
}

void Form3::refresh(std::string_view what) {
    if (what == "BR") {
        // The master unit's speeds as it reported them; an index a list does
        // not offer leaves that list as it was.
        if (app.g.BR_Bus_Index >= 0) List3.setListIndex(app.g.BR_Bus_Index);
        if (app.g.BR_Link_Index >= 0) List2.setListIndex(app.g.BR_Link_Index);
    } else if (what == "COMPORT") {
        List4.setListIndex(app.g.Com_Port_Index);
        List2.setListIndex(app.g.Com_Speed_Index);
    } else if (what == "AK") {
        StatusBar1.setPanel(2, app.g.Status_Msg);
    } else if (what == "R5") {
        StatusBar1.setPanel(2, QStringLiteral("BEMS デマンドﾃﾞｰﾀの取得不良"));
    }
}

void Form3::Command1_Click() {
    // A stored index outside a list leaves it without a selection: asking
    // beats sending a malformed frame or storing a port nobody chose.
    if (!selected(List4) || !selected(List2) || !selected(List3)) {
        app.setStatus(QStringLiteral("  ポートと速度を選択してください"));
        StatusBar1.setPanel(2, app.g.Status_Msg);
        return;
    }
    const int portIndex = List4.ListIndex();
    const int pcIndex = List2.ListIndex();
    const int busIndex = List3.ListIndex();
    // Form55 loads the same file when it opens, so the bus speed chosen here is its starting
    // selection too.
    writeIndexFile(app, kSpeed1File, busIndex);
    // Bus index 2 and PC link index 3 go out as "BRTE1W0203", bus first. This window's number
    // makes the "AK" come back to refresh.
    sendSetSpeeds(app, busIndex, pcIndex, number());
    // The frame goes out at the old speed: the port lets it leave before it closes.
    mlink::Reopen_Com_Port(app, portIndex, pcIndex);
    // The "COMPORT" branch of refresh takes its selections from these two globals, so they must
    // follow the port that was just reopened.
    app.g.Com_Port_Index = portIndex;
    app.g.Com_Speed_Index = pcIndex;
    writeIndexFile(app, mlink::kComPortFile, portIndex);
    writeIndexFile(app, mlink::kComSpeedFile, pcIndex);
    Link_Command_Done(app);
}

void Form3::Command2_Click() {
    // The lists keep their selections for now; the speeds read arrive through the "BR" branch of
    // refresh.
    sendReadSpeeds(app);
    Link_Command_Done(app);
}

}  // namespace mainwin
