#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QByteArrayList>
#include <functional>
#include <map>
#include <vector>

#include "core/globals_slave_log.h"

namespace core {

// What a transfer from the master unit carries.
enum class TransferKind {
    None,
    DemandMonth,  // "DMM" (or the repeater's "LDOYM"): the half hours of a month, day by day
    DemandDay,    // "DMD" (or "LDOYD"): the half hours of one day
    MaxDemand,    // "MXD": the daily maxima of a month
    History,      // "AL" k pp: one page of one of the master unit's histories
    SlaveLog,     // "GL", "TL", "GP": half-hour logs of slaves
};

// The transfer under way, taken once when it starts. Receivers, resends and
// archive names read only this: window loads and closes, calendars, the daily
// check and the step runner change the working date and the job, never it.
struct Transfer {
    TransferKind kind = TransferKind::None;
    int yy = 0;        // two-digit year asked for
    int mm = 0;        // month asked for
    int firstDay = 1;  // day of the first record
    int days = 0;      // days the master unit sends (Rec_Count at the start)
    // The stop point: today and its half hour in progress when the asked
    // month is the current one; stopDay 0 means the transfer never stops early.
    int stopDay = 0;
    int stopSlot = 0;
    bool job = false;  // started by the automatic job (else by hand)
    QString jobStep;   // Auto_Seq when it started ("DM3", "LG1", ...)
    bool repeater = false;
    // A history page: its kind ("1", "2", "4", "5") and name, the page, and
    // the record length and file prefix of the kind.
    QString history, historyName, page, prefix;
    int recordLength = 0;
    // Times the page was asked for again after its end never came, and
    // whether an earlier answer to it held records.
    int pageResent = 0;
    bool pageHadRecords = false;

    // Slave logs: the family and channel asked for, the group of their
    // archive, a month or one day, the channel's correction value and fan
    // current, the day the transfer started (its stop point's day), the
    // range and all-slaves bounds of a run by hand (rangeDate: the day of the
    // running request) and the window that shows its progress.
    LogFamily family = LogFamily::Aircon;
    int channel = 0;
    QString group = QStringLiteral("01");
    bool month = false;
    int coef = 0, fanCurrent = 0;
    QDate startDay;
    bool range = false;
    QDate rangeFrom, rangeTo, rangeDate;
    bool allSlaves = false;
    int chFrom = 0, chTo = 0;
    int window = 0;
    bool yearless = false;  // the one-day request went without its year field
    int origin = 0;         // the window that started it, told at its end
    // Answers found broken (a day's records differing from its reading
    // before, or damaged) and asked for again.
    int broken = 0;
    // The records of the day being received, as their bytes came.
    QByteArrayList dayRecords;
    QStringList dayMonthLines;  // and their lines of the month work file
    // A day as one reading brought it: its records as their bytes came
    // (compared between readings), whether it held all the master keeps of
    // it, the archive files it makes, and its lines of the month file.
    struct HeldFile {
        QString target;
        QByteArray bytes;  // empty: a day without records, no file
    };
    struct DayCopy {
        QByteArrayList records;
        bool whole = false;
        std::vector<HeldFile> files;
        QStringList monthLines;
        QStringList dayLines;  // slave logs: the day work file's records
    };
    // One reading (a request or its resend, to its end or its break), by
    // day key (Reading_Key). `located`: its days are placed by headers that
    // name them (slave logs), so a whole day is the master's at once; demand
    // records carry no day, so their days wait for the reading's end.
    struct Reading {
        int number = 0;
        QString request;
        bool located = false;
        bool complete = false;  // reached its last day's end
        std::map<qint64, DayCopy> days;
        qint64 last = 0;               // the day that ended last
        std::size_t wholeBefore = 0;   // days whole in the transfer when it began
        // Begun by a resend of any kind: the answer before it may still be
        // on the line, so it may be two answers overlapped.
        bool resent = false;
        bool overran = false;  // a maximum came after the count was reached
    };
    // Days that came whole in a reading taken as in step: filed, and the
    // master's record for the rest of the transfer.
    std::map<qint64, DayCopy> wholeDays;
    // Days short or empty, settled as the master holds them.
    std::map<qint64, DayCopy> shortDays;
    // The reading under way, and its number (counted from 1).
    Reading current;
    int reading = 0;
    // Finished demand readings that do not count (yet): broken before their
    // end, or out of step with another. Kept to judge later readings.
    std::vector<Reading> evidence;
    // Complete readings in step that left days short, by request: the last
    // ones in a row, for the repeat rule.
    std::map<QString, std::vector<Reading>> witnesses;
    int freeReadings = 0;
    std::map<QString, int> witnessFree;  // witness readings that cost no try, by request
    int outOfStep = 0;  // readings found out of step
    // A broken day's answer was stopped with "FN": what still arrives of it
    // is dropped until the line is quiet, then the request goes again.
    bool draining = false;
    QDateTime drainSince;
    // Part of the answer to the request under way (a record or a day's end)
    // came: a time-out from here on is a pause in it, not a silent master.
    bool answerCame = false;
    // A reading begun by a resend reached its end: it counts only once the
    // line has stayed quiet of records and day ends for a while.
    bool confirming = false;

    bool running() const { return kind != TransferKind::None; }
    bool demand() const { return kind == TransferKind::DemandMonth || kind == TransferKind::DemandDay; }
};

// Downloads and the archive: the transfer under way, its counters and the daily job.
struct DownloadGlobals {
    Transfer Xfer;
    // What files or asks again for the reading waiting for the quiet line
    // (Xfer.confirming).
    std::function<void()> Xfer_Judge;

    // Counters of the running demand transfer (reset from Xfer by a resend).
    int Rec_Count = 0;                          // days still to come (records of a history page)
    int Slot_No = 0;                            // half hour of the next record
    int Dmnd_YY = 0, Dmnd_MM = 0, Dmnd_DD = 0;  // date of the records
    int Day_No = 0;                             // day of the next maximum
    int Stop_Day = 0, Stop_Slot = 0;
    int Dl_Stop = 0;  // 1 once "FN" was sent
    QString Dl_Kind;  // "0" month, "1" one day, empty for none
    // The month whose maxima were archived last (Show_MAXDMD_Month reads it).
    int MaxDmnd_YY = 0, MaxDmnd_MM = 0;

    // The daily job's context.
    QString Log_Day;         // LOGDAY.TXT as read by the daily check
    QString Log_Day_Done;    // the Log_Day whose job completed in this run
    QString Dmnd_Date;       // first day of the month after Log_Day ("yyyy/mm/dd")
    QString Log_Next_Month;  // the same; decides the ADD steps of the slave logs
    int Ch_No = 1;
    QString Unit_Kind, Log_Cmd, Disp_Off;
    short Koki_Coef = 0, Koki_Offset = 0;

    // Text for panel 2 of a download window, shown by refresh(n, kDlPanel).
    QString Dl_Win_Msg;
};

// A transfer runs (any kind; the slave logs mark only Dl_State).
template <class G>
bool transferRunning(const G& g) {
    return g.Dl_State != 0 || g.Xfer.running();
}

// The busy rule: a transfer or a job runs. The download menus refuse, the
// starters and the automatic trigger wait.
template <class G>
bool downloadBusy(const G& g) {
    return transferRunning(g) || !g.Auto_Seq.isEmpty();
}

}  // namespace core
