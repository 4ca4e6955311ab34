/*
 * Builds the table that pairs each console file with the call that reads it. A plain row names a
 * loader, a settings row reads cells and drops them, and a view row shows its window and refills
 * it. The path helpers serve both a row's file and its reader, so the bytes written to that path
 * are the ones the reader opens. Where a reader takes its month, kind or file from app.g, the row
 * sets those globals just before the call, because the row run before may have left other values
 * there.
 */
#include "fuzz/file_readers.h"

#include "core/file_helpers.h"
#include "core/group_folders.h"
#include "core/pulse_record.h"
#include "core/services.h"
#include "core/settings_file_layouts.h"
#include "download/services.h"
#include "download/slave_log_records.h"
#include "download/snapshot_end.h"
#include "link/comport.h"
#include "mainwin/display_choice.h"
#include "mainwin/link_setup_form3.h"
#include "settings_ac/settings_reset_window.h"
#include "settings_ac/slave_items.h"
#include "settings_ac/slave_param_form18.h"
#include "settings_other/channel_count_window.h"
#include "settings_other/pulse_window.h"
#include "views/daily_report_window.h"
#include "views/day_analysis_window.h"
#include "views/day_log_table.h"
#include "views/demand_day_chart.h"
#include "views/demand_month_table.h"
#include "views/history_window.h"
#include "views/max_demand_view.h"
#include "views/month_log_table.h"
#include "views/power_day_view.h"
#include "views/slave_day_view.h"
#include "views/temperature_day_chart.h"

namespace fuzzkit {

namespace {

using core::SettingsKind;

// A settings file of group 01 and its first block, read into cell texts.
FileReaderRow settings(const char* name, SettingsKind kind, const char* sel, const char* amPm = "") {
    // Only the block and the half of the day are chosen here; the other fields of the selection
    // keep their defaults.
    core::SettingsSelection at;
    at.sel = QString::fromLatin1(sel);
    at.amPm = QString::fromLatin1(amPm);
    // When settingsPath gives no path, the row keeps an empty file name instead of failing while
    // the table is built. The lambda holds kind and at by value because it runs long after this
    // function has returned.
    return {name, core::settingsPath(kind, at).value_or(QString()),
            [kind, at](core::App& app) { (void)core::readSettingsCells(app.files, kind, at); }};
}

using core::LogFamily;
using download::LogPlace;

// A reader that fills window W. The file fuzzer keeps W open between inputs
// (a window costs far more to make than to refill), so `read` refills it.
template <class W>
FileReaderRow view(const char* name, const QString& file, void (*read)(core::App&, W&)) {
    // The reader is a plain function pointer, so a lambda passed to view must capture nothing:
    // what it needs comes through app or the window. W::Number goes into the row so that a caller
    // can tell which window to keep open.
    return {name, file, [read](core::App& app) { read(app, app.forms.show<W>()); }, W::Number};
}

// The archive day of the rig (2023/03/05, channel 01) in the day views'
// paths. Functions, not constants: the path builders use other files' statics.
views::DayParts day() { return {QStringLiteral("2023"), QStringLiteral("03"), QStringLiteral("05")}; }
// February 2023, channel 1: the month tables use this month, while the day helpers around it use 5
// March.
QString monthLog() { return download::monthLogFile(LogPlace{LogFamily::Aircon, QStringLiteral("01"), 23, 2, 1}); }
// The place holds family, year, month and channel; the day goes in separately, here 5.
QString tempDayLog() {
    return download::dayFolderCopy(LogPlace{LogFamily::Temperature, QStringLiteral("01"), 23, 3, 1}, 5);
}
// Spelled out rather than built from day(), so a change of the archive day must be made here too:
// Y2023, M03 and DAY05 repeat its three parts.
QString powerDay() { return QStringLiteral("C:\\GRP01\\ZR2\\Y2023\\M03\\CH01\\DAY05.TXT"); }
// Differs from loadDay only in the folder, ZR1 here and ZR4 there.
QString airconDay() {
    return views::monthFolderDayPath(QStringLiteral("01"), QStringLiteral("ZR1"), day(), QStringLiteral("01"));
}
QString loadDay() {
    return views::monthFolderDayPath(QStringLiteral("01"), QStringLiteral("ZR4"), day(), QStringLiteral("01"));
}
QString tempDay() { return views::temperatureDayPath(day(), QStringLiteral("01")); }

// A log table takes its kind (Temp_Mode) and Log_File when it loads.
template <class W>
void logTable(core::App& app, W& w, const QString& file, const char* tempMode) {
    // Both globals must be in place before Form_Load runs. Set afterwards, they would leave the
    // table loading the kind and file of the row that ran before.
    app.g.Temp_Mode = QString::fromLatin1(tempMode);
    app.g.Log_File = file;
    w.Form_Load();
}

// The snapshot lines are filed into day files of the mapped channels: their
// folders are there, as after a day's download.
void snapshot(core::App& app) {
    // The second number of each entry runs from 1 to 3, the same channels that get folders in the
    // loop below.
    app.g.Channel_Map = {{1, 1, 1000}, {1, 2, 1100}, {1, 3, 900}};
    app.g.EM_Value = 0;
    // One channel can need several folders, so the whole list from logFolders is made for each,
    // here for March 2023.
    for (int ch = 1; ch <= 3; ++ch)
        for (const QString& d : download::logFolders(LogPlace{LogFamily::Aircon, QStringLiteral("01"), 23, 3, ch}))
            app.files.makeDir(d);
    // Runs last, since it relies on the map and the folders prepared above.
    download::Rcv_Koki_30Min_End(app);
}

}  // namespace

// The order of rows is part of the fuzz input format, because Fuzz_Files takes the first byte
// modulo the row count. With 44 rows, byte 45 gives 45 % 44 = 1, the MAX_CH row. A row put in the
// middle shifts the ones after it, and saved inputs then reach other readers. Two rows may name
// the same file, as MAX_CH and the channel count window do.
const std::vector<FileReaderRow>& File_Readers() {
    // Built on the first call rather than before main, when the path constants of other files
    // might not be ready yet. The reference returned stays valid until the process exits.
    static const std::vector<FileReaderRow> rows = {
        {"MOKUPWR", core::kMokuPwrFile, core::Load_MOKUPWR},
        {"MAX_CH", core::kMaxChFile, core::Load_MAX_CH},
        {"MAX_GRP", core::kMaxGrpFile, core::Load_MAX_GRP},
        {"MAXPWR", core::kMaxPwrFile, core::Load_MAXPWR},
        {"group names", core::kGroupNameFile, core::Load_GRP_NAME},
        {"channel names", core::chNameFile(QStringLiteral("01"), 1), core::Load_CH_Names},
        {"load names", core::lhNameFile(1), core::Load_LH_Names},
        {"meter names", core::trNameFile(1), core::Load_TR_Names},
        {"group ini", QStringLiteral("C:\\GRP01\\Dorvi.ini"), core::Read_Grp_Ini},
        {"temperature choice", mainwin::tempChoiceFile(QStringLiteral("01")), mainwin::Load_TEMPCH},
        {"power choice", mainwin::kPwrChoiceFile, mainwin::Load_PWRCH},
        settings("ALRM_GRP", SettingsKind::ALRM_GRP, "1"),
        settings("CONTOFF", SettingsKind::CONTOFF, "1"),
        settings("ALRMOFF", SettingsKind::ALRMOFF, "1"),
        settings("ALRM_CONT", SettingsKind::ALRM_CONT, "1"),
        settings("CONTROL", SettingsKind::CONTROL, "1"),
        settings("WEEK_CONT", SettingsKind::WEEK_CONT, "1"),
        settings("WEEK_ONOF", SettingsKind::WEEK_ONOF, "1"),
        settings("SEASN", SettingsKind::SEASN, "1"),
        settings("TIME", SettingsKind::TIME, "1", "AM"),
        settings("TEST", SettingsKind::TEST, "1"),
        settings("LOADTM", SettingsKind::LOADTM, "1"),
        settings("LOAD_CONT", SettingsKind::LOAD_CONT, "1"),
        settings("LDAL_GRP", SettingsKind::LDAL_GRP, "1"),
        settings("TEMP", SettingsKind::TEMP, "1"),
        {"LOGDAY", download::kLogDay, download::Daily_Check},
        view<views::Form11>("daily report", download::kDmndWork,
                            [](core::App& app, views::Form11&) { views::Show_DMND_Day(app); }),
        view<views::Form10>("maxima view", download::MaxDmnd_Archive(23, 2),
                            [](core::App& app, views::Form10&) {
                                // The view takes its month from these globals. They must match
                                // MaxDmnd_Archive(23, 2) in the row, or the input would go into
                                // one file and the view would read another.
                                app.g.MaxDmnd_YY = 23;
                                app.g.MaxDmnd_MM = 2;
                                views::Show_MAXDMD_Month(app);
                            }),
        view<views::Form51>(
            "demand day chart", download::Dmday_Archive(23, 3, 5),
            [](core::App&, views::Form51& w) { w.Get_KOKI_DAY_DMND(download::Dmday_Archive(23, 3, 5)); }),
        view<views::Form27>("history page", QStringLiteral("C:\\ZRDMLOG\\RIREKI\\HEN_Rireki_01.TXT"),
                            [](core::App& app, views::Form27&) {
                                // The reader gets its path through app.g and not from the row, so
                                // the path stands here a second time and both must change
                                // together.
                                app.g.Rireki_Kind = QStringLiteral("4");
                                app.g.Rireki_File = QStringLiteral("C:\\ZRDMLOG\\RIREKI\\HEN_Rireki_01.TXT");
                                views::Show_Rireki(app);
                            }),
        view<views::Form14>("month log table", monthLog(),
                            [](core::App& app, views::Form14& w) { logTable(app, w, monthLog(), "OFF"); }),
        view<views::Form15>("day log table", tempDayLog(),
                            [](core::App& app, views::Form15& w) { logTable(app, w, tempDayLog(), "ON"); }),
        view<views::Form6>("demand month table", download::Dmnd_Month_Archive(23, 2),
                           [](core::App& app, views::Form6&) {
                               // Year and month are two-digit text for this view, so the 2 given
                               // to the archive path is written as 02.
                               app.g.Dmd_YY = QStringLiteral("23");
                               app.g.Dmd_MM = QStringLiteral("02");
                               views::Show_DMD_Month(app);
                           }),
        view<views::Form45>("power day view", powerDay(),
                            [](core::App& app, views::Form45& w) {
                                // This window learns its file from a global, while the analysis
                                // windows below get the path as an argument.
                                app.g.Pwr_Log_File = powerDay();
                                w.Get_KOKI_DAY_LOG_Data();
                            }),
        view<views::Form46>("aircon day analysis", airconDay(),
                            [](core::App&, views::Form46& w) { w.Get_KOKI_DAY_DAT(airconDay()); }),
        view<views::Form53>("load day analysis", loadDay(),
                            [](core::App&, views::Form53& w) { w.Get_KOKI_DAY_DAT(loadDay()); }),
        view<views::Form52>("temperature day chart", tempDay(),
                            [](core::App&, views::Form52& w) { w.Get_KOKI_DAY_TEMP(tempDay()); }),
        view<settings_other::Form28>("channel count window", core::kMaxChFile,
                                     [](core::App&, settings_other::Form28& w) { w.refresh("CH"); }),
        view<settings_other::Form56>("pulse window", core::kPulseFile,
                                     [](core::App&, settings_other::Form56& w) { w.Form_Load(); }),
        view<mainwin::Form3>("link setup window", mlink::kComPortFile,
                             [](core::App&, mainwin::Form3& w) { w.Form_Load(); }),
        {"port open", mlink::kComSpeedFile, mlink::Open_Com_Port},
        view<settings_ac::Form18>("slave parameters",
                                  settings_ac::kokiSetFile(QStringLiteral("01"), 4, 1).value_or(QString()),
                                  [](core::App&, settings_ac::Form18& w) {
                                      // The list's first slave again, as when the window loads.
                                      w.List2.setListIndex(-1);
                                      // The window stays open between inputs, so a list position
                                      // left by the input before could otherwise decide which
                                      // slave is read.
                                      w.Form_Load();
                                  }),
        [] {
            // Wrapped in a lambda that is called on the spot, because view has no parameter for
            // rewrites and the flag has to be set on the finished row.
            FileReaderRow r = view<settings_ac::Form26>(
                "rate reset",
                core::settingsPath(SettingsKind::ALRM_CONT, {QStringLiteral("01"), QStringLiteral("1"), QString()})
                    .value_or(QString()),
                [](core::App& app, settings_ac::Form26& w) {
                    // Channel 1's alarm rates back to 15 %, the block's other lines kept.
                    app.g.Grp_No = QStringLiteral("01");
                    // Group 01 and selection 1 are the pair the row's path was built from, so the
                    // reset works on the file that holds the input.
                    app.g.Sel_CH = QStringLiteral("1");
                    w.Combo1.setListIndex(1);
                    // The OK is queued before the click, so that a question asked during it finds
                    // its answer waiting. Without a script nothing is queued.
                    if (core::ScriptedDialogs* d = app.script()) d->answers.push_back(core::Answer::OK);
                    w.Command2_Click();
                });
            // Tells users of the table that the input bytes may no longer be in the file after the
            // read.
            r.rewrites = true;
            return r;
        }(),
        {"JIGEN2 snapshot", download::kKokiDayFile, snapshot},
    };
    return rows;
}

}  // namespace fuzzkit
