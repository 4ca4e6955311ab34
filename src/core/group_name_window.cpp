#include "core/group_name_window.h"

#include <QStatusBar>

#include "core/app.h"
#include "core/name_stores.h"
#include "core/record_field.h"
#include "core/text.h"

namespace core {

Form17::Form17(App& a)
    : ui::Window(Number, QStringLiteral("グループ名登録")),
      app(a),
      Label1(*this, QStringLiteral("Label1"), QStringLiteral("グループ名登録")),
      Text1(*this, QStringLiteral("Text1")),
      Command3(*this, QStringLiteral("Command3"), QStringLiteral("登録")),
      MSFlexGrid1(*this, QStringLiteral("MSFlexGrid1"), 91, 4, 1, 1),
      StatusBar1(*this, QStringLiteral("StatusBar1"), 2) {
    constexpr int kWidth = 9240, kHeight = 8400;
    setSize(kWidth, kHeight);
    Label1.place(120, 150, 3000, 330);
    Text1.place(120, 540, 6600, 360);
    Command3.place(7680, 120, 1320, 780);
    MSFlexGrid1.place(120, 1020, 8880, 6780);
    ui::placeWidget(StatusBar1.widget(), 0, kHeight - 360, kWidth, 360);
    StatusBar1.setPanelWidth(1, 1500);
    MSFlexGrid1.onClick = [this] { MSFlexGrid1_Click(); };
    // Only the operator's edits spread into the selection: the click's own
    // copy into the box must not overwrite a dragged range. What is typed
    // becomes a field of ZR1GRP_NAME.TXT.
    guardRecordField(app, Text1, [this] { Text1_Change(); });
    Command3.onClick = [this] { Command3_Click(); };
}

void Form17::Form_Load() {
    setPosition(3000, 4200);
    StatusBar1.setPanel(2, QStringLiteral("グループ名称の登録設定"));
    app.g.CH_Block = QStringLiteral("1");

    MSFlexGrid1.setVisible(false);
    MSFlexGrid1.setHighLight(false);
    const int widths[] = {1200, 4200, 1500, 1450};
    const QString headers[] = {QStringLiteral("ＧＲＰ_番号"), QStringLiteral("ＧＲＰ 名称"), QStringLiteral("管理番号"),
                               QStringLiteral("子機台数")};
    for (int c = 0; c < 4; ++c) {
        MSFlexGrid1.setColWidth(c, widths[c]);
        MSFlexGrid1.setColAlignment(c, ui::Align::Center);
        MSFlexGrid1.setFixedAlignment(c, ui::Align::Center);
        MSFlexGrid1.setTextMatrix(0, c, headers[c]);
    }
    for (int r = 1; r <= 90; ++r) MSFlexGrid1.setTextMatrix(r, 0, QStringLiteral("GRP_") + two(r));

    Load_GRP_NAME(app);
    MSFlexGrid1.setVisible(true);
    MSFlexGrid1.setHighLight(true);
}

void Form17::showStore() {
    const auto& store = app.g.Group_Name_Store;
    for (int r = 1; r <= GroupNameTable::Rows; ++r)
        for (int c = 1; c <= GroupNameTable::Fields; ++c) MSFlexGrid1.setTextMatrix(r, c, store.cell(r, c));
    MSFlexGrid1.setRow(1);
    MSFlexGrid1.setCol(1);
    MSFlexGrid1.setHighLight(true);
}

void Form17::MSFlexGrid1_Click() {
    Text1.setText(MSFlexGrid1.Text());
    Text1.SetFocus();
}

void Form17::Text1_Change() { MSFlexGrid1.fillSelection(Text1.Text()); }

void Form17::Command3_Click() {
    MSFlexGrid1.setHighLight(false);
    // Every group gets its line, empty ones as two TABs, so the file keeps
    // its layout of one line per group.
    QStringList lines;
    for (int r = 1; r <= GroupNameTable::Rows; ++r) {
        QStringList cells;
        for (int c = 1; c <= GroupNameTable::Fields; ++c) cells << MSFlexGrid1.TextMatrix(r, c);
        lines << cells.join(u'\t');
    }
    if (!app.files.writeLines(kGroupNameFile, lines)) {
        // The file keeps its old names; what was typed stays in the grid to
        // be registered again, rather than being replaced by the reload.
        StatusBar1.setPanel(2, app.g.Status_Msg);
        MSFlexGrid1.setHighLight(true);
        return;
    }
    Load_GRP_NAME(app);
    MSFlexGrid1.setHighLight(true);
    MSFlexGrid1.setRow(1);
    MSFlexGrid1.setCol(1);
}

void Form17::Form_Unload() {
    app.g.Form_No = 1;
    app.setPanel2(QStringLiteral("Tolvane_Viewer"));
}

}  // namespace core
