/*
 * Fills the shared Globals from the base settings files, mostly as fixed-width text cut by
 * position from the first line. Load_MOKUPWR also brings the main window's labels and Timer8 into
 * line. The form refreshes come last, after the new values are in the Globals.
 */
#include "core/base_settings.h"

#include "core/app.h"
#include "core/form1.h"
#include "core/text.h"

namespace core {

void Load_MOKUPWR(App& app) {
    auto& g = app.g;
    // Positions count the opening quote as 1.
    const QString line = app.files.firstLine(kMokuPwrFile);
    // Three five-character fields start at 2, 7 and 12; four two-character fields follow from 17
    // to 24.
    g.Chui_kW = formatText(mid(line, 2, 5), QStringLiteral("####0"));
    g.Keikai_kW = formatText(mid(line, 7, 5), QStringLiteral("####0"));
    g.Genkai_kW = formatText(mid(line, 12, 5), QStringLiteral("####0"));
    g.Chui_Min = formatText(mid(line, 17, 2), QStringLiteral("#0"));
    g.Keikai_Min = formatText(mid(line, 19, 2), QStringLiteral("#0"));
    g.Genkai_Min = formatText(mid(line, 21, 2), QStringLiteral("#0"));
    g.Alrm_End_Min = formatText(mid(line, 23, 2), QStringLiteral("#0"));
    g.LAN_Mode = mid(line, 25, 3);
    g.Log_Auto_Mode = mid(line, 28, 3);
    // Position 2 plus 29 characters ends at position 30, the last one of Log_Auto_Mode, so the
    // opening quote stays out.
    g.MokuPwr_Rec = mid(line, 2, 29);

    if (Form1* f = app.form1()) {
        f->Label6.setCaption(g.Chui_kW + QStringLiteral("_Kw"));
        f->Label8.setCaption(g.Keikai_kW + QStringLiteral("_Kw"));
        f->Label10.setCaption(g.Genkai_kW + QStringLiteral("_kw"));
        // LAN_Mode is kept at its full three characters, so the blank after ON is part of the
        // match.
        if (g.LAN_Mode == QLatin1String("ON "))
            f->Timer8.restart(10000);
        else
            f->Timer8.setEnabled(false);
    }
    app.forms.refresh(2, "MOKUPWR");
}

void Load_MAX_CH(App& app) {
    auto& g = app.g;
    const QString line = app.files.firstLine(kMaxChFile);
    g.Max_Ch_Aircon = mid(line, 2, 2);
    g.Max_Ch_Temp = mid(line, 4, 2);
    g.Max_Ch_Pwr = mid(line, 6, 2);
    g.Max_Ch_Load = mid(line, 8, 2);
    g.Max_Ch_No5 = mid(line, 10, 2);
    app.forms.refresh(28, "MAX_CH");
}

void Load_MAX_GRP(App& app) {
    // Every group list offers 90 groups, whatever ZR1_MAX_GRP.TXT says.
    app.g.Max_Grp = QStringLiteral("90");
}

void Load_MAXPWR(App& app) {
    auto& g = app.g;
    g.MaxPwr_Str = QStringLiteral("3");
    const auto lines = app.files.readLines(kMaxPwrFile);
    // A missing file, an empty file or an empty first line leaves the default "3" in place.
    if (lines && !lines->isEmpty() && !lines->first().isEmpty()) g.MaxPwr_Str = lines->first();
    // Leading digits only: a sign or decimal point is not part of the index.
    QString t = g.MaxPwr_Str;
    int i = 0;
    while (i < t.size() && t[i] == u' ') ++i;
    // For " 12.5" i stops at 1 and j at 3, so "12" is converted; text without leading digits gives
    // 0.
    int j = i;
    while (j < t.size() && t[j] >= u'0' && t[j] <= u'9') ++j;
    const double v = j > i ? t.mid(i, j - i).left(9).toDouble() : 0.0;
    long long n = cint(v);
    // The result is stored in a short, so 40000 is held at 32767 instead of wrapping.
    if (n > 32767) n = 32767;
    g.Max_Pwr_Scale = static_cast<short>(n);
}

}  // namespace core
