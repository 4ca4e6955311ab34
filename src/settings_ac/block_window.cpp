/*
 * Shows one block of channels at a time in a grid, with a combo box to choose the block. load
 * prepares the grid for block 1, and Combo1_Click switches to another; both set the block and then
 * call reloadBlock, through which a derived window fills in its data. The shown block is kept as
 * text in shownSel and copied to the globals that the spec lists. The remaining functions give
 * such windows their on/off controls, stage columns and flag lines.
 */
#include "settings_ac/block_window.h"

#include <algorithm>

#include "core/services.h"

namespace settings_ac {

using core::App;

QString BlockList::item(int index) const {
    // index counts from 0. With size 8, index 1 covers 9 to 16; a last of 12 cuts that to 9 to 12,
    // while a last of 0 means that all blocks are full.
    const int end = last > 0 ? last : size * count;
    const int first = index * size + 1;
    return prefix + u'_' + core::two(first) + QStringLiteral("--") + prefix + u'_' +
           core::two(std::min(first + size - 1, end));
}

QString BlockList::label(int block, int row) const {
    // block and row both count from 1, unlike the index in item. With size 8, row 3 of block 2 is
    // channel 8 * 1 + 3 = 11.
    const int n = size * (block - 1) + row;
    // The rows past the last channel of the last block carry no label.
    if (last > 0 && n > last) return QString();
    return prefix + u'_' + core::two(n);
}

BlockWindow::BlockWindow(App& a, const WindowSpec& desc, const BlockSpec& blocks)
    : SettingsWindow(a, desc),
      MSFlexGrid1(*this, QStringLiteral("MSFlexGrid1"), blocks.list.size + 1, static_cast<int>(blocks.columns.size()),
                  1, blocks.fixedCols),
      Combo1(*this, QStringLiteral("Combo1")),
      Combo2(*this, QStringLiteral("Combo2")),
      blocks_(blocks) {
    for (int i = 0; i < blocks_.list.count; ++i) Combo1.AddItem(blocks_.list.item(i));
    Combo1.setText(blocks_.list.item(0));
    Combo1.onClick = [this] { Combo1_Click(); };
}

void BlockWindow::showChannelNames() {
    // The names are loaded before they are shown. block() reads shownSel, so setBlock must have
    // run first.
    core::Load_CH_Names(app);
    app.g.Form_No = number();
    core::Show_CH_Names8(app, number(), block());
}

void BlockWindow::load() {
    const auto& cols = blocks_.columns;
    for (int c = 0; c < static_cast<int>(cols.size()); ++c) {
        MSFlexGrid1.setColWidth(c, cols[c].width);
        if (blocks_.centred) {
            MSFlexGrid1.setColAlignment(c, ui::Align::Center);
            MSFlexGrid1.setFixedAlignment(c, ui::Align::Center);
        }
        MSFlexGrid1.setTextMatrix(0, c, cols[c].header);
    }
    labelRows(1);
    // Has to come before reloadBlock, which may ask block() for the block to show. It matches the
    // first combo item, set as text in the constructor.
    setBlock(1);
    reloadBlock();
    core::fillGroupList(app, Combo2);
    for (const auto& [col, colour] : blocks_.tints)
        for (int r = 1; r <= blocks_.list.size; ++r) MSFlexGrid1.setCellBackColorAt(r, col, colour);
    MSFlexGrid1.setVisible(true);
    MSFlexGrid1.setRedraw(true);
}

void BlockWindow::Combo1_Click() {
    const int index = Combo1.ListIndex();
    if (index < 0) return;
    // The grid stays hidden and undrawn until the last two lines, so a return added in between
    // would leave it that way.
    MSFlexGrid1.setRedraw(false);
    MSFlexGrid1.setVisible(false);
    setBlock(index + 1);
    // List positions count from 0 and blocks from 1, hence index + 1 around this line. The name is
    // stored before the status text is built from it.
    app.g.CH_Block_Name = Combo1.List(index);
    labelRows(index + 1);
    // Clears the previous block's names, so that a row given no new name does not keep an old one.
    for (int r = 1; r <= blocks_.list.size; ++r) MSFlexGrid1.setTextMatrix(r, 1, QString());
    // The registers show no status text: their pick sets none.
    if (!blocks_.blockText.isEmpty()) app.setStatus(blocks_.blockText + app.g.CH_Block_Name);
    reloadBlock();
    MSFlexGrid1.setVisible(true);
    MSFlexGrid1.setRedraw(true);
}

int BlockWindow::block() const { return static_cast<int>(core::val(shownSel)); }

void BlockWindow::setBlock(int block) {
    shownSel = QString::number(block);
    // The entries are pointers to members of the globals, so one window can keep several of them
    // in step, as the alarm order window does with two.
    for (auto member : blocks_.blockGlobals) app.g.*member = QString::number(block);
}

void BlockWindow::labelRows(int block) {
    for (int r = 1; r <= blocks_.list.size; ++r) MSFlexGrid1.setTextMatrix(r, 0, blocks_.list.label(block, r));
}

std::vector<Column> stageColumns() {
    std::vector<Column> out = {{QStringLiteral("番号"), 800}, {QStringLiteral("CH 名"), 3300}};
    // After the two leading columns the stages take columns 2 to 7, the range that the alarm order
    // window passes to flagColumns and indexes in its tints.
    for (const char* stage : {"第一段", "第二段", "第三段", "第四段", "第五段", "第六段"})
        out.push_back({QString::fromUtf8(stage), 900});
    return out;
}

OnOffControls::OnOffControls(ui::Window& window, ui::Grid& grid, const QString& on, const QString& off)
    : Command2(window, QStringLiteral("Command2"), QStringLiteral("読取")),
      Command1(window, QStringLiteral("Command1"), QStringLiteral("書込")),
      Command4(window, QStringLiteral("Command4"), kOnWide),
      Command5(window, QStringLiteral("Command5"), kOffWide),
      StatusBar1(window, QStringLiteral("StatusBar1"), 2) {
    StatusBar1.setPanelWidth(1, 1500);
    fillButton(Command4, grid, on);
    fillButton(Command5, grid, off);
}

// The window and its controls are separate parameters because they are unrelated base classes;
// Form16 derives from both and passes itself twice.
void placeAlarmOrder(BlockWindow& w, OnOffControls& c) {
    w.Combo1.place(120, 120, 2200, 330);
    w.Combo2.place(2440, 120, 2800, 330);
    c.Command4.place(5500, 100, 900, 400);
    c.Command5.place(6500, 100, 900, 400);
    c.Command2.place(7800, 100, 1000, 400);
    c.Command1.place(8900, 100, 1000, 400);
    w.MSFlexGrid1.place(120, 620, 9900, 4600);
}

QStringList flagColumns(const ui::Grid& grid, int first, int last, int rows, const QString& on) {
    QStringList out;
    for (int c = first; c <= last; ++c) {
        QString line;
        // Only a cell equal to on counts as 1; an empty cell or any other text gives 0. With eight
        // rows and only rows 1 and 3 on, the line is 10100000.
        for (int r = 1; r <= rows; ++r) line += grid.TextMatrix(r, c) == on ? u'1' : u'0';
        out << line;
    }
    return out;
}

// Goes through a number, so "3" and "03" give the same result.
QString twoDigits(const QString& sel) { return core::two(static_cast<int>(core::val(sel))); }

}  // namespace settings_ac
