/*
 * Fills the channel lists and builds a channel's caption from the name stores, so the names must
 * be loaded before channelLabel() runs.
 */
#include "settings_ac/channel_list.h"

#include "core/services.h"
#include "ui/controls.h"

namespace settings_ac {

void fillChannelList(ui::ListBox& list, const ChannelRange& range) {
    for (int ch = 1; ch <= range.count; ++ch) list.AddItem(range.prefix + u'_' + core::two(ch));
}

QString channelLabel(const core::App& app, const ChannelRange& range, int channel) {
    // A prefix other than "LH" takes its name from Form19.
    const QString name = range.prefix == QLatin1String("LH") ? app.g.Form31.cell(channel, 1)
                                                             : app.g.Form19.cell(channel, 1);
    return range.prefix + u'_' + core::two(channel) + QStringLiteral(": ") + name;
}

}  // namespace settings_ac
