#pragma once
// Settings windows on one channel at a time (weekday execution, season and
// time bands, temperature ranges): a channel list that sets Sel_CH, the label
// naming the channel, the grid of the channel's settings with its headings,
// and the inert group chooser.
#include <QString>
#include <QStringList>
#include <vector>

#include "core/settings_file_layouts.h"
#include "settings_ac/channel_list.h"
#include "settings_ac/channel_settings_frames.h"
#include "settings_ac/settings_frame.h"

namespace settings_ac {

struct ChannelSpec {
    ChannelRange range = kAirconChannels;
    QString listName;         // "List2", "List3"
    QString labelName;        // the channel label: "Label2", "Label1"
    core::SettingsKind kind;  // the channel's file and its loader
    int rows = 0, cols = 0;   // the grid, fixed row and column included
    std::vector<int> widths;  // twips, column 0 first
    QStringList headings;     // row 0
    QStringList rowTexts;     // column 0 of rows 1 and on
    QString pickText;  // Status_Msg of a pick, followed by two digits ("  季節帯設定条件の設定　: CH_")
    bool pickSetsFormNo = true;
    // Row labels centred like the cells, or left with their leading blanks.
    bool centreLabels = true;
};

class ChannelWindow : public SettingsWindow, public core::SettingsView {
public:
    ui::Grid MSFlexGrid1;
    ui::ComboBox Combo2;  // group chooser: no handler, files use Grp_No

    ui::Grid& settingsGrid() override { return MSFlexGrid1; }
    core::SettingsSelection shownSelection() const override;

    // The list click: Sel_CH, Form_No where the window sets it, the names,
    // the label, the channel's file and the status text.
    void channelPicked();
    ui::ListBox& channelList() { return list_; }

protected:
    ChannelWindow(core::App& app, const WindowSpec& desc, const ChannelSpec& channels);

    ui::Label& nameLabel() { return label_; }

    // Headings, first channel picked, CH_Block := "1", group chooser.
    void load() override;
    // Fills the grid from the file of the shown channel.
    void loadChannel();

    // Texts of the setting cells, row by row.
    QStringList cells() const;
    // One line a setting row: its cells joined by TAB.
    QStringList rowLines() const;
    // False when the data names a cell that cannot be sent; that cell is
    // refused through the frame's path, naming `form`.
    bool sendable(const Payload& p, const QString& form);
    // The current cell back at row 1, column 1.
    void home();
    // The shown channel's file (console path), or empty when it cannot be named.
    QString file() const;

private:
    ChannelSpec spec_;
    ui::ListBox list_;
    ui::Label label_;
};

}  // namespace settings_ac
