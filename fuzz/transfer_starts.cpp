/*
 * Puts the console into the middle of a transfer, one table row for each kind. A start function
 * fills the request fields in app.g or a start record with fixed dates, then calls the download
 * code and returns whether something began. The dates all lie before the clock that Console_Setup
 * sets, 10 March 2023, and the slave logs also need its channel counts, so that setup has to run
 * first.
 */
#include "fuzz/transfer_starts.h"

#include "core/services.h"
#include "download/services.h"

namespace fuzzkit {

namespace {

bool demandDay(core::App& app) {
    app.g.Dl_YY = QStringLiteral("23");
    app.g.Dl_MM = QStringLiteral("03");
    app.g.Dl_DD = QStringLiteral("05");
    return download::Start_Dmnd_Day_Get(app);
}

bool demandMonth(core::App& app) {
    app.g.Dl_YY = QStringLiteral("23");
    app.g.Dl_MM = QStringLiteral("02");
    app.g.Dl_DD = QStringLiteral("01");
    return download::Start_Dmnd_Month_Get(app);
}

// Fills the transfer record by hand instead of through app.g. The stop point is set once kind,
// month and day count are known, and the request frame names the same month as the record.
bool maxima(core::App& app) {
    download::TransferStart s;
    s.xfer.kind = core::TransferKind::MaxDemand;
    s.xfer.yy = 23;
    s.xfer.mm = 2;
    s.xfer.days = download::Month_Days(app, 23, 2);
    download::Set_Stop_Point(app, s.xfer);
    s.frame = download::Max_Dmnd_Req(23, 2);
    return download::Begin_Transfer(app, s);
}

bool historyPage(core::App& app) {
    app.g.Rireki_Kind = QStringLiteral("4");
    app.g.Rireki_Name = QStringLiteral("設定変更履歴");
    return download::Start_Rireki_Page_Get(app, QStringLiteral("01"));
}

// Returns a function for the table; family and month are captured by value because it is called
// long after the table is built. A month log starts on 1 February, a day log on 5 March.
std::function<bool(core::App&)> slaveLog(core::LogFamily family, bool month) {
    return [family, month](core::App& app) {
        download::LogStart s;
        s.family = family;
        s.date = month ? QDate(2023, 2, 1) : QDate(2023, 3, 5);
        s.month = month;
        return download::startLogByHand(app, s);
    };
}

// Covers two days, 4 and 5 March, so the transfer has to step from one day to the next.
bool range(core::App& app, bool allSlaves) {
    download::LogStart s;
    s.date = QDate(2023, 3, 4);
    s.range = true;
    s.rangeTo = QDate(2023, 3, 5);
    s.allSlaves = allSlaves;
    s.chTo = 2;
    return download::startLogByHand(app, s);
}

// The daily check finds last month's day in LOGDAY.TXT: the job runs its steps.
bool job(core::App& app) {
    app.files.writeLines(download::kLogDay, {QStringLiteral("2023/02/10")});
    download::Daily_Check(app);
    // Daily_Check is judged by its effect: a sequence left in Auto_Seq means that a job is under
    // way.
    return !app.g.Auto_Seq.isEmpty();
}

}  // namespace

const std::vector<TransferStartRow>& Transfer_Starts() {
    using F = core::LogFamily;
    // Fuzz_Receiver picks by position, with 0 kept for idle, so a new row changes what saved
    // inputs select.
    static const std::vector<TransferStartRow> rows = {
        {"demand day", demandDay},
        {"demand month", demandMonth},
        {"maxima", maxima},
        {"history page", historyPage},
        {"aircon day", slaveLog(F::Aircon, false)},
        {"aircon month", slaveLog(F::Aircon, true)},
        {"temperature day", slaveLog(F::Temperature, false)},
        {"temperature month", slaveLog(F::Temperature, true)},
        {"load day", slaveLog(F::Load, false)},
        {"load month", slaveLog(F::Load, true)},
        {"power day", slaveLog(F::Power, false)},
        {"power month", slaveLog(F::Power, true)},
        {"range", [](core::App& app) { return range(app, false); }},
        {"all slaves", [](core::App& app) { return range(app, true); }},
        {"job", job},
    };
    return rows;
}

// The Now_ texts repeat the clock value part by part, so the two must be changed together. An app
// without a settable clock keeps its own time and still gets the texts.
void Console_Setup(core::App& app) {
    const QDateTime now(QDate(2023, 3, 10), QTime(10, 5));
    if (core::SettableClock* c = app.settableClock()) c->set(now);
    auto& g = app.g;
    g.Now_YY = QStringLiteral("23");
    g.Now_MM = QStringLiteral("03");
    g.Now_DD = QStringLiteral("10");
    g.Now_HH = QStringLiteral("10");
    g.Now_MN = QStringLiteral("05");
    g.Max_Ch_Aircon = QStringLiteral("02");
    g.Max_Ch_Load = QStringLiteral("01");
    g.Max_Ch_Pwr = QStringLiteral("01");
    g.Form19.setCell(1, core::Aircon_Channel_Record::Correction, QStringLiteral("1100"));
    g.Form19.setCell(1, core::Aircon_Channel_Record::FanCurrent, QStringLiteral("2"));
    g.Form19.setCell(2, core::Aircon_Channel_Record::Correction, QStringLiteral("1000"));
    g.Form31.setCell(1, core::Load_Channel_Record::Correction, QStringLiteral("900"));
}

}  // namespace fuzzkit
