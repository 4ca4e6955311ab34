/*
 * Sets up the season band window: channelSpec describes the grid, bandSpec the band data, and
 * BandWindow works from both. These builders run while the base is being constructed, so they use
 * no member of Form23. The constructor body then only places the controls, and the two overrides
 * report a sent read and finish a write.
 */
#include "settings_ac/season_band_window.h"

#include "core/services.h"
#include "core/settings_file_reads.h"

namespace settings_ac {

using core::App;

namespace {

ChannelSpec channelSpec() {
    ChannelSpec c;
    c.listName = QStringLiteral("List3");
    c.labelName = QStringLiteral("Label1");
    c.kind = core::SettingsKind::SEASN;
    // One heading row and the four bands named in rowTexts.
    c.rows = 5;
    c.cols = 3;
    c.widths = {2000, 2000, 2000};
    c.headings = {QStringLiteral("季節帯"), QStringLiteral("開始月日"), QStringLiteral("終了月日")};
    c.rowTexts = {QStringLiteral("第一季節帯"), QStringLiteral("第二季節帯"), QStringLiteral("第三季節帯"),
                  QStringLiteral("第四季節帯")};
    c.pickText = QStringLiteral("  季節帯設定条件の設定　: CH_");
    return c;
}

// Both ends are included: numbers(0, 12) gives 13 items, "00" to "12".
QStringList numbers(int from, int to) {
    QStringList out;
    for (int i = from; i <= to; ++i) out << core::two(i);
    return out;
}

BandSpec bandSpec() {
    BandSpec b;
    b.form = &kMonthDay;
    b.firstItems = numbers(0, 12);
    b.secondItems = numbers(0, 31);
    b.secondCaption = QStringLiteral("日");
    b.channelCaption = QStringLiteral("CH");
    b.data = SNW_Data;
    b.readBody = SNR_Body;
    b.writeBody = SNW_Body;
    b.reply = core::reply::SeasonBands;
    return b;
}

}  // namespace

Form23::Form23(App& a)
    : BandWindow(a, {Form23::Number, QStringLiteral("季節帯設定"), 2000, 4200, 10700, 3900}, channelSpec(),
                 bandSpec()) {
    Combo2.place(120, 120, 2800, 330);
    Label1.place(3100, 150, 3400, 330);
    MSFlexGrid1.place(120, 600, 6300, 2400);
    Label4.place(120, 3150, 6300, 330);
    placeLists(600, 6650, 2900, 2900, 2900);
    Command3.place(9700, 600, 900, 420);
    Command2.place(9700, 1120, 900, 420);
}

void Form23::readSent() {
    // Until the next mirror tick only: Status_Msg stays as it was.
    Label4.setCaption(QStringLiteral("  季節帯設定条件読み取り中"));
}

void Form23::written(bool sent) {
    if (sent) app.setStatus(QStringLiteral("  季節帯設定条件書込み"));
    // The channel is loaded again even when nothing was sent; only the status text depends on
    // sending.
    loadChannel();
}

}  // namespace settings_ac
