/*
 * Configures the shared band window for sixteen hour-and-minute bands. Two spec builders supply
 * the grid, the value lists and the frame functions; the base class receives them at construction,
 * and the readSent and written overrides add the status texts.
 */
#include "settings_ac/time_band_window.h"

#include "core/services.h"
#include "core/settings_file_reads.h"

namespace settings_ac {

using core::App;

namespace {

ChannelSpec channelSpec() {
    ChannelSpec c;
    c.listName = QStringLiteral("List3");
    c.labelName = QStringLiteral("Label1");
    c.kind = core::SettingsKind::TIME;
    // One heading row and 4 * 4 bands: season 3, NO.2 stands in row 4 * 2 + 2 = 10.
    c.rows = 17;
    c.cols = 3;
    c.widths = {3100, 1800, 1800};
    c.headings = {QStringLiteral("季節別時間帯"), QStringLiteral("開始時 分"), QStringLiteral("終了時 分")};
    for (const char* season : {"第一季節", "第二季節", "第三季節", "第四季節"})
        for (int n = 1; n <= 4; ++n) c.rowTexts << QString::fromUtf8(season) + QStringLiteral(" NO.%1 時間帯").arg(n);
    c.pickText = QStringLiteral("  季節別時間帯条件の設定　: CH_");
    return c;
}

BandSpec bandSpec() {
    BandSpec b;
    b.form = &kHourMinute;
    for (int h = 0; h <= 23; ++h) b.firstItems << core::two(h);
    // Bands begin and end on the hour or the half hour.
    b.secondItems = {QStringLiteral("00"), QStringLiteral("29"), QStringLiteral("30"), QStringLiteral("59")};
    b.firstCaption = QStringLiteral("時");
    b.secondCaption = QStringLiteral("分");
    // First band of each season, four rows apart; this has to follow the row order built in
    // channelSpec().
    b.tintedRows = {1, 5, 9, 13};
    b.data = ZNW_Data;
    b.readBody = ZNR_Body;
    b.writeBody = ZNW_Body;
    b.reply = core::reply::TimeBands;
    return b;
}

}  // namespace

Form24::Form24(App& a)
    : BandWindow(a, {Form24::Number, QStringLiteral("季節別時間帯設定"), 2000, 4200, 11300, 9000}, channelSpec(),
                 bandSpec()) {
    Combo2.place(120, 120, 2800, 330);
    Label1.place(3100, 150, 3400, 330);
    MSFlexGrid1.place(120, 600, 7000, 7800);
    Label4.place(120, 8550, 7000, 330);
    placeLists(600, 7350, 7800, 7800, 1400);
    Command3.place(10400, 600, 850, 420);
    Command2.place(10400, 1120, 850, 420);
}

void Form24::readSent() { app.setStatus(QStringLiteral("  時間帯条件読み取り中")); }

// With sent false the label is left alone, so no write is announced when nothing went out.
void Form24::written(bool sent) {
    // Until the next mirror tick only; the grid keeps what was written.
    if (sent) Label4.setCaption(QStringLiteral("  時間帯条件書込み"));
}

}  // namespace settings_ac
