#include "settings_other/channel_count_window.h"

#include "core/services.h"
#include "settings_other/frames.h"

namespace settings_other {

using core::App;

namespace {

const QString kUnit = QStringLiteral("_CH");

}  // namespace

Form28::Form28(App& a)
    : SettingsWindow(a, {Number, QStringLiteral("最大ＣＨ設定"), 2000, 4200, 6400, 4300, /*keepsFormNo=*/true}),
      Combo2(*this, QStringLiteral("Combo2")),
      Command2(*this, QStringLiteral("Command2"), QStringLiteral("読取")),
      Command1(*this, QStringLiteral("Command1"), QStringLiteral("書込")),
      Text1(*this, QStringLiteral("Text1"), QStringLiteral("00")),
      Text2(*this, QStringLiteral("Text2"), QStringLiteral("00")),
      Text3(*this, QStringLiteral("Text3"), QStringLiteral("00")),
      Text4(*this, QStringLiteral("Text4"), QStringLiteral("00")),
      Text5(*this, QStringLiteral("Text5"), QStringLiteral("00")),
      StatusBar1(*this, QStringLiteral("StatusBar1"), 2),
      boxes_(a, *this,
             {{&Text1, QStringLiteral("空調機制御子機最大数 ："), 2, QStringLiteral("空調機制御子機最大数の設定"), kUnit},
              {&Text2, QStringLiteral("温度対応子機 最大数 ："), 2, QStringLiteral("その他の制御子機_NO.2 最大数の設定"),
               kUnit},
              {&Text3, QStringLiteral("電力計測子機最大数 ："), 2, QStringLiteral("その他の制御子機_NO.3 最大数の設定"),
               kUnit},
              {&Text4, QStringLiteral("一般負荷装置 最大数 ："), 2, QStringLiteral("その他の制御子機_NO.4 最大数の設定"),
               kUnit},
              {&Text5, QStringLiteral("水噴射 装置 最大数 ："), 2, QStringLiteral("その他の制御子機_NO.5 最大数の設定"),
               kUnit}},
             360, 720) {
    Combo2.place(360, 150, 2800, 330);
    Command2.place(3900, 120, 1000, 420);
    Command1.place(5000, 120, 1000, 420);
    StatusBar1.setPanelWidth(1, 1200);
    Command2.onClick = [this] { Command2_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    mirrorInto(StatusBar1);
}

void Form28::load() {
    core::Load_MAX_CH(app);
    core::fillGroupList(app, Combo2);
}

void Form28::refresh(std::string_view what) {
    auto& g = app.g;
    if (what == "MAX_CH") {
        Text1.setText(g.Max_Ch_Aircon);
        Text2.setText(g.Max_Ch_Temp);
        Text3.setText(g.Max_Ch_Pwr);
        Text4.setText(g.Max_Ch_Load);
        Text5.setText(g.Max_Ch_No5);
    } else if (what == "CH") {
        const QString line = app.files.firstLine(core::kMaxChFile);
        ui::TextBox* boxes[] = {&Text1, &Text2, &Text3, &Text4, &Text5};
        for (int i = 0; i < 5; ++i) boxes[i]->setText(core::mid(line, 2 + 2 * i, 2));
    }
}

void Form28::Command2_Click() {
    settings_ac::Read r;
    r.body = E101CHR_Body();
    r.text = QStringLiteral("制御子機最大数の読み込み中");
    settings_ac::runRead(app, r);
}

void Form28::Command1_Click() {
    if (!boxes_.valid()) return;
    settings_ac::Write w;
    w.file = core::kMaxChFile;
    w.record = boxes_.record();
    w.text = QStringLiteral("最大ＣＨの書き込み中");
    // The new counts bound the polling and the channel lists at once.
    w.refill = [this] { core::Load_MAX_CH(app); };
    w.body = E101CHW_Body(*w.record);
    settings_ac::runWrite(app, w);
}

}  // namespace settings_other
