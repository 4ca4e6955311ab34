/*
 * Edits five channel counts of two digits each. Opening the window loads the counts into memory
 * and fills the group list. The boxes are then filled from one of two sources, the counts in
 * memory or the first line of the file, depending on the name refresh() is given. reload() uses
 * the same loader as the opening, which brings the counts in memory in line with the file.
 */
#include "settings_other/channel_count_window.h"

#include "core/services.h"
#include "settings_other/frames.h"

namespace settings_other {

using core::App;

Form28::Form28(App& a)
    : BoxWindow(a, {Number, QStringLiteral("最大ＣＨ設定"), 2000, 4200, 6400, 4300, /*keepsFormNo=*/true},
                {core::kMaxChFile, QStringLiteral("制御子機最大数の読み込み中"), QStringLiteral("最大ＣＨの書き込み中")}),
      Combo2(*this, QStringLiteral("Combo2")),
      Text1(*this, QStringLiteral("Text1"), QStringLiteral("00")),
      Text2(*this, QStringLiteral("Text2"), QStringLiteral("00")),
      Text3(*this, QStringLiteral("Text3"), QStringLiteral("00")),
      Text4(*this, QStringLiteral("Text4"), QStringLiteral("00")),
      Text5(*this, QStringLiteral("Text5"), QStringLiteral("00")) {
    const QString ch = QStringLiteral("_CH");
    // The boxes stand in record order, and five times two digits make the ten that the write frame
    // carries. A box added or moved here also needs its place in both branches of refresh().
    setBoxes({{&Text1, QStringLiteral("空調機制御子機最大数 ："), 2, QStringLiteral("空調機制御子機最大数の設定"), ch},
              {&Text2, QStringLiteral("温度対応子機 最大数 ："), 2, QStringLiteral("その他の制御子機_NO.2 最大数の設定"), ch},
              {&Text3, QStringLiteral("電力計測子機最大数 ："), 2, QStringLiteral("その他の制御子機_NO.3 最大数の設定"), ch},
              {&Text4, QStringLiteral("一般負荷装置 最大数 ："), 2, QStringLiteral("その他の制御子機_NO.4 最大数の設定"), ch},
              {&Text5, QStringLiteral("水噴射 装置 最大数 ："), 2, QStringLiteral("その他の制御子機_NO.5 最大数の設定"), ch}});
    Combo2.place(360, 150, 2800, 330);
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
        // The fields start at positions 2, 4, 6, 8 and 10 and lie side by side, so the array must
        // keep the order of the file. Whatever stands before position 2 is not shown.
        for (int i = 0; i < 5; ++i) boxes[i]->setText(core::mid(line, 2 + 2 * i, 2));
    }
}

QString Form28::readBody() const { return E101CHR_Body(); }

QString Form28::writeBody(const QString& record) const { return E101CHW_Body(record); }

// The new counts bound the polling and the channel lists at once.
void Form28::reload() { core::Load_MAX_CH(app); }

}  // namespace settings_other
