// Air-conditioner live status: the "WS" decoder and the main status grid.
#include <algorithm>
#include <cmath>

#include "core/services.h"
#include "mainwin/status_decoders.h"

namespace mainwin {

using namespace core;

// The size is tested before rounding, so cint gets a number that fits 16 bits. 32767 passes, while
// 32768 and -32768 are both refused and return 0. `ok` must point to a bool, as it is written
// without a check.
long long cellWhole(const QString& text, bool* ok) {
    const double v = val(text);
    *ok = std::fabs(v) <= 32767.0;
    return *ok ? cint(v) : 0;
}

// Characters 3 to 5 of the field are the current. With field "10120", a fan current of 20 and a
// correction of 10, the result is (120 - 20) x 346 x 10 / 1000 = 346 W.
long long airconChannelW(const App& app, int channel, const QString& field, bool cap) {
    const long long value = cint(val(mid(field, 3, 3)));
    // Three plain digits end at 999, so the cap acts on text that val reads as something larger.
    if (cap && value > 1000) return 0;
    bool okCorr = false, okFan = false;
    const long long corr = cellWhole(app.g.Form19.cell(channel, Aircon_Channel_Record::Correction), &okCorr);
    const long long fan = cellWhole(app.g.Form19.cell(channel, Aircon_Channel_Record::FanCurrent), &okFan);
    // A correction or fan current no channel window can store contributes nothing.
    if (!okCorr || !okFan) return 0;
    // A fan current above the measured one counts as zero instead of lowering the slave's sum: 15
    // measured with a fan current of 20 gives 0.
    const long long d = std::max(0LL, value - fan);
    return cint(static_cast<double>(d * 346 * corr) / 1000.0);
}

namespace {
// 1..9 for the slave numbers "01".."09", otherwise 0.
int slaveIndex(const QString& no) {
    if (!isDigits(no, 2)) return 0;
    const int n = no.toInt();
    return n >= 1 && n <= 9 ? n : 0;
}
}  // namespace

// The slave number is at positions 7-8, ten status fields of five characters follow from 9, and
// ten mode pairs from 59. The reply is summed first, then stored, then painted from the same two
// slices.
void Rcv_E101_WS(App& app) {
    auto& g = app.g;
    const QString fields = mid(g.Rcv_Buf, 9, 50);
    const QString modes = mid(g.Rcv_Buf, 59, 20);
    g.Koki_WS_No = mid(g.Rcv_Buf, 7, 2);
    const long long b = cint(val(g.Koki_WS_No)) - 1;

    long long sum = 0;
    for (int i = 1; i <= 10; ++i) {
        // Slave "03" gives b = 2 and so channels 21 to 30. The number "00" gives b = -1, and its
        // indexes are clamped to -1 or 0; that sum is then dropped, because slaveIndex returns 0.
        const int channel = static_cast<int>(std::clamp<long long>(10 * b + i, -1, 1000));
        sum += airconChannelW(app, channel, mid(fields, 5 * (i - 1) + 1, 5), true);
    }

    // Only slaves 01..09 have a store; any other number stores nothing.
    const int n = slaveIndex(g.Koki_WS_No);
    if (n > 0) {
        g.Koki_WS_Data[n] = fields;
        g.Koki_WS_Sub[n] = modes;
        g.Koki_W[n] = static_cast<int>(sum);
    }
    long long total = 0;
    // Added up afresh, so a repeated reply replaces its slave's share and does not count it twice.
    for (int n = 1; n <= 9; ++n) total += g.Koki_W[n];
    g.Koki_Total_W = static_cast<int>(total);

    Show_Aircon_Status_Main(app, fields, modes, g.Koki_WS_No);
}

namespace {

struct Cell {
    QString text;
    QColor color = kUnlit;
};

// Sets both text and colour in each case, so it must run before applyOperatingState, which refines
// the result. The letters A, B and C look the same as 0, 1 and 3.
void applyRunState(Cell& c, QChar code) {
    switch (code.unicode()) {
        case u'0':
        case u'A':
            c = {QStringLiteral("off"), kStopBlue};
            break;
        case u'1':
        case u'B':
            c = {QStringLiteral("ON"), kRunGreen};
            break;
        case u'3':
        case u'C':
            c = {QStringLiteral("Cnt"), kControlOrange};
            break;
        default:
            c = {};
            break;
    }
}

// Works on the cell that applyRunState left. Some codes keep it, most alarm codes replace text and
// colour, and '6' and '8' change the text alone: field "16..." shows "Def" on the green of a
// running unit.
void applyOperatingState(Cell& c, QChar code) {
    switch (code.unicode()) {
        case u'0':
        case u'1':
        case u'2':
        case u'3':
        case u'5':
            break;
        case u'G':
            c = {QStringLiteral("AL1"), QColor(254, 255, 0)};
            break;
        case u'H':
            c = {QStringLiteral("AL2"), QColor(255, 220, 0)};
            break;
        case u'4':
            c = {QStringLiteral("Cut"), QColor(255, 170, 0)};
            break;
        case u'6':
            c.text = QStringLiteral("Def");
            break;
        case u'7':
            c = {QStringLiteral("Cnt"), QColor(255, 205, 0)};
            break;
        case u'8':
            c.text = QStringLiteral("Out");
            break;
        case u'9':
            c = {QStringLiteral("Ker"), QColor(235, 200, 0)};
            break;
        case u'A':
            c = {QStringLiteral("off"), QColor(255, 205, 0)};
            break;
        case u'E':
            c = {QStringLiteral("Cer"), QColor(255, 255, 0)};
            break;
        // An unknown state blanks the cell, even when the run code was a known one.
        default:
            c = {};
            break;
    }
}

// Past the end of the text this returns the null character, which matches no case above, so a
// short field ends as a blank cell.
QChar charAt(const QString& s, int pos) {
    const QString one = mid(s, pos, 1);
    return one.isEmpty() ? QChar() : one[0];
}

}  // namespace

void Show_Aircon_Status_Main(App& app, const QString& fields, const QString& modes, const QString& slaveNo) {
    Form1* f = app.form1();
    if (!f) return;
    // Slaves 01..09 fill the three rows; another number (the "00" or "10" of a
    // misconfigured count) would paint outside the grid or over slave 1.
    const int s = slaveIndex(slaveNo);
    if (s == 0) return;
    // Three slaves share a row. Slave 05 has channels 41 to 50: (5 - 1) / 3 + 1 is row 2, labelled
    // CH_31-60, and (4 % 3) x 10 + 1 makes column 11 the first.
    const int row = (s - 1) / 3 + 1;
    const int firstCol = ((s - 1) % 3) * 10 + 1;
    ui::Grid& grid = f->MSFlexGrid1;
    for (int i = 1; i <= 10; ++i) {
        const QString field = mid(fields, 5 * (i - 1) + 1, 5);
        Cell c;
        applyRunState(c, charAt(field, 1));
        applyOperatingState(c, charAt(field, 2));
        // Each channel has two mode characters and the first is tested, at position 5 for channel
        // 3. The "s" never replaces a run or state text.
        if (!modes.isEmpty() && mid(modes, 2 * i - 1, 1) == QLatin1String("7") && c.text.isEmpty())
            c.text = QStringLiteral("s");
        const int col = firstCol + i - 1;
        grid.setCellBackColorAt(row, col, c.color);
        grid.setTextMatrix(row, col, c.text);
    }
}

}  // namespace mainwin
