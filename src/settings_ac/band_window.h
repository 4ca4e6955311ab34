#pragma once
// Band windows of one channel: season bands (Form23, month and day) and time
// bands (Form24, hour and minute). A boundary cell is built from two lists;
// the write sends two digits per part and refuses a cell that is not whole.
#include <QColor>
#include <functional>

#include "settings_ac/band_cells.h"
#include "settings_ac/channel_window.h"

namespace settings_ac {

struct BandSpec {
    const BandCellForm* form = nullptr;
    QStringList firstItems, secondItems;  // List1, List2
    QString firstCaption, secondCaption;  // above them; empty for none
    QString channelCaption;               // above the channel list; empty for none
    std::vector<int> tintedRows;          // light green across the row
    // Builds the data from the cells, and the bodies.
    std::function<Payload(const QStringList&)> data;
    std::function<QString(const QString&, const QString&)> readBody;
    std::function<QString(const QString&, const QString&, const QString&)> writeBody;
    QString reply;  // core::reply::...
};

class BandWindow : public ChannelWindow {
public:
    ui::ListBox& List3;          // channels
    ui::Label& Label1;           // channel and name
    ui::ListBox List1;           // month / hour
    ui::ListBox List2;           // day / minute
    ui::CommandButton Command3;  // 読取
    ui::CommandButton Command2;  // 書込
    ui::Label Label4;            // status line

    void Command3_Click();
    void Command2_Click();

protected:
    BandWindow(core::App& app, const WindowSpec& desc, const ChannelSpec& channels, const BandSpec& bands);
    void load() override;
    // The three lists side by side from `top`, each under its caption.
    void placeLists(int top, int left, int channelHeight, int firstHeight, int secondHeight);

    // The read has been sent / the write has run; each window shows and
    // refills in its own way.
    virtual void readSent() = 0;
    virtual void written(bool sent) = 0;

private:
    BandSpec bands_;
    ui::Label channelCaption_, firstCaption_, secondCaption_;
};

inline const QColor kBandTint{100, 255, 100};

}  // namespace settings_ac
