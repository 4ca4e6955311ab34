#pragma once
// The month log table: one archived month log of one slave channel, up to 31
// days of 48 half hours, a record a row in file order.
#include "views/log_table_window.h"

namespace views {

class Form14 : public LogTableWindow {
public:
    static constexpr int Number = 14;
    explicit Form14(core::App& app);
    // Reads Log_File into the table.
    void Get_DmndData() { fill(); }

private:
    QString dateLabel(const QString& header) const override;
    QString channelLabel(const QString& cc) const override;
    QString secondsText(const QString& field) const override;
    void timeCell(int row, const QString& line) override;
};

}  // namespace views
