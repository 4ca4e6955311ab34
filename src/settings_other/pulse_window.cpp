/*
 * Edits the pulse constants through five text boxes and two mode buttons. The box contents live in
 * the controls, but the two modes live in the app's globals: a click steps the global, and
 * showModes then draws the captions from it. load fills both from the file, and a "PT" reply fills
 * the boxes from the received values and draws the modes again. For writing, restValid checks the
 * modes and record appends them to the fields of the base class.
 */
#include "settings_other/pulse_window.h"

#include <QLabel>

#include "core/services.h"
#include "settings_other/frames.h"

namespace settings_other {

using core::App;

namespace {
const QString kLineCaption = QStringLiteral(" 動作ﾓｰﾄﾞ ：");
const QString kClockCaption = QStringLiteral("時計ﾓｰﾄﾞ ：");
}  // namespace

Form56::Form56(App& a)
    : BoxWindow(
          a, {Number, QStringLiteral("パルス定数設定"), 3000, 4000, 6600, 4900, /*keepsFormNo=*/true},
          {core::kPulseFile, QStringLiteral("パルスデータの読み込み中"), QStringLiteral("パルス定数の書き込み中")}),
      Label7(*this, QStringLiteral("Label7"), QStringLiteral("内部")),
      Text2(*this, QStringLiteral("Text2"), QStringLiteral("0060")),
      Text3(*this, QStringLiteral("Text3"), QStringLiteral("0010")),
      Text4(*this, QStringLiteral("Text4"), QStringLiteral("50000")),
      Text5(*this, QStringLiteral("Text5"), QStringLiteral("0090")),
      Text1(*this, QStringLiteral("Text1"), QStringLiteral("06")),
      Label5(*this, QStringLiteral("Label5"), kLineCaption),
      Label6(*this, QStringLiteral("Label6"), kClockCaption),
      Command3(*this, QStringLiteral("Command3"), QStringLiteral("OFF")),
      Command4(*this, QStringLiteral("Command4"), QStringLiteral("内部")) {
    // The order is that of the array in showFields, with Text1 last in spite of its number. Both
    // lists must be changed together.
    setBoxes({{&Text2, QStringLiteral("ＰT値 ："), 4, QStringLiteral("ＰＴ比の設定"), {}},
              {&Text3, QStringLiteral("ＣＴ値 ："), 4, QStringLiteral("ＣＴ比の設定"), {}},
              {&Text4, QStringLiteral("パルス定数 ："), 5, QStringLiteral("パルス定数の設定"), {}},
              {&Text5, QStringLiteral("サイクルタイム ："), 4, QStringLiteral("サイクルタイム（秒）の設定"), {}},
              {&Text1, QStringLiteral("最大GROUP ："), 2, {}, {}}});
    Label7.place(360, 180, 1200, 330);
    Label7.widget()->setAlignment(Qt::AlignCenter);
    Label5.place(360, 3180, 2800, 330);
    Command3.place(3220, 3130, 1000, 400);
    Label6.place(360, 3660, 2800, 330);
    Command4.place(3220, 3610, 1000, 400);
    Command3.onClick = [this] { Command3_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
}

void Form56::load() {
    auto& g = app.g;
    // A missing or empty file leaves what the globals held.
    const QString line = app.files.firstLine(core::kPulseFile);
    // The file's values go into the globals first and the boxes are filled from there, so the
    // display below works the same with or without a file.
    if (!line.isEmpty()) {
        // Line position n + 1 holds record position n (after the quote).
        const core::PulseRecord r = core::parsePulseRecord(line.mid(1));
        g.PT_Val = r.pt;
        g.CT_Val = r.ct;
        g.Pulse_Const = r.pulse;
        g.Cycle_Time = r.cycle;
        g.Pulse_Max_Grp = r.maxGrp;
        // A mode that the record doesn't yield counts as 0, the first of its cycle.
        g.Line_Type = r.lineType.value_or(0);
        g.Clock_Mode = r.clockMode.value_or(0);
    }
    // An unknown line type leaves the earlier name in place.
    if (const auto name = core::lineTypeName(g.Line_Type)) g.Line_Type_Name = *name;
    showFields({g.PT_Val, g.CT_Val, g.Pulse_Const, g.Cycle_Time, g.Pulse_Max_Grp});
}

void Form56::showFields(const std::array<QString, 5>& fields) {
    // Runs parallel to the fields passed in: PT, CT, pulse constant, cycle time, highest group.
    ui::TextBox* boxes[] = {&Text2, &Text3, &Text4, &Text5, &Text1};
    for (size_t i = 0; i < fields.size(); ++i) boxes[i]->setText(fields[i]);
    showModes();
}

void Form56::showModes() {
    const auto& g = app.g;
    // A mode without a name leaves the button's caption as it was; restValid is what stops such a
    // mode from being written.
    if (const auto name = core::lineTypeName(g.Line_Type)) Command3.setCaption(*name);
    // Label7 repeats the button, whatever the button shows.
    if (const auto name = core::clockModeName(g.Clock_Mode)) Command4.setCaption(*name);
    Label7.setCaption(Command4.Caption());
}

void Form56::refresh(std::string_view what) {
    // Other kinds of reply don't concern this window. The boxes take the received globals, while
    // PT_Val and the others that load fills stay unchanged.
    if (what != "PT") return;
    const auto& g = app.g;
    showFields({g.PT_Ratio, g.CT_Ratio, g.Rcv_Pulse_Const, g.Pulse_Cycle, g.Rcv_Pulse_Max_Grp});
}

namespace {
// The next of `count` modes; one outside them (a damaged file or reply)
// starts again at 0.
int nextMode(int mode, int count) { return mode < 0 || mode + 1 >= count ? 0 : mode + 1; }
}  // namespace

void Form56::Command3_Click() {
    auto& g = app.g;
    app.setStatus(QString());
    // Four line types, 0 to 3: 2 steps to 3, and 3 goes back to 0.
    g.Line_Type = nextMode(g.Line_Type, 4);
    // The name is taken without a test because nextMode gives only 0 to 3. A larger count needs a
    // name in lineTypeName for each new value, or this reads an empty optional.
    g.Line_Type_Name = *core::lineTypeName(g.Line_Type);
    showModes();
}

void Form56::Command4_Click() {
    auto& g = app.g;
    app.setStatus(QString());
    // Three clock modes, 0 to 2, so 2 goes back to 0. The name below depends on clockModeName in
    // the same way as the line type's does.
    g.Clock_Mode = nextMode(g.Clock_Mode, 3);
    g.Clock_Mode_Name = *core::clockModeName(g.Clock_Mode);
    showModes();
}

QString Form56::readBody() const { return PCTR_Body(); }

QString Form56::writeBody(const QString& record) const { return PCTW_Body(record); }

// A mode outside its range (a damaged file or reply) would not fit its two
// digits or would mean nothing to the master unit.
bool Form56::restValid() {
    const auto& g = app.g;
    // The first mode that fails ends the check, so the operator gets one refusal at a time, under
    // the caption of the button concerned.
    if (!core::lineTypeName(g.Line_Type)) {
        settings_ac::refuse(app, settings_ac::boxName(kLineCaption), QStringLiteral("有線_1～搬送_2"));
        return false;
    }
    if (!core::clockModeName(g.Clock_Mode)) {
        settings_ac::refuse(app, settings_ac::boxName(kClockCaption), QStringLiteral("50_Hz・60_Hz・外部"));
        return false;
    }
    return true;
}

// The modes as held in memory.
QString Form56::record() const {
    const auto& g = app.g;
    // The line type comes before the clock mode: types 2 and 1 append "0201" to the five fields.
    return BoxWindow::record() + core::two(g.Line_Type) + core::two(g.Clock_Mode);
}

// The captions come from the globals, so the record passed in isn't needed.
void Form56::written(const QString&) { showModes(); }

}  // namespace settings_other
