#pragma once
// What the air-conditioner and the load slave parameter windows share: a
// list of slaves, one write button per item with its box and unit, the
// alternating-mode toggle, the two percentages the read-back fills, the read
// button and the status bar. Each write asks first, stores the item file,
// then sends its one "XA" command; every command pauses the polling.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/globals_settings.h"
#include "settings_ac/settings_frame.h"
#include "settings_ac/slave_items.h"
#include "settings_ac/slave_read_back.h"

namespace settings_ac {

class SlaveParamWindow : public SettingsWindow, public SlaveParamView {
public:
    ui::Label Label2;             // chosen slave and its name
    ui::Label Label1;             // heads the list
    ui::ListBox List2;            // the slaves
    ui::CommandButton Command2;   // 読取
    ui::CommandButton Command15;  // alternating mode, "OFF"/"ON"
    ui::Label Label13, Label14;   // the two percentages
    ui::StatusBar StatusBar1;
    // Runs out when the last read gives up without its answer.
    ui::Timer TimerRead;

    // The write button and the box of an item this window has.
    ui::CommandButton& button(int item) { return *buttons_.at(item); }
    ui::TextBox& box(int item) { return *boxes_.at(item); }
    bool hasItem(int item) const { return buttons_.count(item) != 0; }
    // The box text, or the toggle's caption for the alternating mode.
    QString value(int item) const;

    // The slave chosen in the list, 1..; 0 when none is.
    int chosen() const { return List2.ListIndex() + 1; }

    core::SettingsSelection shownSlave() const override;
    void showReadBack(const SlaveReadBack& values) override;

    // A row of the window from top to bottom: an item, or one of the two
    // percentage captions (13 or 14, after their label).
    struct Row {
        int item = 0;
        int percentLabel = 0;
        int secondLabel = 0;  // a second percentage beside the first (14)
    };
    struct Layout {
        int number;
        QString caption;
        QString listHeading;  // "CH_No"
        QString listPrefix;   // "CH_"
        int listCount;        // 89
        std::vector<Row> rows;
        bool readTextWhenClosed = false;  // 読取 shows its text on a closed port too (Form18)
    };

protected:
    SlaveParamWindow(core::App& app, const Layout& layout);
    void load() override;

    // Unit address of the frames ("E1" + group, "E401").
    virtual QString unitAddress() const = 0;
    // Group of the shown slave for the read record.
    virtual QString slaveGroup() const = 0;
    // Reloads the name store and gives the name of slave n.
    virtual QString slaveName(int n) = 0;
    // The item file of item `item` for slave n; nothing when it has no sound name.
    virtual std::optional<QString> itemFile(int item, int n) const = 0;
    // Fills the boxes (and the toggle) the window has from the item files of
    // the slave in Sel_CH; a missing or empty file leaves its box empty.
    void loadItems();

private:
    void List2_Click();
    void write(const SlaveItem& it);
    void Command2_Click();
    void Command15_Click();
    void TimerRead_Timer();
    void clearStatus();

    Layout layout_;
    std::int64_t readSentMs_ = 0;  // the last read, on the timers' clock
    std::map<int, std::unique_ptr<ui::CommandButton>> buttons_;
    std::map<int, std::unique_ptr<ui::TextBox>> boxes_;
    std::vector<std::unique_ptr<ui::Label>> captions_;
};

}  // namespace settings_ac
