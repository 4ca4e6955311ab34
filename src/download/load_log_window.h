#pragma once
// The load log window: one load of the list and a date on the calendar; the
// load's half-hour logs of that month or day from the master unit, its
// archived month and day logs in the log tables, and the erase of a year of
// its logs.
#include <QDate>

#include "download/log_progress.h"
#include "ui/controls.h"
#include "ui/month_view.h"
#include "ui/toolbar.h"
#include "ui/window.h"

namespace core {
class App;
}

namespace download {

class Form49 : public ui::Window, public LogProgressView {
public:
    static constexpr int Number = 49;
    explicit Form49(core::App& app);
    void Form_Load() override;
    void Form_Unload() override;

    void setLogStatus(const QString& text) override { StatusBar1.setPanel(2, text); }
    int logProgress() const override { return ProgressBar1.Value(); }
    void setLogProgress(int value) override { ProgressBar1.setValue(value); }

    core::App& app;
    ui::Label Label1;
    ui::ListBox List1;
    ui::MonthView MonthView1;
    ui::ToolBar Toolbar1;
    ui::StatusBar StatusBar1;  // panel 2: the running command
    ui::ProgressBar ProgressBar1;

    void List1_Click();
    void MonthView1_DateClick(const QDate& d);
    void Toolbar1_ButtonClick(int index);

    // The picked load, "01" to "50".
    const QString& load() const { return load_; }

private:
    void download(bool month);
    void logTable(const char* opener);
    void erase();
    bool ask(const QString& text, const QString& title);
    QDate date() const { return picked_; }
    QString load_ = QStringLiteral("01");
    // The calendar's date: the working date globals follow it, and a day
    // download of a period end takes them for today.
    QDate picked_;
};

}  // namespace download
