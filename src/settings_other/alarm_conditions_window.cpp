/*
 * Edits the alarm operating conditions as seven digit boxes and two ON/OFF switches, which
 * together make one record. Loading the file sets the globals, and refresh() copies them into the
 * boxes and captions. A switch button goes the other way and changes its global and its caption
 * together. record() joins the digits and the switches, writeBody() puts the part meant for the
 * master unit into a frame, and written() adds the record to the log.
 */
#include "settings_other/alarm_conditions_window.h"

#include "core/services.h"
#include "settings_other/frames.h"

namespace settings_other {

using core::App;

namespace {

// The trailing blank makes both texts three characters long, which keeps the record at a fixed
// length. Comparisons need the blank too: "ON" without it does not count as on.
const QString kOn = QStringLiteral("ON ");
const QString kOff = QStringLiteral("OFF");

// A switch is stored as exactly "ON " or "OFF"; anything else (a missing
// file leaves it empty) would shorten the record.
QString switchText(const QString& s) { return s == kOn ? kOn : kOff; }

// The toggle of a switch button: "ON " becomes "OFF", anything else "ON ".
void toggle(App& app, ui::CommandButton& button, QString& mode) {
    app.setStatus(QString());
    // The old state is taken from the caption, not from the global. The global gets the new value
    // at once, before any write, so the next record() contains it.
    mode = button.Caption() == kOn ? kOff : kOn;
    button.setCaption(mode);
}

}  // namespace

Form2::Form2(App& a)
    : BoxWindow(a, {Number, QStringLiteral("動作環境設定"), 3000, 4000, 6600, 5500, /*keepsFormNo=*/true},
                {core::kMokuPwrFile, QStringLiteral("警報動作設定データ読み込み中"),
                 QStringLiteral("警報動作設定データ書き込み中")}),
      Label1(*this, QStringLiteral("Label1"), QStringLiteral("警報動作条件設定")),
      Text8(*this, QStringLiteral("Text8"), QStringLiteral("00000")),
      Text2(*this, QStringLiteral("Text2"), QStringLiteral("00000")),
      Text3(*this, QStringLiteral("Text3"), QStringLiteral("00000")),
      Text4(*this, QStringLiteral("Text4"), QStringLiteral("15")),
      Text5(*this, QStringLiteral("Text5"), QStringLiteral("20")),
      Text6(*this, QStringLiteral("Text6"), QStringLiteral("24")),
      Text7(*this, QStringLiteral("Text7"), QStringLiteral("00")),
      Label11(*this, QStringLiteral("Label11"), QStringLiteral("ＬＡＮ モード 設定 ：")),
      Label12(*this, QStringLiteral("Label12"), QStringLiteral("ﾛｸﾞﾃﾞｰﾀ自動取得ﾓｰﾄﾞ ：")),
      Command3(*this, QStringLiteral("Command3"), kOff),
      Command4(*this, QStringLiteral("Command4"), QStringLiteral("ON")) {
    const QString kw = QStringLiteral("_kw"), min = QStringLiteral("_分");
    // The list order is the order of the digits in the record. Three values of 5 digits and four
    // of 2 make 15 + 8 = 23 characters, and MPW_Body() counts on that when it cuts the record, so
    // a new width or order here changes the frame as well.
    setBoxes({{&Text8, QStringLiteral("注意実行目標値 ："), 5, QStringLiteral("注意警報の実行開始予測デマンド値の設定"), kw},
              {&Text2, QStringLiteral("警戒実行目標値 ："), 5, QStringLiteral("警戒警報の実行開始予測デマンド値の設定"), kw},
              {&Text3, QStringLiteral("限界実行目標値 ："), 5, QStringLiteral("限界警報の実行開始予測デマンド値の設定"), kw},
              {&Text4, QStringLiteral("注意実行 開始時刻 ："), 2, QStringLiteral("注意警報実行開始時刻（分）の設定"), min},
              {&Text5, QStringLiteral(" 警戒実行 開始時刻 ："), 2, QStringLiteral("警戒警報実行開始時刻（分）の設定"), min},
              {&Text6, QStringLiteral(" 限界停止 開始時刻 ："), 2, QStringLiteral("限界警報開始時刻（分）の設定"), min},
              {&Text7, QStringLiteral("警報実行 終了時刻 ："), 2, QStringLiteral("警報動作終了時刻 （分) の設定"), min}});
    Label1.place(360, 180, 3000, 360);
    Label11.place(360, 4150, 2800, 330);
    Command3.place(3220, 4100, 1000, 400);
    Label12.place(360, 4630, 2800, 330);
    Command4.place(3220, 4580, 1000, 400);
    Command3.onClick = [this] { Command3_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
}

void Form2::load() { core::Load_MOKUPWR(app); }

void Form2::refresh(std::string_view what) {
    // Notices about other files leave the boxes alone, along with digits that are still being
    // typed.
    if (what != "MOKUPWR") return;
    const auto& g = app.g;
    Text8.setText(g.Chui_kW);
    Text2.setText(g.Keikai_kW);
    Text3.setText(g.Genkai_kW);
    Text4.setText(g.Chui_Min);
    Text5.setText(g.Keikai_Min);
    Text6.setText(g.Genkai_Min);
    Text7.setText(g.Alrm_End_Min);
    Command3.setCaption(g.LAN_Mode);
    Command4.setCaption(g.Log_Auto_Mode);
}

QString Form2::readBody() const { return MPR_Body(); }

QString Form2::writeBody(const QString& record) const { return MPW_Body(record); }

// The switches as held in memory, not as the buttons show them.
QString Form2::record() const {
    // The LAN switch takes positions 24 to 26 and the log switch 27 to 29. The log switch has to
    // stay last, because the frame is cut after character 26 to leave it out.
    return BoxWindow::record() + switchText(app.g.LAN_Mode) + switchText(app.g.Log_Auto_Mode);
}

// Globals, lamps, Timer8 and the boxes follow the new file at once.
void Form2::reload() { core::Load_MOKUPWR(app); }

// Logged whether or not the master unit was reached.
void Form2::written(const QString& record) {
    // One clock reading serves both date and time, so a write at midnight cannot be logged with
    // the day of one moment and the time of another. The hour has no leading zero, as in 9:03:07.
    const QDateTime now = app.clock.now();
    app.files.appendLine(kHenkoFile, now.toString(QStringLiteral("yyyy/MM/dd")) + u',' +
                                         now.toString(QStringLiteral("H:mm:ss")) + u':' + record);
}

void Form2::Command3_Click() { toggle(app, Command3, app.g.LAN_Mode); }

void Form2::Command4_Click() { toggle(app, Command4, app.g.Log_Auto_Mode); }

}  // namespace settings_other
