/*
 * Shows and edits the control rates of one channel, two rates for each of sixteen season and time
 * band rows. A click in List2 sets Sel_CH and shownSel and then loads that channel's rates; load()
 * sets the same state for channel 1. Both buttons take group and channel from shownSelection(). A
 * write turns the cells into codes before anything else, so a grid that yields none leaves Sel_CH
 * and the file as they were.
 */
#include "settings_ac/control_rate_window.h"

#include "core/services.h"
#include "core/settings_file_reads.h"
#include "settings_ac/channel_list.h"
#include "settings_ac/frames.h"
#include "settings_ac/rate_cells.h"
#include "settings_ac/rate_value_lists.h"

namespace settings_ac {

using core::App;
using core::SettingsKind;

namespace {

// Rows 1 to 16 of columns 1 and 2, taken row by row, so that both rates of a band stay next to
// each other.
const RateCells kCells{1, 16, 1, 2, cellsByRow(1, 16, 1, 2)};

// "第一季節_第一時間帯" .. "第四季節_第四時間帯": row 4 (s - 1) + b.
QString bandLabel(int row) {
    static const QString kNumerals[] = {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
                                        QStringLiteral("四")};
    // Row 7 gives 6 / 4 = 1 and 6 % 4 = 2, hence 第二季節_第三時間帯. The row must lie in 1 to 16, or the
    // first index leaves the table.
    return QStringLiteral("第") + kNumerals[(row - 1) / 4] + QStringLiteral("季節_第") + kNumerals[(row - 1) % 4] +
           QStringLiteral("時間帯");
}

}  // namespace

Form7::Form7(App& a)
    : SettingsWindow(a, {Number, QStringLiteral("制御率設定"), 2000, 4200, 10800, 9000}),
      MSFlexGrid1(*this, QStringLiteral("MSFlexGrid1"), 17, 3, 1, 1),
      List2(*this, QStringLiteral("List2")),
      List1(*this, QStringLiteral("List1")),
      Label1(*this, QStringLiteral("Label1"), QStringLiteral("制御率")),
      Label3(*this, QStringLiteral("Label3"), QStringLiteral("CH 番号")),
      Label2(*this, QStringLiteral("Label2")),
      Label4(*this, QStringLiteral("Label4")),
      Combo2(*this, QStringLiteral("Combo2")),
      Command3(*this, QStringLiteral("Command3"), QStringLiteral("読取")),
      Command1(*this, QStringLiteral("Command1"), QStringLiteral("書込")) {
    Label3.place(120, 120, 1200, 300);
    List2.place(120, 450, 1200, 7900);
    Label2.place(1440, 150, 4000, 300);
    Combo2.place(5560, 120, 2800, 330);
    MSFlexGrid1.place(1440, 600, 5950, 7750);
    Label1.place(7520, 600, 1500, 300);
    List1.place(7520, 930, 1500, 7420);
    Command3.place(9180, 930, 1000, 400);
    Command1.place(9180, 1430, 1000, 400);
    Label4.place(120, 8500, 10400, 330);
    fillChannelList(List2, kAirconChannels);
    fillRateList(List1, MSFlexGrid1, RateList::Control);
    List2.onClick = [this] { List2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    mirrorInto(Label4);
}

core::SettingsSelection Form7::shownSelection() const { return selectionFor(SettingsKind::CONTROL); }

void Form7::load() {
    auto& g = app.g;
    // List item 0 is channel 1, so the list, Sel_CH and shownSel have to be set together;
    // Command1_Click() later takes the channel from the list.
    List2.setListIndex(0);
    g.Sel_CH = QStringLiteral("1");
    shownSel = g.Sel_CH;
    g.CH_Block = QStringLiteral("1");
    core::Load_CH_Names(app);
    Label2.setCaption(channelLabel(app, kAirconChannels, 1));
    core::fillGroupList(app, Combo2);

    const int widths[] = {2800, 1400, 1400};
    const QString headers[] = {QStringLiteral("季節帯,時間帯別"), QStringLiteral("第一回制御"),
                               QStringLiteral("第二回制御")};
    for (int c = 0; c < 3; ++c) {
        MSFlexGrid1.setColWidth(c, widths[c]);
        MSFlexGrid1.setColAlignment(c, ui::Align::Center);
        MSFlexGrid1.setFixedAlignment(c, ui::Align::Center);
        MSFlexGrid1.setTextMatrix(0, c, headers[c]);
    }
    for (int r = 1; r <= 16; ++r) {
        MSFlexGrid1.setTextMatrix(r, 0, bandLabel(r));
        // The first band of each season, and the last band of the year.
        const bool first = (r - 1) % 4 == 0;
        // Rows 1, 5, 9 and 13 pass as first bands; row 16 passes on its own and gets the other
        // green.
        if (first || r == 16)
            for (int c = 0; c < 3; ++c)
                MSFlexGrid1.setCellBackColorAt(r, c, r == 16 ? QColor(80, 255, 20) : QColor(100, 255, 100));
    }
    loadShown(SettingsKind::CONTROL);
}

void Form7::List2_Click() {
    const int index = List2.ListIndex();
    // With nothing selected the shown channel stays as it is; going on would turn index -1 into
    // channel 0.
    if (index < 0) return;
    auto& g = app.g;
    g.Form_No = Number;
    core::Load_CH_Names(app);
    Label2.setCaption(channelLabel(app, kAirconChannels, index + 1));
    g.Sel_CH = QString::number(index + 1);
    shownSel = g.Sel_CH;
    loadShown(SettingsKind::CONTROL);
    app.setStatus(QStringLiteral("  制御率ﾃﾞｰﾀの設定　: CH_") + core::two(index + 1));
}

void Form7::Command3_Click() {
    Read r;
    r.at = shownSelection();
    // The frame is built from the selection stored in the request, so both name the same group and
    // channel.
    r.body = CNR_Body(r.at.grp, r.at.sel);
    r.reply = core::reply::ControlRates;
    r.text = QStringLiteral("制御率ﾃﾞｰﾀ読み取り中 ");
    r.textWhenClosed = true;
    runRead(app, r);
}

void Form7::Command1_Click() {
    const auto codes = rateCodes(app, MSFlexGrid1, kCells);
    if (!codes) return;
    // The channel of the last pick, whatever Sel_CH holds by now.
    if (List2.ListIndex() >= 0) app.g.Sel_CH = QString::number(List2.ListIndex() + 1);
    // Taken after Sel_CH and used for both the file and the frame, so that the two agree.
    const auto at = shownSelection();
    Write w;
    w.file = core::settingsPath(SettingsKind::CONTROL, at).value_or(QString());
    // The file lines come from the same cells as the codes, so file and frame carry one set of
    // rates.
    w.lines = rateLines(MSFlexGrid1, kCells);
    w.text = QStringLiteral("制御率ﾃﾞｰﾀ書き込み中 ");
    w.textAt = Write::TextAt::BeforeFile;
    // No refill: the grid already shows what was stored.
    w.refill = [this] {
        MSFlexGrid1.setRow(1);
        MSFlexGrid1.setCol(1);
    };
    w.body = CNW_Body(at.grp, at.sel, *codes);
    runWrite(app, w);
}

}  // namespace settings_ac
