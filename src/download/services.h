#pragma once
// What the other layers use of the downloads and the archive.
#include <QByteArray>
#include <QString>

#include "core/globals_download.h"
#include "download/demand_download_window.h"
#include "download/log_progress.h"
#include "download/slave_log_frames.h"
#include "download/slave_log_records.h"
#include "download/slave_log_transfer.h"
#include "download/snapshot_end.h"

namespace core {
class App;
}

namespace download {
// Registers the download receivers by name, the download windows by number
// and the download timers' ticks for when the main window loads.
void install(core::App& app);

// ---- Request frames (download_frames.cpp): whole frames, STX ... ETX ----

// "0" when the two-digit year is divisible by 4, else "1" (the demand requests).
QString Year_Flag(int yy);
// Days of month mm; February has 29 days exactly when yy is divisible by 4.
int Month_Length(int yy, int mm);
// "DMM" flag yy mm "01".
QByteArray Dmnd_Month_Req(const QString& flag, int yy, int mm);
// "DMD" flag yy mm dd, with Year_Flag.
QByteArray Dmnd_Day_Req(int yy, int mm, int dd);
// The repeater's first requests: "LDOYM" "1" yy mm "01", "LDOYD" Year_Flag yy mm dd.
QByteArray Relay_Month_Req(int yy, int mm);
QByteArray Relay_Day_Req(int yy, int mm, int dd);
// "MXD" k yy mm, k "1" when yy is divisible by 4, else "0".
QByteArray Max_Dmnd_Req(int yy, int mm);
// "FN": the console has what it wants; the master ends with "DK" (or "OK").
QByteArray Stop_Req();

// ---- Work and archive files ----
inline const QString kDmndWork = QStringLiteral("C:\\ZRDAT\\TEMP\\DMND.TXT");
inline const QString kDmdayWork = QStringLiteral("C:\\ZRDAT\\TEMP\\DMDAY.TXT");
inline const QString kMxdmdWork = QStringLiteral("C:\\ZRDAT\\TEMP\\MXDMD.TXT");
inline const QString kLogDay = QStringLiteral("C:\\ZRDAT\\LOGDAY.TXT");
// C:\ZRDMDAY\Y20yy\Mmm\DMDAYdd.TXT, C:\ZRDMLOG\DMDyymm.TXT, C:\ZRDMLOG\MAXDMDyymm.TXT;
// empty when a piece is out of range (nothing is filed then).
QString Dmday_Archive(int yy, int mm, int dd);
QString Dmnd_Month_Archive(int yy, int mm);
QString MaxDmnd_Archive(int yy, int mm);

// ---- Transfer context and rules (transfer.cpp) ----

// The busy rule (core::downloadBusy): a transfer or a job runs.
bool Is_Busy(const core::App& app);
// The stop point of a transfer of xfer.yy/xfer.mm: in the current month today
// and its half hour in progress (the second half once the minute is above
// `minuteAbove`: 29 for the starters, 30 for the window's month request);
// otherwise none.
void Set_Stop_Point(const core::App& app, core::Transfer& xfer, int minuteAbove = 29);
// Days of a month transfer of yy/mm: the month's length, or today's day
// number in the current month.
int Month_Days(const core::App& app, int yy, int mm);

// The port rule of every start: an open port lets it go on. A closed one
// changes nothing: a job step ends the job (main panel 2 := the first nine
// characters of Auto_Seq + "  ﾀﾞｳﾝﾛｰﾄﾞ 不良"); a start by hand gets the box
// "ﾀﾞｳﾝﾛｰﾄﾞ通信不良です".
bool Port_Ready(core::App& app, bool job);

struct TransferStart {
    core::Transfer xfer;
    QByteArray frame;        // written at the start
    QByteArray resend;       // what the reply time-out resends; empty: the frame
    int firstWaitMs = 2000;  // first wait of the reply time-out
    QString mainPanel;       // main panel 2 at the start; empty: unchanged
};
// Starts a demand or maxima transfer from idle: refuses (false, nothing
// changed) while a transfer runs or by the port rule; otherwise takes the
// context, empties the work files, makes the day folders, pauses polling,
// writes the frame and arms the reply time-out.
bool Begin_Transfer(core::App& app, const TransferStart& start);

// The job reset at the end of a demand job or of any one-day demand download:
// job and family emptied, Ch_No 1, group 01 with its names, Timer3 stopped,
// polling back after 500 ms, idle.
void Job_Reset(core::App& app);
// A job that cannot go on (its step did not start, its transfer gave up, a
// start by hand took over): Auto_Seq empty, Timer3 stopped, job context emptied.
void End_Job(core::App& app);

// ---- The daily job (job.cpp) ----
// The starters of the job (also registered under their names); each reads the
// working date Dl_YY/Dl_MM/Dl_DD and Auto_Seq, and returns whether it started.
bool Start_Dmnd_Month_Get(core::App& app);
bool Start_Dmnd_Day_Get(core::App& app);
// Timer9 and Timer3.
void Daily_Check(core::App& app);
void Step_Runner(core::App& app);
// A job step failed (its transfer gave up, or its port was closed), Auto_Seq
// still naming it. A daily job that owed the days from LOGDAY.TXT on counts
// against that day; the third in a row moves LOGDAY.TXT past that day's month
// and tells the operator, in a box shown after the give-up, the first and last
// day left unfetched.
void Job_Failed(core::App& app);
// At start-up: a move-on's box that the console stopped before showing.
void Show_Move_On_Box(core::App& app);
// Main panel 2 := text for a job's transfer, unless it shows a failed job.
void Job_Panel(core::App& app, const QString& text);
// The month of the last logged day is in: whether the job goes on to the
// next month's demand data and the slave logs of both. From the day after
// that month's first day on; on the first day itself only for a night that
// owes more than yesterday.
bool Job_Goes_On_To_Next_Month(core::App& app);
// The job fetched the demand and slave logs of its two months: LOGDAY.TXT
// names the first day not fetched (today, or the first day of the next month
// owed, for the next night). False when it could not be written.
bool Job_Months_Fetched(core::App& app);

// ---- Receivers (demand_receivers.cpp), registered by name ----
void Rcv_Dmnd_Data(core::App& app);
void Rcv_MaxDmnd_Data(core::App& app);
void Rcv_Dmnd_End(core::App& app);

// What the receivers ask of an open download window (FormRegistry::refresh):
// panel 2 := g.Dl_Win_Msg; the progress bar one step on.
inline constexpr const char* kDlPanel = "Dl_Panel";
inline constexpr const char* kDlProgress = "Dl_Progress";

// History pages. A page request is refused (false) while the console is busy
// or the port is closed; otherwise it becomes the running transfer.
bool Start_Rireki_Page_Get(core::App& app, const QString& page);
// The erase request of the history Rireki_Kind; false when the port is closed.
bool Send_Rireki_Erase(core::App& app);
// The work file a page is received into.
QString Rireki_Work_File();
}  // namespace download
