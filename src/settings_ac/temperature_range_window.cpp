/*
 * Edits the upper and lower control temperature of four seasons for one channel. Reading sends a
 * request; the answer arrives later through Rcv_E101_TM and changes the grid alone. Writing turns
 * the grid into a payload, and a payload that fails the check stops both the file and the command.
 */
#include "settings_ac/temperature_range_window.h"

#include "core/services.h"
#include "core/settings_file_reads.h"
#include "settings_ac/temperature_texts.h"

namespace settings_ac {

using core::App;
using core::SettingsKind;

namespace {

ChannelSpec channelSpec() {
    ChannelSpec c;
    c.range = kTempChannels;
    c.listName = QStringLiteral("List2");
    c.labelName = QStringLiteral("Label2");
    c.kind = SettingsKind::TEMP;
    c.rows = 5;
    c.cols = 3;
    c.widths = {2800, 1400, 1400};
    c.headings = {QStringLiteral("季節帯,時間帯別"), QStringLiteral("上限温度"), QStringLiteral("下限温度")};
    c.rowTexts = {QStringLiteral("第一季節_制御温度"), QStringLiteral("第二季節_制御温度"),
                  QStringLiteral("第三季節_制御温度"), QStringLiteral("第四季節_制御温度")};
    c.pickText = QStringLiteral("  季節別制御温度設定 : CH_");
    return c;
}

}  // namespace

// List2 and Label2 are references to controls the ChannelWindow base has already built; List1 to
// Label4 are this window's own.
Form35::Form35(App& a)
    : ChannelWindow(a, {Form35::Number, QStringLiteral("季節別制御温度範囲設定"), 2000, 3200, 10000, 3900},
                    channelSpec()),
      List2(channelList()),
      Label2(nameLabel()),
      List1(*this, QStringLiteral("List1")),
      Label3(*this, QStringLiteral("Label3"), QStringLiteral("子機 番号")),
      Label1(*this, QStringLiteral("Label1"), QStringLiteral("制御温度")),
      Command3(*this, QStringLiteral("Command3"), QStringLiteral("読取")),
      Command1(*this, QStringLiteral("Command1"), QStringLiteral("書込")),
      Label4(*this, QStringLiteral("Label4")) {
    for (const QString& t : temperatureItems()) List1.AddItem(t);
    Combo2.place(120, 120, 2800, 330);
    Label2.place(3100, 150, 3400, 330);
    MSFlexGrid1.place(120, 600, 5900, 2400);
    Label4.place(120, 3150, 5900, 330);
    Label3.place(6250, 270, 1100, 300);
    List2.place(6250, 600, 1100, 2900);
    Label1.place(7500, 270, 1400, 300);
    List1.place(7500, 600, 1400, 2900);
    Command3.place(9050, 600, 800, 420);
    Command1.place(9050, 1120, 800, 420);
    valueList(List1, MSFlexGrid1);
    Command3.onClick = [this] { Command3_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    mirrorInto(Label4);
}

void Form35::Command3_Click() {
    Read r;
    r.at = shownSelection();
    r.body = TMR_Body(r.at.grp, r.at.sel);
    r.reply = core::reply::TempRanges;
    r.text = QStringLiteral("  温度範囲 ﾃﾞｰﾀ読み取り中 ");
    r.textWhenClosed = true;
    runRead(app, r);
}

void Form35::Command1_Click() {
    const Payload p = TMW_Data(cells());
    // Leaves before the file is named or the selection read, so a refused grid changes nothing on
    // disk or in the unit.
    if (!sendable(p, kTemperatureAccepted)) return;
    const auto at = shownSelection();
    Write w;
    w.file = file();
    w.lines = rowLines();
    w.text = QStringLiteral("  温度範囲 ﾃﾞｰﾀ書き込み中 ");
    w.textAt = Write::TextAt::BeforeFile;
    w.body = TMW_Body(at.grp, at.sel, p.data);
    runWrite(app, w);
    home();
}

void Load_TEMP_Range(App& app) {
    core::Load_Settings(app, SettingsKind::TEMP, core::currentSelection(app, SettingsKind::TEMP));
}

void Rcv_E101_TM(App& app) {
    const QString b = app.g.Rcv_Buf;
    app.forms.ifLoaded<Form35>([&b](Form35& w) {
        // Eight fields of four characters from position 9, upper then lower for each season. Field
        // n = 5 sits at 9 + 20 = 29 and goes to row 5 / 2 + 1 = 3, column 5 % 2 + 1 = 2. A field
        // that is not a sign and three digits leaves its cell as it was.
        for (int n = 0; n < 8; ++n)
            if (const auto t = temperatureFromReply(core::mid(b, 9 + 4 * n, 4)))
                w.MSFlexGrid1.setTextMatrix(n / 2 + 1, n % 2 + 1, *t);
    });
    // Cleared even when Form35 is not open, so the reply does not linger.
    app.g.Rcv_Buf.clear();
}

}  // namespace settings_ac
