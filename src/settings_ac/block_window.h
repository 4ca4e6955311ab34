#pragma once
// Settings windows on blocks of channels: the block grid (row labels in
// column 0, names in column 1, settings from column 2), the block chooser
// Combo1 with its pick steps, and the inert group chooser Combo2.
#include <QColor>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "core/globals.h"
#include "core/name_target.h"
#include "core/settings_file_layouts.h"
#include "settings_ac/settings_frame.h"

namespace settings_ac {

// The items of a block chooser: "CH_01--CH_08", "CH_09--CH_16", ...
struct BlockList {
    QString prefix;                           // "CH", "LH", "TR"
    int size = 8;                             // channels a block
    int count = 11;                           // items
    int last = 0;                             // the last channel of the last item; 0 is size * count
    QString item(int index) const;            // index from 0
    QString label(int block, int row) const;  // "CH_" and two digits
};
inline const BlockList kChBlocks{QStringLiteral("CH"), 8, 11};       // Form8, 16, 20, 21, 38
inline const BlockList kChBlocks8{QStringLiteral("CH"), 8, 8};       // Form33, 48, 50
inline const BlockList kLhBlocks{QStringLiteral("LH"), 8, 8};        // Form47
inline const BlockList kChPages{QStringLiteral("CH"), 10, 9};        // Form9
inline const BlockList kTrBlocks{QStringLiteral("TR"), 10, 10, 99};  // Form39

struct Column {
    QString header;
    int width;  // twips
};

// The particulars of a block window.
struct BlockSpec {
    BlockList list = kChBlocks;
    std::vector<Column> columns;  // column 0 ("番号") first
    int fixedCols = 2;
    bool centred = true;
    // The globals that hold the block ("1".."11"), all set to the same value
    // at a pick for the others that read them; the window keeps its own.
    std::vector<QString core::BaseGlobals::*> blockGlobals;
    // Status text of a pick, followed by the item ("  警報順序設定　: ").
    QString blockText;
    // Setting columns tinted over the block's rows.
    std::vector<std::pair<int, QColor>> tints;
};

class BlockWindow : public SettingsWindow, public core::SettingsView, public core::NameTarget {
public:
    ui::Grid MSFlexGrid1;
    ui::ComboBox Combo1;  // block chooser
    ui::ComboBox Combo2;  // group chooser: no handler, files use Grp_No

    ui::Grid& settingsGrid() override { return MSFlexGrid1; }
    ui::Grid* nameGrid() override { return &MSFlexGrid1; }

    // The pick steps: grid hidden, block globals, CH_Block_Name, row labels,
    // names emptied, block status text, reloadBlock(), grid shown.
    void Combo1_Click();
    // The block the window shows, 1-based: its own, whatever the block
    // globals say since another window's pick.
    int block() const;

protected:
    BlockWindow(core::App& app, const WindowSpec& desc, const BlockSpec& blocks);

    // Load: headers, widths, labels of block 1, block globals := "1",
    // reloadBlock(), the group chooser, the tints, the grid shown.
    void load() override;
    // The window's loader and name copy after a pick (and at load), in its order.
    virtual void reloadBlock() = 0;
    // The channel names of the store copied into column 1, this window named
    // as their target first.
    void showChannelNames();

    // Virtual for windows whose labels and block globals change with a mode
    // (the load windows' freezer and general-load variants).
    virtual void setBlock(int block);
    virtual void labelRows(int block);
    const BlockSpec& blocks() const { return blocks_; }

private:
    BlockSpec blocks_;
};

// "番号", "CH 名" and the six alarm stages "第一段".."第六段", as the alarm
// order windows show them (Form16, Form50).
std::vector<Column> stageColumns();

// ---- ON/OFF grids ----
inline const QString kOnWide = QStringLiteral("ＯＮ");
inline const QString kOffWide = QStringLiteral("ＯＦＦ");

// 読取, 書込, the two fill buttons and the status bar of the ON/OFF block
// windows (Form16, Form20, Form21, Form50), the fills wired. Each window
// places them, wires its read and write and mirrors into the status bar.
struct OnOffControls {
    ui::CommandButton Command2;  // 読取
    ui::CommandButton Command1;  // 書込
    ui::CommandButton Command4;  // ＯＮ: fills `on`
    ui::CommandButton Command5;  // ＯＦＦ: fills `off`
    ui::StatusBar StatusBar1;
    OnOffControls(ui::Window& window, ui::Grid& grid, const QString& on = kOnWide, const QString& off = kOffWide);
};

// The layout of the alarm order windows (Form16, Form50): the choosers, the
// fills, 読取 and 書込 across the top, the grid below.
void placeAlarmOrder(BlockWindow& window, OnOffControls& controls);

// One line per column from `first` to `last`: the block's rows as "1" where
// the cell is exactly `on`, "0" for any other text (also an empty cell).
QStringList flagColumns(const ui::Grid& grid, int first, int last, int rows = 8, const QString& on = kOnWide);

// The selection field of a frame: a block or channel as two digits.
QString twoDigits(const QString& sel);

}  // namespace settings_ac
