/*
 * Shows one page of ten channels and builds the frames that read and write its control numbers and
 * SKIP flags. The page chosen in the block chooser picks the name file, while shownSel goes into
 * the frames; the group is taken from Grp_No at each call. One bad control number stops
 * writeBody(), so no frame is built from part of a page.
 */
#include "settings_ac/channel_register_form9.h"

#include "core/services.h"
#include "core/settings_file_reads.h"
#include "settings_ac/frames.h"
#include "settings_ac/register_rules.h"

namespace settings_ac {

using core::App;
using Rec = core::Aircon_Channel_Record;

namespace {

BlockSpec pages() {
    BlockSpec b;
    b.list = kChPages;
    b.columns = {
        {QStringLiteral("ＣＨ_番号"), 1200},  {QStringLiteral("ＣＨ 名称"), 3200}, {QStringLiteral("管理番号"), 1600},
        {QStringLiteral("圧縮機型番"), 2330}, {QStringLiteral("製造ﾒｰｶｰ"), 1400},  {QStringLiteral("容量_kw"), 1450},
        {QStringLiteral("温度No."), 930},     {QStringLiteral("制御No."), 930},    {QStringLiteral(" SKIP"), 650},
        {QStringLiteral("補正値"), 850},      {QStringLiteral("Fan 電流"), 1200}};
    b.fixedCols = 1;
    b.blockGlobals = {&core::BaseGlobals::CH_Block};
    return b;
}

constexpr int kWidth = 16320, kHeight = 6900;

}  // namespace

Form9::Form9(App& a)
    : NameRegister(a, {Number, QStringLiteral("空調機制御子機名登録"), 3000, 4200, kWidth, kHeight, false, true},
                   pages(),
                   {{{Rec::Skip, CellRule::Skip},
                     {Rec::Correction, CellRule::Correction},
                     {Rec::FanCurrent, CellRule::FanCurrent}},
                    core::reply::ChannelRegister}) {
    placeControls(kWidth, kHeight);
}

core::SettingsSelection Form9::shownSelection() const { return {app.g.Grp_No, shownSel, {}}; }

void Form9::reloadBlock() {
    // The names are loaded before they are shown, and Form_No names this window as their target in
    // between.
    core::Load_CH_Names(app);
    app.g.Form_No = Number;
    core::Show_CH_Names(app, Number, block());
}

std::optional<QString> Form9::nameFile() const {
    // Without a two-digit group no file can be named, so the caller gets an empty result instead
    // of a path.
    if (!core::isDigits(app.g.Grp_No, 2)) return std::nullopt;
    return core::chNameFile(app.g.Grp_No, block());
}

QString Form9::readBody() const { return TCNR_Body(app.g.Grp_No, shownSel); }

std::optional<QString> Form9::writeBody() {
    // Two strings are gathered because the frame carries all ten control numbers first and then
    // all ten flags, not number and flag row by row.
    QString controls, skips;
    for (int r = 1; r <= 10; ++r) {
        const auto no = controlNumber(MSFlexGrid1.TextMatrix(r, Rec::ControlNo));
        if (!no) {
            refuse(app, cellName(MSFlexGrid1, r, Rec::ControlNo), QStringLiteral("0～99 の数字"));
            return std::nullopt;
        }
        controls += *no;
        skips += skipFlag(MSFlexGrid1.TextMatrix(r, Rec::Skip));
    }
    return TCNW_Body(app.g.Grp_No, shownSel, controls + skips);
}

void Form9::reloadStore() {
    core::Load_CH_Names(app);
    core::Read_Grp_Ini(app);
}

}  // namespace settings_ac
