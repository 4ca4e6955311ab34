/*
 * Edits a rate for each of eight loads at four levels and exchanges the block with the master
 * unit. The value list is tied to the grid in the constructor. A write goes through the grid twice
 * with the same cell description, once for the frame's codes and once for the file's lines. A read
 * only sends the request and names the kind of reply.
 */
#include "settings_other/load_rate_window.h"

#include "core/services.h"
#include "core/settings_file_reads.h"
#include "settings_other/frames.h"

namespace settings_other {

using core::App;
using core::SettingsKind;

namespace {

LoadBlockSpec particulars() {
    LoadBlockSpec s;
    s.columns = {{QStringLiteral("番号"), 800}, {QStringLiteral("CH 名"), 3600}, {QStringLiteral("通常"), 920},
                 {QStringLiteral("注意"), 920}, {QStringLiteral("警戒"), 920},   {QStringLiteral("限界"), 920}};
    s.blockText = QStringLiteral(" ｽｹｼﾞｭｰﾙ 警報制御率の設定　: ");
    s.kind = SettingsKind::LOAD_CONT;
    s.tints = {{2, QColor(100, 255, 200)}, {4, QColor(180, 255, 100)}, {5, QColor(255, 185, 60)}};
    return s;
}

// Level by level, loads 1-8 in each.
const settings_ac::RateCells kCells{1, 8, 2, 5, settings_ac::cellsByColumn(1, 8, 2, 5), 0, settings_ac::loadRateCode};

}  // namespace

Form48::Form48(App& a)
    : LoadBlockWindow(a, {Number, QStringLiteral("負荷制御率設定"), 3000, 4000, 10400, 5600}, particulars()),
      Command2(*this, QStringLiteral("Command2"), QStringLiteral("読取")),
      Command1(*this, QStringLiteral("Command1"), QStringLiteral("書込")),
      List1(*this, QStringLiteral("List1")),
      Label1(*this, QStringLiteral("Label1")) {
    Combo1.place(120, 120, 2200, 330);
    Combo2.place(2440, 120, 2800, 330);
    Command2.place(5500, 100, 1000, 400);
    Command1.place(6600, 100, 1000, 400);
    MSFlexGrid1.place(120, 620, 8400, 4300);
    List1.place(8640, 620, 1560, 4300);
    Label1.place(120, 5040, 10080, 330);
    settings_ac::fillRateList(List1, MSFlexGrid1, settings_ac::RateList::Load);
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    mirrorInto(Label1);
}

void Form48::Command2_Click() {
    // No text of its own: the status line keeps its text until the reply.
    settings_ac::Read r;
    r.at = shownSelection();
    r.body = loadBody(QStringLiteral("LCR"), r.at.sel);
    r.reply = core::reply::LoadRates;
    settings_ac::runRead(app, r);
}

void Form48::Command1_Click() {
    // The codes come first because they may be absent. Without them the method ends here, before a
    // file name or a frame is built, and the grid keeps its contents.
    const auto codes = settings_ac::rateCodes(app, MSFlexGrid1, kCells);
    if (!codes) return;
    const auto at = shownSelection();
    settings_ac::Write w;
    // Path and frame use the same selection, so both belong to the same block. A selection without
    // a path gives an empty file name.
    w.file = core::settingsPath(SettingsKind::LOAD_CONT, at).value_or(QString());
    // The file gets these lines and not the codes. The frame gets two digits for each of 8 loads
    // at 4 levels, 64 characters in all.
    w.lines = settings_ac::rateLines(MSFlexGrid1, kCells);
    w.text = QStringLiteral(" ｽｹｼﾞｭｰﾙ 制御 データ書き込み中");
    // Shows the block from its stored file again, so the grid ends up with the saved values and
    // not with the typed ones.
    w.refill = [this] { loadShown(SettingsKind::LOAD_CONT); };
    // For block 2 the body starts with "E401LCW02", and the codes follow.
    w.body = loadBody(QStringLiteral("LCW"), at.sel, *codes);
    settings_ac::runWrite(app, w);
}

}  // namespace settings_other
