#pragma once
// The channel lists of the per-channel settings windows and the label that
// names the picked channel.
#include <QString>

namespace core {
class App;
}
namespace ui {
class ListBox;
}

namespace settings_ac {

struct ChannelRange {
    QString prefix;  // "CH" (air-conditioner channels) or "LH" (loads)
    int count;
};
inline const ChannelRange kAirconChannels{QStringLiteral("CH"), 89};  // no channel 90: it is in no block
inline const ChannelRange kTempChannels{QStringLiteral("CH"), 64};
inline const ChannelRange kLoadChannels{QStringLiteral("LH"), 64};

// "CH_01" .. "CH_89": item i (from 0) is channel i + 1.
void fillChannelList(ui::ListBox& list, const ChannelRange& range);
// "CH_05: " and the channel's name from its store (the load store for "LH").
QString channelLabel(const core::App& app, const ChannelRange& range, int channel);

}  // namespace settings_ac
