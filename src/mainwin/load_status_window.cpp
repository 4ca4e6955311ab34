/*
 * Shows the state and power of eight loads at a time, the block being chosen in Combo1. Names and
 * row numbers change when the window loads or another block is picked, while Timer2 repaints
 * states, power and the total through Show_Load_Status. Both paths work out the block from
 * Combo1's selection, so the names and the states under them belong to the same loads.
 */
#include "mainwin/load_status_window.h"

#include "mainwin/status_grid.h"

namespace mainwin {

using namespace core;

Form25::Form25(App& a)
    : ui::Window(Number, QStringLiteral("負荷制御動作状態")),
      app(a),
      MSFlexGrid1(*this, QStringLiteral("MSFlexGrid1"), 9, 8, 1, 2),
      Combo1(*this, QStringLiteral("Combo1")),
      Combo2(*this, QStringLiteral("Combo2")),
      Text1(*this, QStringLiteral("Text1"), QStringLiteral("0.0_kw")),
      Command1(*this, QStringLiteral("Command1"), QStringLiteral("日別動作状態")),
      Timer2(a.timers, QStringLiteral("Timer2")) {
    setSize(10950, 3950);
    Combo1.place(120, 120, 2400, 330);
    Combo2.place(2700, 120, 3000, 330);
    Text1.place(5900, 120, 2400, 330);
    Text1.setReadOnly(true);
    Command1.place(8700, 80, 2100, 420);
    MSFlexGrid1.place(120, 600, 10700, 2800);
    styleStatusGrid(MSFlexGrid1);
    fillBlockCombo(Combo1, QStringLiteral("LH_"), 8, 8);
    Combo2.setText(QStringLiteral("GRP_1:"));
    Combo1.onClick = [this] { Combo1_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    refreshEverySecond(Timer2, [this] { Show_Load_Status(); });
}

void Form25::Form_Load() {
    auto& g = app.g;
    setPosition(2000, 3200);
    const StatusColumn columns[] = {{1100, QStringLiteral("LH_番号")},  {2830, QStringLiteral("LH 名称")},
                                    {700, QStringLiteral("運転")},      {700, QStringLiteral("制御")},
                                    {700, QStringLiteral("停止")},      {700, QStringLiteral("強制")},
                                    {2400, QStringLiteral("動作状態")}, {1300, QStringLiteral("現在電力")}};
    setStatusColumns(MSFlexGrid1, columns);
    for (int c = 0; c < 8; ++c) {
        MSFlexGrid1.setColAlignment(c, ui::Align::Center);
        MSFlexGrid1.setFixedAlignment(c, ui::Align::Center);
    }
    for (int r = 1; r <= 8; ++r) MSFlexGrid1.setTextMatrix(r, 0, QStringLiteral("LH_") + QString::number(r));

    // Load_LH_Names and Show_LH_Names take no block or window argument, so LH_Block and Form_No
    // have to be set before the calls that depend on them.
    g.LH_Block = QStringLiteral("1");
    Load_LH_Names(app);
    g.Form_No = Number;
    Show_LH_Names(app);
    fillGroupList(app, Combo2);

    MSFlexGrid1.setHighLight(true);
    MSFlexGrid1.setVisible(true);
    // Fills the state columns at once instead of leaving them to the first timer tick.
    Show_Load_Status();
}

void Form25::Form_Unload() { closeStatusWindow(app, Timer2); }

void Form25::Combo1_Click() {
    auto& g = app.g;
    whileHidden(MSFlexGrid1, [&] {
        // With nothing selected ListIndex is negative and counts as the first block.
        const int grp = std::max(Combo1.ListIndex(), 0) + 1;
        g.LH_Block = QString::number(grp);
        for (int k = 1; k <= 8; ++k) {
            // Loads are numbered on across the blocks: block 3 starts at (3 - 1) * 8 + 1, so its
            // rows read LH_17 to LH_24.
            MSFlexGrid1.setTextMatrix(k, 0, QStringLiteral("LH_") + two((grp - 1) * 8 + k));
            // Clears the old name, so a row that gets no new one cannot keep a name from the
            // previous block.
            MSFlexGrid1.setTextMatrix(k, 1, QString());
        }
        // Says which loads the window now shows.
        g.Status_Msg = QStringLiteral("  負荷制御動作状態 ") + Combo1.List(grp - 1);
        Load_LH_Names(app);
        g.Form_No = Number;
        Show_LH_Names(app);
    });
}

void Form25::Command1_Click() {
    app.setPanel2(QStringLiteral(" 負荷制御 解析"));
    app.forms.showByNumber(53);
}

void Form25::Show_Load_Status() {
    auto& g = app.g;
    repaintHidden(MSFlexGrid1, [&] {
        const int grp = std::max(Combo1.ListIndex(), 0) + 1;
        // A missing or short status reads as fields without a state.
        const QString status = g.Load_WS_Data[grp] + QStringLiteral("FF    ").repeated(6);
        for (int k = 1; k <= 8; ++k) {
            // Each load has five characters, so row 3 reads positions 11 to 15. The first gives
            // the run marks, and the second is read together with them for the operating state.
            const QString field = mid(status, 5 * (k - 1) + 1, 5);
            const RunMarks marks = runMarks(fieldChar(field, 1));
            const OperatingState state = operatingState(fieldChar(field, 2), marks);
            paintMarks(MSFlexGrid1, k, marks, state);
            MSFlexGrid1.setTextMatrix(k, 6, state.text);
            // Power is shown only when both marks and state are known; otherwise the cell is
            // blanked, so no earlier figure stays behind. loadW needs the overall load number, not
            // the row.
            MSFlexGrid1.setTextMatrix(
                k, 7, marks.known && state.known ? kwText(loadW(app, (grp - 1) * 8 + k, field)) : QString());
        }
        // Must come before the next line, which reads the total from Load_Total_kW.
        Update_Load_Total(app);
        Text1.setText(QStringLiteral("Total_ ： ") + g.Load_Total_kW);
    });
}

}  // namespace mainwin
