/*
 * Overwrites one channel's rate file with fixed values after the operator has picked a kind and a
 * channel and confirmed. The list clicks only record the choice and redraw Label4; Command2_Click
 * does the checking, asks, and hands over to resetControl or resetAlarmRates. Both fill a Write
 * without a frame body, so runWrite ends at the local file. The file path also depends on the
 * shared group number Grp_No, which is read at the moment of the reset.
 */
#include "settings_ac/settings_reset_window.h"

#include "core/services.h"
#include "core/settings_file_layouts.h"
#include "settings_ac/channel_list.h"

namespace settings_ac {

using core::App;
using core::SettingsKind;

namespace {

// The values are positions in Combo1, so the first two items added there must stay in this order.
enum Kind { ControlRates = 0, AlarmRates = 1 };

const QString kDone = QStringLiteral("データの初期化実行");
const QString kFifteen = QStringLiteral("15 _%");

// A selection without a path gives an empty file name instead of an empty optional.
QString localFile(const App& app, SettingsKind kind, int sel) {
    return core::settingsPath(kind, {app.g.Grp_No, QString::number(sel), QString()}).value_or(QString());
}

}  // namespace

Form26::Form26(App& a)
    : SettingsWindow(a, {Number, QStringLiteral("設定データの初期化"), 2000, 3200, 6800, 5200}),
      Combo1(*this, QStringLiteral("Combo1")),
      List2(*this, QStringLiteral("List2")),
      Label4(*this, QStringLiteral("Label4")),
      Label3(*this, QStringLiteral("Label3"), QStringLiteral("初期化データの種類")),
      Label2(*this, QStringLiteral("Label2"), QStringLiteral("初期化データの種別設定")),
      Label1(*this, QStringLiteral("Label1"), QStringLiteral("グループ設定")),
      Combo2(*this, QStringLiteral("Combo2")),
      Command2(*this, QStringLiteral("Command2"), QStringLiteral("書込")),
      StatusBar1(*this, QStringLiteral("StatusBar1"), 2) {
    Label2.place(120, 120, 4600, 300);
    Label1.place(120, 540, 2400, 300);
    Combo2.place(120, 870, 4600, 330);
    Label3.place(120, 1380, 2600, 300);
    Combo1.place(120, 1710, 4600, 330);
    Label4.place(120, 2300, 4600, 330);
    Command2.place(3720, 2900, 1000, 400);
    List2.place(4980, 540, 1500, 3800);
    StatusBar1.setPanelWidth(1, 1500);
    for (const char* item :
         {"空調機の制御率の初期化", "警報時の制御率の初期化", "空調機ON/OFF設定の初期化", "警報ON/0FF設定の初期化",
          "警報動作段階の初期化", "季節帯設定の初期化", "季節別時間帯の初期化", "休日設定の初期化"})
        Combo1.AddItem(QString::fromUtf8(item));
    Combo1.setText(QStringLiteral("空調機制御率の初期化"));
    fillChannelList(List2, kAirconChannels);
    Combo1.onClick = [this] { Combo1_Click(); };
    List2.onClick = [this] { List2_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    mirrorInto(StatusBar1);
}

void Form26::load() {
    // Has to name the same channel as Sel_CH and shownSel below, since Label4 is built from this
    // text and the reset works from shownSel.
    channelPart_ = QStringLiteral("CH_01: ");
    kindPart_.clear();
    app.g.Sel_CH = QStringLiteral("1");
    shownSel = app.g.Sel_CH;
    core::fillGroupList(app, Combo2);
}

void Form26::showSelection() { Label4.setCaption(channelPart_ + kindPart_); }

void Form26::Combo1_Click() {
    kindPart_ = Combo1.List(Combo1.ListIndex());
    showSelection();
}

void Form26::List2_Click() {
    const int index = List2.ListIndex();
    // A negative index means no item is selected; going on would make the channel 0 or less.
    if (index < 0) return;
    // List positions count from 0 and channels from 1, so index 19 selects channel 20.
    app.g.Sel_CH = QString::number(index + 1);
    shownSel = app.g.Sel_CH;
    channelPart_ = QStringLiteral("CH_") + core::two(index + 1) + QStringLiteral(": ");
    showSelection();
}

void Form26::tell(const QString& text) {
    app.setStatus(text);
    app.dialogs.msgBox({text, Caption(), core::Buttons::OK, core::Icon::Warning});
}

void Form26::Command2_Click() {
    const int kind = Combo1.ListIndex();
    const int channel = static_cast<int>(core::val(shownSel));
    // Only the two rate files have a reset; the others would report a reset
    // that changed nothing.
    if (kind < 0) {
        tell(QStringLiteral("初期化データの種類を選んでください"));
        return;
    }
    if (kind != ControlRates && kind != AlarmRates) {
        tell(QStringLiteral("「") + Combo1.List(kind) + QStringLiteral("」は実行できません"));
        return;
    }
    // Channels 89 and 90 belong to no block of the forced-stop rates.
    if (kind == AlarmRates && (channel < 1 || channel > 88)) {
        tell(QStringLiteral("CH_") + core::two(channel) +
             QStringLiteral(" は警報時の制御率のブロックにないため初期化できません"));
        return;
    }
    // The second button, Cancel, is the default, so a hasty Enter does not overwrite the file.
    const core::Prompt ask{QStringLiteral("データの初期化を実行します"), QStringLiteral("初期化実行"),
                           core::Buttons::OKCancel, core::Icon::Warning, /*defaultSecond=*/true};
    if (app.dialogs.msgBox(ask) != core::Answer::OK) return;
    if (kind == ControlRates)
        resetControl(channel);
    else
        resetAlarmRates(channel);
}

// Every band: first control 15 %, second control rest.
void Form26::resetControl(int channel) {
    Write w;
    w.file = localFile(app, SettingsKind::CONTROL, channel);
    // The sixteen lines are identical and replace the file whole, so its old contents need not be
    // read first.
    w.lines = QStringList(16, kFifteen + QStringLiteral("\t休止"));
    // Shown only after the file has been written, because textAt keeps its default AfterFile; on
    // failure runWrite reports the error instead.
    w.text = kDone;
    runWrite(app, w);
}

// The channel's line of its block's file: 15 % at every alarm level and
// for 増加; the other channels' lines stay as they are.
void Form26::resetAlarmRates(int channel) {
    Write w;
    // Eight channels share a file: 1 to 8 give block 1, 9 gives 2 and 88 gives 11. The caller has
    // already limited the channel to 1..88.
    w.file = localFile(app, SettingsKind::ALRM_CONT, (channel - 1) / 8 + 1);
    // The file is read back because the write replaces all of it. One that gives no lines counts
    // as empty, and the padding below makes the index valid even then.
    w.lines = app.files.readLines(w.file).value_or(QStringList());
    while (w.lines.size() < 8) w.lines << QString();
    // Channel 20 is line index 3, the fourth line, of block 3: 19 % 8 = 3 and 19 / 8 + 1 = 3.
    w.lines[(channel - 1) % 8] = QStringList(4, kFifteen).join(u'\t');
    w.text = kDone;
    runWrite(app, w);
}

}  // namespace settings_ac
