// Power measurement status: the "WP" decoder and the main window's read-out.
#include "core/services.h"
#include "mainwin/power_status_window.h"
#include "mainwin/status_decoders.h"

namespace mainwin {

using namespace core;

namespace {
long long partValue(const QString& part, int j) { return cint(val(mid(part, 4 * (j - 1) + 1, 4))); }
}  // namespace

QString meterText(const App& app, int meter) {
    long long v = 0;
    if (meter >= 1 && meter <= 100) v = partValue(app.g.Pwr_WP_Part[(meter - 1) / 10], (meter - 1) % 10 + 1);
    return format(static_cast<double>(v) / 10.0, QStringLiteral("##0.0")) + QStringLiteral("_kw ");
}

QString pageValues(const App& app, int page) {
    const int p = std::clamp(page, 1, 5);
    // Each part keeps its own 40 characters, so a part not yet received (or a
    // short one) reads as zeros instead of moving the next part's values.
    return app.g.Pwr_WP_Part[2 * p - 2].leftJustified(40, u' ', true) +
           app.g.Pwr_WP_Part[2 * p - 1].leftJustified(40, u' ', true);
}

void Show_Pwr_Readout(App& app, bool setValue) {
    auto& g = app.g;
    QString text;
    if (g.Pwr_Disp_OnOff == QLatin1String("OFF")) {
        if (Form1* f = app.form1()) f->Label15.setCaption(QStringLiteral("000.0_kw"));
        return;
    }
    const long long m = cint(val(g.Pwr_Disp_CH));
    // The chosen meter's value comes from the part that holds it.
    text = m == 0 ? g.Pwr_Total_kW : meterText(app, static_cast<int>(std::clamp<long long>(m, -1, 1000)));
    if (setValue) g.Pwr_Disp_Value = text;
    if (Form1* f = app.form1()) f->Label15.setCaption(text);
}

void Rcv_E201_WP(App& app) {
    auto& g = app.g;
    const QString k = mid(g.Rcv_Buf, 7, 2);
    if (isDigits(k, 2) && k.toInt() >= 1 && k.toInt() <= 10) g.Pwr_WP_Part[k.toInt() - 1] = mid(g.Rcv_Buf, 9, 40);

    long long sum = 0;
    for (const QString& part : g.Pwr_WP_Part)
        for (int j = 1; j <= 10; ++j) sum += partValue(part, j);
    g.Pwr_Total_kW = format(static_cast<double>(sum) / 10.0, QStringLiteral("##0.0")) + QStringLiteral("_kw ");

    app.forms.ifLoaded<Form41>([](Form41& w) { w.Show_Values(); });
    Show_Pwr_Readout(app, true);
}

}  // namespace mainwin
