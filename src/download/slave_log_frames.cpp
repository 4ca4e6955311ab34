/*
 * Builds the request frames of the slave logs from one descriptor table. A request function takes
 * the family's address and operation code through head(), appends its date fields as two-digit
 * numbers and lets Master_Frame wrap the text. The transfer and record code read the same table
 * through familyInfo for waits, texts and archive rules.
 */
#include "download/slave_log_frames.h"

#include "core/text.h"
#include "link/frame.h"

namespace download {

namespace {

// familyInfo uses the enum value as the index, so the rows must stand in the order of LogFamily
// and a new family needs its row at its own enum position.
const LogFamilyInfo kFamilies[] = {
    {LogFamily::Aircon, "E101", "GL", "ZR1", true, true, true, 'M', true, true, 13, 3000, 3000,
     QStringLiteral("空調子機ﾃﾞｰﾀの取得中"), QStringLiteral("子機_"), QStringLiteral("CH_"),
     QStringLiteral("子機ﾃﾞｰﾀの取得終了"), QStringLiteral("子機通信不良です"), QStringLiteral("子機通信不良")},
    {LogFamily::Temperature, "E101", "TL", "ZR3", true, false, true, 'M', false, false, 13, 3000, 3000,
     QStringLiteral("温度ﾃﾞｰﾀの取得中"), QStringLiteral("子機_"), QStringLiteral("CH_"),
     QStringLiteral("子機ﾃﾞｰﾀの取得終了"), QStringLiteral("子機通信不良です"), QStringLiteral("子機通信不良")},
    {LogFamily::Load, "E401", "GL", "ZR4", false, true, true, 'M', true, false, 49, 3000, 3000,
     QStringLiteral("負荷子機ﾃﾞｰﾀの取得中"), QStringLiteral("子機_"), QStringLiteral("CH_"),
     QStringLiteral("子機ﾃﾞｰﾀの取得終了"), QStringLiteral("子機通信不良です"), QStringLiteral("子機通信不良")},
    {LogFamily::Power, "E201", "GP", "ZR2", false, true, false, 'B', false, false, 42, 4000, 4000,
     QStringLiteral("電力測定ﾃﾞｰﾀの取得中"), QStringLiteral("電力計測子機 CH_"), QStringLiteral("TR_"),
     QStringLiteral("電力計測子機ﾃﾞｰﾀの取得終了"), QStringLiteral("電力測定機通信不良です"),
     QStringLiteral("電力測定機通信不良")},
};

// Power channel 5 gives "E201GP05".
QString head(LogFamily f, int ch) {
    const LogFamilyInfo& d = familyInfo(f);
    return QLatin1String(d.address) + QLatin1String(d.operation) + core::two(ch);
}

}  // namespace

const LogFamilyInfo& familyInfo(LogFamily f) { return kFamilies[static_cast<int>(f)]; }

QString Span_Code(int yy) { return yy % 4 == 0 ? QStringLiteral("AC") : QStringLiteral("AA"); }

// Aircon channel 5 on 24/03/09 sends the text "E101GL050309BB24": 16 characters, 19 bytes with
// 0xFF, STX and ETX.
QByteArray Slave_Log_Day_Req(LogFamily f, int ch, int yy, int mm, int dd) {
    using core::two;
    return mlink::Master_Frame(head(f, ch) + two(mm) + two(dd) + QStringLiteral("BB") + two(yy), true);
}

QByteArray Slave_Log_Day_Req_Yearless(LogFamily f, int ch, int mm, int dd) {
    using core::two;
    return mlink::Master_Frame(head(f, ch) + two(mm) + two(dd) + QStringLiteral("BB"), true);
}

// Power channel 5 for 24/02, days 1 to 29, sends "E201GP050201AC2924". The span code follows the
// year alone, whatever the month.
QByteArray Slave_Log_Month_Req(LogFamily f, int ch, int yy, int mm, int firstDay, int lastDay) {
    using core::two;
    return mlink::Master_Frame(head(f, ch) + two(mm) + two(firstDay) + Span_Code(yy) + two(lastDay) + two(yy), true);
}

}  // namespace download
