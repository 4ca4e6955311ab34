/*
 * Reads and writes the ON/OFF flags of one block; the kind, columns, reply, texts and frame
 * builders come from OnOffSpec. The selection shown decides both the file and the frame, and the
 * refill after a write goes through reloadBlock.
 */
#include "settings_ac/onoff_block_window.h"

#include "core/services.h"
#include "core/settings_file_reads.h"

namespace settings_ac {

using core::App;

// BlockWindow is the first base, so its grid exists when it is handed to OnOffControls.
OnOffBlockWindow::OnOffBlockWindow(App& a, const WindowSpec& desc, const BlockSpec& blocks, const OnOffSpec& onOff)
    : BlockWindow(a, desc, blocks), OnOffControls(*this, MSFlexGrid1), onOff_(onOff) {
    Command2.onClick = [this] { Command2_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    mirrorInto(StatusBar1);
}

core::SettingsSelection OnOffBlockWindow::shownSelection() const { return selectionFor(onOff_.kind); }

void OnOffBlockWindow::load() {
    BlockWindow::load();
    MSFlexGrid1.setRow(1);
    MSFlexGrid1.setCol(onOff_.firstCol);
}

void OnOffBlockWindow::reloadBlock() {
    showChannelNames();
    loadShown(onOff_.kind);
}

void OnOffBlockWindow::Command2_Click() {
    Read r;
    r.at = shownSelection();
    r.body = onOff_.readBody(r.at.grp, r.at.sel);
    r.reply = onOff_.reply;
    r.text = onOff_.readText;
    runRead(app, r);
}

void OnOffBlockWindow::Command1_Click() {
    const auto at = shownSelection();
    Write w;
    w.file = core::settingsPath(onOff_.kind, at).value_or(QString());
    w.lines = flagColumns(MSFlexGrid1, onOff_.firstCol, onOff_.lastCol);
    w.text = onOff_.writeText;
    // Empty cells come back as ＯＦＦ, as they were stored.
    w.refill = [this] { reloadBlock(); };
    // Built from the lines taken above, so file and frame carry the same flags; two flag columns
    // of eight rows give 16 characters.
    w.body = onOff_.writeBody(at.grp, at.sel, w.lines.join(QString()));
    runWrite(app, w);
}

}  // namespace settings_ac
