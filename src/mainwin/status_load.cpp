// Load-control status: the load "WS" decoder.
#include "core/services.h"
#include "mainwin/load_status_window.h"
#include "mainwin/status_decoders.h"

namespace mainwin {

using namespace core;

// Unlike the air-conditioner rule, no fan current is taken off. A current of 10 with a correction
// of 10 gives 34.6, rounded to 35 W; a correction beyond 16 bits gives 0.
long long loadW(const App& app, int load, const QString& field) {
    const long long c = cint(val(mid(field, 3, 3)));
    bool ok = false;
    const long long r = cellWhole(app.g.Form31.cell(load, Load_Channel_Record::Correction), &ok);
    if (!ok) return 0;
    return cint(static_cast<double>(c * 346 * r) / 1000.0);
}

QString kwText(long long watts) {
    return format(static_cast<double>(watts) / 1000.0, QStringLiteral("###0.0")) + QStringLiteral("_kw ");
}

void Update_Load_Total(App& app) {
    long long sum = 0;
    for (int grp = 1; grp <= 8; ++grp) sum += app.g.Load_Grp_W[grp];
    app.g.Load_Total_kW = kwText(sum);
}

// The group number is at positions 7-8 and eight fields of five characters start at 9. Group 3
// covers loads 17 to 24. A number outside 1 to 8 stores nothing, but the total is still rebuilt
// from the stored sums.
void Rcv_E401_WS(App& app) {
    auto& g = app.g;
    const QString status = mid(g.Rcv_Buf, 9, 40);
    const long long grp = cint(val(mid(g.Rcv_Buf, 7, 2)));
    if (grp >= 1 && grp <= 8) {
        long long sum = 0;
        for (int i = 1; i <= 8; ++i) {
            const QString field = mid(status, 5 * (i - 1) + 1, 5);
            // A current above 5000 is left out of the sum, though its field stays in the stored
            // status text.
            if (cint(val(mid(field, 3, 3))) <= 5000) sum += loadW(app, static_cast<int>(grp - 1) * 8 + i, field);
        }
        g.Load_WS_Data[grp] = status;
        g.Load_Grp_W[grp] = static_cast<int>(sum);
    }
    Update_Load_Total(app);
    app.forms.ifLoaded<Form25>([&](Form25& w) { w.Text1.setText(QStringLiteral("Total_ ： ") + g.Load_Total_kW); });
}

}  // namespace mainwin
