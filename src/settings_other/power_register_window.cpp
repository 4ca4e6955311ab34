#include "settings_other/power_register_window.h"

#include "core/services.h"
#include "link/services.h"
#include "mainwin/services.h"
#include "settings_other/frames.h"

namespace settings_other {

using core::App;
using Rec = core::Power_Channel_Record;
using namespace settings_ac;

namespace {

BlockSpec trBlocks() {
    BlockSpec b;
    b.list = kTrBlocks;
    b.columns = {
        {QStringLiteral("ＴＲ_番号"), 1200},    {QStringLiteral("ＴＲ 名称"), 3200}, {QStringLiteral("管理番号"), 1600},
        {QStringLiteral("ブレーカ型番"), 2330}, {QStringLiteral("製造ﾒｰｶｰ"), 1400},  {QStringLiteral("容量_A"), 1450},
        {QStringLiteral(" 電圧 "), 930},        {QStringLiteral(" 相数 "), 930},     {QStringLiteral(" SKIP"), 850}};
    b.fixedCols = 1;
    b.blockGlobals = {&core::BaseGlobals::TR_Block};
    return b;
}

// The capacity column shows its unit until the copy brings the stored field.
SkipColumnDesc skips() {
    return {Rec::Skip,          {{Rec::CapacityA, QStringLiteral("_A")}},
            core::trNameFile,   E201SKPR_Body,
            E201SKPW_Body,      core::Load_TR_Names,
            core::Show_TR_Names};
}

constexpr int kWidth = 14400, kHeight = 6900;

}  // namespace

Form39::Form39(App& a)
    : SkipRegister(a, {Number, QStringLiteral("電力測定子機名登録"), 3000, 4200, kWidth, kHeight, false, true},
                   trBlocks(), {{{Rec::Skip, CellRule::Skip}}, core::reply::PowerSkip}, skips()) {
    placeControls(kWidth, kHeight);
}

// No poll request and no refresh of the power window (which would also copy
// its own names) while the register is open.
void Form39::load() {
    SkipRegister::load();
    app.g.Poll_Held = true;
    if (core::Form1* f = app.form1()) f->Timer5.setEnabled(false);
    mainwin::Stop_Power_Refresh(app);
}

// A download that runs keeps the polling off; its end switches it on.
void Form39::unloaded() {
    app.g.Poll_Held = false;
    core::Form1* f = app.form1();
    if (f && mlink::pollingMayResume(app)) f->Timer5.setEnabled(true);
    mainwin::Resume_Power_Refresh(app);
}

}  // namespace settings_other
