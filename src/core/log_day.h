#pragma once
// C:\ZRDAT\LOGDAY.TXT, the last logged day: the daily job fetches from its
// month on, so it may move on only once the job has fetched what it asks for.
#include <QDate>
#include <QString>
#include <optional>

namespace core {

class App;

// The date of a LOGDAY.TXT line "yyyy/mm/dd" with checked digits, from
// 2000/01/01 on, else nothing.
std::optional<QDate> Log_Day_Date(const QString& line);

// True while the daily job still owes the days from the last logged one on:
// the file holds a day before today and no job of this run has fetched from
// it. A missing or unreadable file owes nothing (the job then starts afresh
// with today).
bool Log_Day_Owed(const App& app);

// The daily job has fetched all that its last logged day asked for: its
// failed nights are forgotten, and so is the failure text in panel 2.
void Log_Day_Fetched(App& app);

// A write of LOGDAY.TXT or LOGMISS.TXT failed: the operator is told as of any
// failed download write, by the status the write left and a box after it.
void Log_File_Failed(App& app);

// C:\ZRDAT\LOGMISS.TXT, beside LOGDAY.TXT: the daily jobs in a row that failed
// while LOGDAY.TXT held the same day, kept over restarts. One line, that day
// and the count: "yyyy/mm/dd,n". Gone once a job completes or the console
// moves on.
inline const QString kLogMissPath = QStringLiteral("C:\\ZRDAT\\LOGMISS.TXT");

// A daily job failed while it owed the days from LOGDAY.TXT on: the failed
// jobs for that day, this one included (1 when the count was of another day);
// 0 when the count could not be kept (told by Log_File_Failed).
int Log_Day_Missed(App& app);

// A failed job's text in the main window's panel 2: its step, then this. The
// job's later texts leave it standing, so it is one text everywhere.
inline const QString kJobFailedText = QStringLiteral("  ﾀﾞｳﾝﾛｰﾄﾞ 不良");
inline QString Job_Failed_Panel(const QString& step) { return step.left(9) + kJobFailedText; }

}  // namespace core
