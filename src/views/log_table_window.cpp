#include "views/log_table_window.h"

#include "core/picked_files.h"
#include "core/services.h"
#include "views/half_hours.h"
#include "views/log_dialogs.h"
#include "views/view_common.h"

namespace views {

using core::App;

namespace {
constexpr int kTimeWidth = 1800, kGridTop = 600, kGridHeight = 7200;
constexpr int kValueCols = 4;

const char16_t* const kAirconHeads[kValueCols] = {u"平均電流値", u"制御時電流値", u"制御秒", u"休止秒"};
const char16_t* const kTemperatureHeads[kValueCols] = {u"00_分", u"07_分", u"15_分", u"22_分"};

// Field n (1..4) of a record line: four characters from position 10, 15, 20, 25.
QString field(const QString& line, int n) { return core::mid(line, 5 + 5 * n, 4); }

int gridWidth(int valueWidth) { return kTimeWidth + kValueCols * valueWidth + 400; }
}  // namespace

QString ampereText(const QString& f) {
    return core::format(core::val(f) / 10.0, QStringLiteral("000.0")) + QStringLiteral("_A");
}

QString temperatureText(const QString& f) {
    // Stored as tenths of a degree plus 1000; anything beyond ±80 degrees is no reading.
    long long t = core::cint(core::val(f) - 1000.0);
    if (t < -800 || t > 800) t = 0;
    return core::format(static_cast<double>(t) / 10.0, QStringLiteral("00.0")) + QStringLiteral("_℃");
}

LogTableWindow::LogTableWindow(App& a, const Design& d)
    : ui::Window(d.number, d.caption),
      app(a),
      MSFlexGrid1(*this, QStringLiteral("MSFlexGrid1"), 1 + 48 * d.days, 1 + kValueCols, 1, 1),
      Label2(*this, QStringLiteral("Label2")),
      Label3(*this, QStringLiteral("Label3")),
      Command1(*this, QStringLiteral("Command1"), QStringLiteral("保存")),
      d_(d) {
    const int w = gridWidth(d.valueWidth);
    setSize(w + 240, kGridTop + kGridHeight + 120);
    Label2.place(120, 120, 2400, 360);
    Label3.place(2640, 120, 3400, 360);
    Command1.place(w + 120 - 1500, 60, 1500, 480);
    MSFlexGrid1.place(120, kGridTop, w, kGridHeight);
    // Laid out and filled hidden; the fill shows it.
    MSFlexGrid1.setVisible(false);
    MSFlexGrid1.setBackColor(QColor(192, 255, 192));
    MSFlexGrid1.setBackColorFixed(QColor(128, 255, 128));
    Command1.onClick = [this] { Save_Log_File(app); };
}

void LogTableWindow::Form_Load() {
    setPosition(205, 1225);
    temperature_ = app.g.Temp_Mode == QLatin1String("ON");
    auto& grid = MSFlexGrid1;
    centreColumns(grid, kTimeWidth, d_.valueWidth);
    // The values keep the grid's general alignment; only headings and times are centred.
    for (int c = 1; c < grid.Cols(); ++c) grid.setColAlignment(c, ui::Align::General);
    for (int r = 1; r < grid.Rows(); ++r) grid.setTextMatrix(r, 0, halfHourLabel((r - 1) % 48));
    grid.setTextMatrix(0, 0, d_.corner);
    for (int c = 1; c <= kValueCols; ++c)
        grid.setTextMatrix(0, c, QString::fromUtf16(temperature_ ? kTemperatureHeads[c - 1] : kAirconHeads[c - 1]));
    if (d_.dayColours)
        for (int day = 0; day < d_.days; ++day)
            for (int c = 0; c < grid.Cols(); ++c) grid.setCellBackColorAt(day * 48 + 1, c, QColor(180, 255, 180));
    fill();
}

void LogTableWindow::Form_Unload() { restMainPanel(app); }

void LogTableWindow::fill() {
    auto& grid = MSFlexGrid1;
    // Filled hidden: one repaint when it is shown again.
    grid.setVisible(false);
    for (int r = 1; r < grid.Rows(); ++r)
        for (int c = 1; c <= kValueCols; ++c) grid.setTextMatrix(r, c, QString());
    const QString& path = app.g.Log_File;
    // The header and one record a row: the rest of a longer file is not shown.
    const auto lines = core::readPicked(app.files, path, grid.Rows());
    if (!lines) {
        // The all-channel window may ask for a file never chosen, or one since deleted.
        app.dialogs.msgBox({QStringLiteral("ﾃﾞｰﾀがありません"), QStringLiteral("設定ﾃﾞｰﾀ不在"), core::Buttons::OK,
                            core::Icon::Warning, false});
    } else if (!lines->isEmpty()) {
        Label2.setCaption(dateLabel(lines->first()));
        Label3.setCaption(channelLabel(core::mid(path, 26, 2)));
        // Records in file order, whatever day and time they carry.
        const int count = std::min<int>(lines->size() - 1, grid.Rows() - 1);
        for (int row = 1; row <= count; ++row) fillRecord(row, lines->at(row));
    }
    grid.setRow(1);
    grid.setCol(1);
    grid.setVisible(true);
}

void LogTableWindow::fillRecord(int row, const QString& line) {
    auto& grid = MSFlexGrid1;
    timeCell(row, line);
    for (int c = 1; c <= kValueCols; ++c) {
        const QString f = field(line, c);
        QString text;
        if (temperature_)
            text = temperatureText(f);
        else
            text = c <= 2 ? ampereText(f) : secondsText(f);
        grid.setTextMatrix(row, c, text);
    }
}

}  // namespace views
