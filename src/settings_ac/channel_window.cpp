/*
 * Drives a window that shows the settings of one channel at a time, its grid shape and texts taken
 * from the spec. A click in the list runs channelPicked(), which sets Sel_CH and shownSel,
 * refreshes names and label, and loads the channel's settings. load() goes through the same path
 * by selecting the first item. For a write, cells() gives the values in row order and sendable()
 * turns the index of a bad one back into its cell.
 */
#include "settings_ac/channel_window.h"

#include "core/services.h"

namespace settings_ac {

using core::App;

ChannelWindow::ChannelWindow(App& a, const WindowSpec& desc, const ChannelSpec& channels)
    : SettingsWindow(a, desc),
      MSFlexGrid1(*this, QStringLiteral("MSFlexGrid1"), channels.rows, channels.cols),
      Combo2(*this, QStringLiteral("Combo2")),
      spec_(channels),
      list_(*this, channels.listName),
      label_(*this, channels.labelName) {
    fillChannelList(list_, spec_.range);
    list_.onClick = [this] { channelPicked(); };
}

core::SettingsSelection ChannelWindow::shownSelection() const { return selectionFor(spec_.kind); }

void ChannelWindow::load() {
    for (int c = 0; c < spec_.cols; ++c) {
        // at() throws if the spec has fewer widths than columns, while value() below leaves a
        // missing heading blank.
        MSFlexGrid1.setColWidth(c, spec_.widths.at(c));
        MSFlexGrid1.setColAlignment(c, c == 0 && !spec_.centreLabels ? ui::Align::General : ui::Align::Center);
        MSFlexGrid1.setFixedAlignment(c, ui::Align::Center);
        MSFlexGrid1.setTextMatrix(0, c, spec_.headings.value(c));
    }
    for (int r = 1; r < spec_.rows; ++r) MSFlexGrid1.setTextMatrix(r, 0, spec_.rowTexts.value(r - 1));
    // Picking the first item runs the pick for CH_01: file, label and status text.
    list_.setListIndex(0);
    app.g.CH_Block = QStringLiteral("1");
    core::fillGroupList(app, Combo2);
    MSFlexGrid1.setRedraw(true);
}

void ChannelWindow::channelPicked() {
    const int index = list_.ListIndex();
    if (index < 0) return;
    app.g.Sel_CH = QString::number(index + 1);
    shownSel = app.g.Sel_CH;
    if (spec_.pickSetsFormNo) app.g.Form_No = number();
    // The label takes its text from the name store, so the store is refreshed first.
    core::Load_CH_Names(app);
    label_.setCaption(settings_ac::channelLabel(app, spec_.range, index + 1));
    loadChannel();
    app.setStatus(spec_.pickText + core::two(index + 1));
}

void ChannelWindow::loadChannel() { core::Load_Settings(app, spec_.kind, shownSelection()); }

QStringList ChannelWindow::cells() const {
    QStringList out;
    for (int r = 1; r < spec_.rows; ++r)
        for (int c = 1; c < spec_.cols; ++c) out << MSFlexGrid1.TextMatrix(r, c);
    return out;
}

QStringList ChannelWindow::rowLines() const {
    QStringList out;
    for (int r = 1; r < spec_.rows; ++r) {
        QStringList row;
        for (int c = 1; c < spec_.cols; ++c) row << MSFlexGrid1.TextMatrix(r, c);
        out << row.join(u'\t');
    }
    return out;
}

bool ChannelWindow::sendable(const Payload& p, const QString& form) {
    if (p.ok()) return true;
    const int across = spec_.cols - 1;
    // Undoes the order of cells(): with 3 columns, across is 2, and badCell 5 gives row 1 + 5 / 2
    // = 3 and column 1 + 5 % 2 = 2.
    refuse(app, cellName(MSFlexGrid1, 1 + p.badCell / across, 1 + p.badCell % across), form);
    return false;
}

void ChannelWindow::home() {
    MSFlexGrid1.setRow(1);
    MSFlexGrid1.setCol(1);
}

QString ChannelWindow::file() const { return core::settingsPath(spec_.kind, shownSelection()).value_or(QString()); }

}  // namespace settings_ac
