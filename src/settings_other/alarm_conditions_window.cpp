#include "settings_other/alarm_conditions_window.h"

#include "core/services.h"
#include "settings_other/frames.h"

namespace settings_other {

using core::App;
using settings_ac::Write;

namespace {

const QString kOn = QStringLiteral("ON ");
const QString kOff = QStringLiteral("OFF");

// A switch is stored as exactly "ON " or "OFF"; anything else (a missing
// file leaves it empty) would shorten the record.
QString switchText(const QString& s) { return s == kOn ? kOn : kOff; }

// The toggle of a switch button: "ON " becomes "OFF", anything else "ON ".
void toggle(App& app, ui::CommandButton& button, QString& mode) {
    app.setStatus(QString());
    mode = button.Caption() == kOn ? kOff : kOn;
    button.setCaption(mode);
}

}  // namespace

Form2::Form2(App& a)
    : SettingsWindow(a, {Number, QStringLiteral("動作環境設定"), 3000, 4000, 6600, 5500, /*keepsFormNo=*/true}),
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
      Command4(*this, QStringLiteral("Command4"), QStringLiteral("ON")),
      Command2(*this, QStringLiteral("Command2"), QStringLiteral("読取")),
      Command1(*this, QStringLiteral("Command1"), QStringLiteral("書込")),
      StatusBar1(*this, QStringLiteral("StatusBar1"), 2),
      boxes_(a, *this,
             {{&Text8, QStringLiteral("注意実行目標値 ："), 5, QStringLiteral("注意警報の実行開始予測デマンド値の設定"),
               QStringLiteral("_kw")},
              {&Text2, QStringLiteral("警戒実行目標値 ："), 5, QStringLiteral("警戒警報の実行開始予測デマンド値の設定"),
               QStringLiteral("_kw")},
              {&Text3, QStringLiteral("限界実行目標値 ："), 5, QStringLiteral("限界警報の実行開始予測デマンド値の設定"),
               QStringLiteral("_kw")},
              {&Text4, QStringLiteral("注意実行 開始時刻 ："), 2, QStringLiteral("注意警報実行開始時刻（分）の設定"),
               QStringLiteral("_分")},
              {&Text5, QStringLiteral(" 警戒実行 開始時刻 ："), 2, QStringLiteral("警戒警報実行開始時刻（分）の設定"),
               QStringLiteral("_分")},
              {&Text6, QStringLiteral(" 限界停止 開始時刻 ："), 2, QStringLiteral("限界警報開始時刻（分）の設定"),
               QStringLiteral("_分")},
              {&Text7, QStringLiteral("警報実行 終了時刻 ："), 2, QStringLiteral("警報動作終了時刻 （分) の設定"),
               QStringLiteral("_分")}},
             360, 720) {
    Label1.place(360, 180, 3000, 360);
    Command2.place(4200, 120, 1000, 420);
    Command1.place(5300, 120, 1000, 420);
    Label11.place(360, 4150, 2800, 330);
    Command3.place(3220, 4100, 1000, 400);
    Label12.place(360, 4630, 2800, 330);
    Command4.place(3220, 4580, 1000, 400);
    StatusBar1.setPanelWidth(1, 1200);
    Command2.onClick = [this] { Command2_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
    mirrorInto(StatusBar1);
}

void Form2::load() { core::Load_MOKUPWR(app); }

void Form2::refresh(std::string_view what) {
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

void Form2::Command2_Click() {
    settings_ac::Read r;
    r.body = MPR_Body();
    r.text = QStringLiteral("警報動作設定データ読み込み中");
    settings_ac::runRead(app, r);
}

void Form2::Command1_Click() {
    if (!boxes_.valid()) return;
    // The switches as held in memory, not as the buttons show them.
    const QString record = boxes_.record() + switchText(app.g.LAN_Mode) + switchText(app.g.Log_Auto_Mode);
    Write w;
    w.file = core::kMokuPwrFile;
    w.record = record;
    w.text = QStringLiteral("警報動作設定データ書き込み中");
    w.refill = [this] { core::Load_MOKUPWR(app); };
    w.body = MPW_Body(record);
    // Logged whether or not the master unit was reached.
    w.done = [this, record] {
        const QDateTime now = app.clock.now();
        app.files.appendLine(kHenkoFile, now.toString(QStringLiteral("yyyy/MM/dd")) + u',' +
                                             now.toString(QStringLiteral("H:mm:ss")) + u':' + record);
    };
    settings_ac::runWrite(app, w);
}

void Form2::Command3_Click() { toggle(app, Command3, app.g.LAN_Mode); }

void Form2::Command4_Click() { toggle(app, Command4, app.g.Log_Auto_Mode); }

}  // namespace settings_other
