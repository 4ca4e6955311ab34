#pragma once
// The download commands of the slave-log windows (month, one day, a range of
// days and, in all-slaves mode, of channels), their range check and the erase
// of a year of archived logs. One shape for every family: the window gives
// its texts, the transfer (startLogByHand) does the rest.
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "core/globals_slave_log.h"

namespace core {
class App;
}

namespace download {

class LogWindow;

// What a toolbar button of a log window does.
enum class LogCommand { None, Month, MonthTable, Day, DayTable, Erase, Range };

struct LogCommandTexts {
    QString question, title;  // the confirmation box
    QString windowPanel;      // the window's panel 2 once started
    QString mainPanel;        // main panel 2 once started; empty: unchanged
    int progressMax = 33, progressValue = 1;
    std::vector<int> zeroWindows;  // other download windows whose bar goes back to 0
    int firstWait = 2000;          // first reply wait, ms
};

// The range check of both windows: the start date on or before the end date;
// in all-slaves mode the start channel at or below the end channel, both in
// 1..maxCh. Otherwise the box "範囲指定が正しくありません" and false.
bool Range_Check(core::App& app, const QDate& from, const QDate& to, bool allSlaves, int startCh, int endCh, int maxCh);

// Month, day or range download of the window's selection. Ignored in
// all-slaves mode for a month or a day; refused while the console is busy;
// asks, then starts through the port rule. Returns whether the request left.
bool Run_Log_Download(core::App& app, LogWindow& w, LogCommand c);

// The working date (Dl_YY, Dl_MM, Dl_DD) := d, as the log tables read it.
void Set_Working_Date(core::App& app, const QDate& d);

// The folders whose *.TXT files the erase of channel `ch` in year yy removes:
// the day folder, then the twelve month folders. Empty for a bad group or channel.
QStringList Erase_Folders(core::LogFamily f, const QString& group, int yy, int ch);
// Deletes the *.TXT files (any case) of channels first..first+count-1; the
// folders stay. Returns the files that could not be deleted.
QStringList Erase_Log_Year(core::App& app, core::LogFamily f, const QString& group, int yy, int first, int count);

// The family texts of the two windows' downloads.
LogCommandTexts airconCommandTexts(LogCommand c, int n, int before, bool temperature, bool allSlaves);
LogCommandTexts powerCommandTexts(LogCommand c, int n, int before, bool allSlaves);

}  // namespace download
