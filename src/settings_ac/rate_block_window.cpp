/*
 * Runs a block of control rates from a RateBlockSpec, which supplies the columns, file kind,
 * texts, cell order and frame builders. A write turns the same cells into codes for the frame and
 * text lines for the file, and its refill goes through reloadBlock. A read only fills in the
 * request and leaves the exchange to runRead.
 */
#include "settings_ac/rate_block_window.h"

#include "core/services.h"
#include "core/settings_file_reads.h"

namespace settings_ac {

using core::App;

namespace {

BlockSpec blockSpec(const RateBlockSpec& rates) {
    BlockSpec b;
    b.list = kChBlocks;
    b.columns = rates.columns;
    b.blockGlobals = {&core::BaseGlobals::CH_Block};
    b.blockText = rates.blockText;
    b.tints = {{2, QColor(100, 255, 200)}, {3, QColor(180, 255, 100)}, {4, QColor(255, 185, 60)}};
    return b;
}

}  // namespace

// The base is built before rates_, so blockSpec must work on the parameter. rates_ is a copy
// because the click handlers use it after the constructor has returned.
RateBlockWindow::RateBlockWindow(App& a, const WindowSpec& desc, const RateBlockSpec& rates)
    : BlockWindow(a, desc, blockSpec(rates)),
      Command2(*this, QStringLiteral("Command2"), QStringLiteral("読取")),
      Command1(*this, QStringLiteral("Command1"), QStringLiteral("書込")),
      List1(*this, QStringLiteral("List1")),
      rates_(rates) {
    fillRateList(List1, MSFlexGrid1, rates_.list);
    Command2.onClick = [this] { Command2_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
}

core::SettingsSelection RateBlockWindow::shownSelection() const { return selectionFor(rates_.kind); }

void RateBlockWindow::reloadBlock() {
    showChannelNames();
    loadShown(rates_.kind);
}

void RateBlockWindow::Command2_Click() {
    Read r;
    r.at = shownSelection();
    r.body = rates_.readBody(r.at.grp, r.at.sel);
    r.reply = rates_.reply;
    r.text = rates_.readText;
    runRead(app, r);
}

void RateBlockWindow::Command1_Click() {
    const auto codes = rateCodes(app, MSFlexGrid1, rates_.cells);
    if (!codes) return;
    const auto at = shownSelection();
    Write w;
    w.file = core::settingsPath(rates_.kind, at).value_or(QString());
    // The file keeps the cell texts, such as "02 _%", while the frame carries only their codes, so
    // the two are made separately.
    w.lines = rateLines(MSFlexGrid1, rates_.cells);
    w.text = rates_.writeText;
    w.refill = [this] { reloadBlock(); };
    w.body = rates_.writeBody(at.grp, at.sel, *codes);
    runWrite(app, w);
}

}  // namespace settings_ac
