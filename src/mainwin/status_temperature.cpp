// Temperature records: the "WT" decoder and the main window's read-out.
#include "core/services.h"
#include "mainwin/status_decoders.h"

namespace mainwin {

using namespace core;

namespace {

// Goes from the displayed channel to the sensor number in its channel record, and from there to
// the sensor's stored record. Without a usable sensor number the caption stays as it was.
void Show_Temp_Readout(App& app) {
    auto& g = app.g;
    const long long ch = cint(val(g.Temp_Disp_CH));
    bool ok = false;
    const int chRow = static_cast<int>(std::clamp<long long>(ch, -1, 1000));
    const long long sensor = cellWhole(g.Form19.cell(chRow, Aircon_Channel_Record::TempSensorNo), &ok);
    if (!ok || sensor == 0) return;
    // Sensors count from 1 and the store from 0. A number beyond the store keeps the record shown
    // last.
    if (sensor >= 1 && sensor <= static_cast<long long>(g.Form36.size())) g.Temp_Disp_Data = g.Form36[sensor - 1];

    const QString kind = mid(g.Temp_Disp_Data, 5, 1);
    if (kind == QLatin1String("I")) g.Temp_Disp_Kind = QStringLiteral("In");
    if (kind == QLatin1String("U")) g.Temp_Disp_Kind = QStringLiteral("Hi");
    if (kind == QLatin1String("L")) g.Temp_Disp_Kind = QStringLiteral("Lo");

    QString caption;
    // A record is a sign, three digits in tenths and a kind letter: "+253I" shows as +25.3 with
    // "In".
    const QString digits = mid(g.Temp_Disp_Data, 2, 3);
    if (isNumeric(digits)) {
        caption = QStringLiteral("CH") + g.Temp_Disp_CH + QStringLiteral(":  ") + mid(g.Temp_Disp_Data, 1, 1) +
                  format(val(digits) / 10.0, QStringLiteral("00.0")) + QStringLiteral("_℃  ") + g.Temp_Disp_Kind;
    } else {
        caption = QStringLiteral("CH") + g.Temp_Disp_CH + QStringLiteral("_ｾﾝｻｰ無し");
        g.Temp_Disp_Data = QStringLiteral("00");
    }
    if (Form1* f = app.form1()) f->Label27.setCaption(caption);
}

}  // namespace

void Rcv_E101_WT(App& app) {
    auto& g = app.g;
    // The loop ends after this many records, counted from the start of the block. A count of 0 or
    // above 90 never matches, so all 90 positions are read. With Blk_RT at 2 the first record goes
    // to row 20.
    const long long count = cint(val(g.Max_Ch_Aircon));
    const long long first = 10LL * g.Blk_RT;
    for (int k = 0; k <= 89; ++k) {
        const long long row = first + k;
        // Sensors beyond the store's 80 rows have no record.
        if (row >= 0 && row < static_cast<long long>(g.Form36.size())) g.Form36[row] = mid(g.Rcv_Buf, 9 + 5 * k, 5);
        if (k + 1 == count) break;
    }
    Show_Temp_Readout(app);
}

}  // namespace mainwin
