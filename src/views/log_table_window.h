#pragma once
// What the month and day log tables share: one record of a slave log a row,
// four value columns headed and formatted by the kind of slave (Temp_Mode
// "ON" when the table loads: temperatures; anything else: currents and
// seconds), the two labels from the header line and the path, and "保存".
#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/window.h"

namespace core {
class App;
}

namespace views {

// The value cells of a record field.
QString ampereText(const QString& field);       // "012.3_A"
QString temperatureText(const QString& field);  // "25.3_℃", clamped to ±80.0 as 00.0_℃

class LogTableWindow : public ui::Window {
public:
    void Form_Load() override;
    void Form_Unload() override;

    core::App& app;
    ui::Grid MSFlexGrid1;
    ui::Label Label2;  // the date of the log
    ui::Label Label3;  // the channel of the log
    ui::CommandButton Command1;

    bool temperature() const { return temperature_; }

protected:
    struct Design {
        int number;
        QString caption;
        int days;         // rows of 48 half hours
        int valueWidth;   // twips of the value columns
        QString corner;   // cell (0, 0)
        bool dayColours;  // the first row of each day stands out
    };
    LogTableWindow(core::App& app, const Design& d);

    // Reads Log_File into the grid and the labels.
    void fill();

    virtual QString dateLabel(const QString& header) const = 0;
    virtual QString channelLabel(const QString& cc) const = 0;
    virtual QString secondsText(const QString& field) const = 0;
    // Column 0 of a filled row; the default keeps the fixed label.
    virtual void timeCell(int /*row*/, const QString& /*line*/) {}

private:
    void fillRecord(int row, const QString& line);
    Design d_;
    bool temperature_ = false;
};

}  // namespace views
