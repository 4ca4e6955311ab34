// Show_DMND_Day: the report table from the demand work file of a day.
#include <algorithm>

#include "core/services.h"
#include "views/daily_report_window.h"

namespace views {

using core::App;

namespace {

const QString kWorkFile = QStringLiteral("C:\\ZRDAT\\TEMP\\DMND.TXT");

QString alarmWord(const QString& digit) {
    static const char16_t* const kWords[] = {u"　　", u"", u"注意", u"警戒", u"限界", u"　　", u"電源"};
    if (digit.size() != 1 || digit[0] < u'0' || digit[0] > u'6') return {};
    return QString::fromUtf16(kWords[digit[0].unicode() - u'0']);
}

// The records hold tenths of a kW (kWh for the energy).
QString tenths(long long v) { return core::format(v / 10.0, QStringLiteral("###0.0")); }
// With the blank that stands for the sign of a number that is not negative.
QString signedTenths(long long v) { return (v < 0 ? QString() : QStringLiteral(" ")) + tenths(v); }

// The first value of a record; 65535 marks a half hour without data.
long long firstValue(const QString& line) {
    const long long v = core::cint(core::val(core::mid(line, 16, 6)));
    return v == 65535 ? 0 : v;
}

}  // namespace

void Show_DMND_Day_Of_Transfer(App& app) {
    // A job's day download (today's records) would land under the date of
    // the day the operator asked for.
    const Form11* w = app.forms.find<Form11>();
    if (w && w->awaits(app.g.Xfer)) Show_DMND_Day(app);
}

void Show_DMND_Day(App& app) {
    Form11* w = app.forms.find<Form11>();
    if (!w) return;
    ui::Grid& grid = w->MSFlexGrid1;
    for (int r = 1; r <= 48; ++r) grid.setTextMatrix(r, 1, QString());

    const std::optional<QStringList> lines = app.files.readLines(kWorkFile);
    if (!lines) return;

    long long t = 0, m = 0, p = 0, q = 0;
    const int n = std::min<int>(48, lines->size());
    for (int row = 1; row <= n; ++row) {
        const QString& line = lines->at(row - 1);
        const long long v = firstValue(line);
        if (core::mid(line, 10, 5).mid(3, 2) != QStringLiteral("30")) {
            grid.setTextMatrix(row, 1, QString());
            p = v;
            grid.setTextMatrix(row, 2, tenths(p) + QStringLiteral("_kw"));
        } else {
            t += v;
            grid.setTextMatrix(row, 1, tenths(v) + QStringLiteral("_kwh"));
            q = 2 * v - p;
            grid.setTextMatrix(row, 2, tenths(q) + QStringLiteral("_kw"));
            p = 0;
        }
        grid.setTextMatrix(row, 3, alarmWord(core::mid(line, 30, 1)));
        m = std::max({m, p, q});
    }
    grid.setRow(1);
    grid.setCol(1);
    w->Label2.setCaption(signedTenths(t) + QStringLiteral("_kwh"));
    w->Label3.setCaption(signedTenths(m) + QStringLiteral("_kw"));
}

}  // namespace views
