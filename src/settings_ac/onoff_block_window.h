#pragma once
// ON/OFF windows on blocks of eight channels that refill names and flags
// after a write: control ON/OFF (Form20) and alarm control ON/OFF (Form21).
// One file a block, one line of eight "1"/"0" a flag column, sent joined.
#include <functional>

#include "settings_ac/block_window.h"

namespace settings_ac {

struct OnOffSpec {
    int firstCol = 2, lastCol = 2;  // the flag columns
    core::SettingsKind kind;
    QString reply;  // core::reply::...
    std::function<QString(const QString&, const QString&)> readBody;
    std::function<QString(const QString&, const QString&, const QString&)> writeBody;
    QString readText, writeText;
};

class OnOffBlockWindow : public BlockWindow, public OnOffControls {
public:
    core::SettingsSelection shownSelection() const override;
    void Command2_Click();
    void Command1_Click();

protected:
    OnOffBlockWindow(core::App& app, const WindowSpec& desc, const BlockSpec& blocks, const OnOffSpec& onOff);
    // Names of the block, then its flags.
    void reloadBlock() override;
    void load() override;

private:
    OnOffSpec onOff_;
};

}  // namespace settings_ac
