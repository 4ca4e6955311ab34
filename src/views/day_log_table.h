#pragma once
// The day log table: one archived day log of one slave channel, 48 half-hour
// rows beside fixed time labels, a record a row in file order.
#include "views/log_table_window.h"

namespace views {

class Form15 : public LogTableWindow {
public:
    static constexpr int Number = 15;
    explicit Form15(core::App& app);
    // Reads Log_File into the table.
    void Get_KOKI_DAY_LOG_Data() { fill(); }

private:
    QString dateLabel(const QString& header) const override;
    QString channelLabel(const QString& cc) const override;
    QString secondsText(const QString& field) const override;
};

}  // namespace views
