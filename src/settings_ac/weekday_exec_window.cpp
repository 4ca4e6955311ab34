/*
 * Lets the user mark, for one channel, the weekdays on which its weekday control runs or is
 * released, and exchanges that week with the master unit. channelSpec() gives the base window its
 * texts and sizes, and the constructor places the controls and binds the buttons. Two buttons fill
 * grid cells; a write builds the file line and the frame from the same cells, while a read sends a
 * request and names the kind of reply to expect.
 */
#include "settings_ac/weekday_exec_window.h"

#include "core/services.h"
#include "core/settings_file_reads.h"

namespace settings_ac {

using core::App;
using core::SettingsKind;

namespace {

ChannelSpec channelSpec() {
    ChannelSpec c;
    c.listName = QStringLiteral("List2");
    c.labelName = QStringLiteral("Label2");
    c.kind = SettingsKind::WEEK_ONOF;
    // One heading row and seven weekday rows make 8, so this must agree with the number of day
    // texts added below.
    c.rows = 8;
    c.cols = 2;
    c.widths = {2920, 1420};
    c.headings = {QStringLiteral(" 曜日制御 実行 設定"), QStringLiteral("実行設定")};
    for (const char* day : {"日", "月", "火", "水", "木", "金", "土"})
        c.rowTexts << QStringLiteral("  ") + QString::fromUtf8(day) + QStringLiteral("曜日 制御 実行 設定");
    c.pickText = QStringLiteral("  曜日制御の実行 設定　: CH_");
    // Only the opener sets this window's number.
    c.pickSetsFormNo = false;
    c.centreLabels = false;
    return c;
}

}  // namespace

Form22::Form22(App& a)
    : ChannelWindow(a, {Form22::Number, QStringLiteral("曜日制御 実行 設定"), 2000, 4200, 8000, 5300}, channelSpec()),
      List2(channelList()),
      Label2(nameLabel()),
      Command5(*this, QStringLiteral("Command5"), QStringLiteral("実行")),
      Command4(*this, QStringLiteral("Command4"), QStringLiteral("解除")),
      Command1(*this, QStringLiteral("Command1"), QStringLiteral("書込")),
      Command3(*this, QStringLiteral("Command3"), QStringLiteral("読取")),
      StatusBar1(*this, QStringLiteral("StatusBar1"), 2) {
    Combo2.place(120, 120, 2800, 330);
    Label2.place(120, 540, 4600, 330);
    MSFlexGrid1.place(120, 960, 4650, 3700);
    List2.place(4950, 960, 1100, 3700);
    Command5.place(6250, 960, 1100, 420);
    Command4.place(6250, 1480, 1100, 420);
    Command3.place(6250, 2480, 1100, 420);
    Command1.place(6250, 3000, 1100, 420);
    StatusBar1.setPanelWidth(1, 1500);
    fillButton(Command5, MSFlexGrid1, QStringLiteral("実行"));
    fillButton(Command4, MSFlexGrid1, QStringLiteral("解除"));
    Command1.onClick = [this] { Command1_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    mirrorInto(StatusBar1);
}

void Form22::Command1_Click() {
    // The cells are read once, so the line for the file and the data of the frame carry the same
    // days even though they are built separately.
    const QStringList days = cells();
    const auto at = shownSelection();
    Write w;
    w.file = file();
    w.lines = {weekdayLine(days)};
    w.text = QStringLiteral("曜日制御 実行 ﾃﾞｰﾀ書き込み中 ");
    w.textAt = Write::TextAt::BeforeFile;
    w.body = HSW_Body(at.grp, at.sel, HSW_Data(days));
    runWrite(app, w);
    home();
}

void Form22::Command3_Click() {
    Read r;
    // The request body is built from the selection kept in the Read, so both name the same group
    // and channel.
    r.at = shownSelection();
    r.body = HSR_Body(r.at.grp, r.at.sel);
    r.reply = core::reply::WeekdayOnOff;
    r.text = QStringLiteral("曜日制御 実行 ﾃﾞｰﾀ読み取り中 ");
    r.textWhenClosed = true;
    runRead(app, r);
}

}  // namespace settings_ac
