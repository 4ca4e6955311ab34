#include "fuzz/file_readers.h"

#include "core/services.h"
#include "core/settings_file_layouts.h"
#include "core/file_helpers.h"
#include "core/group_folders.h"
#include "download/services.h"
#include "mainwin/display_choice.h"
#include "views/daily_report_window.h"
#include "views/demand_day_chart.h"
#include "views/history_window.h"
#include "views/max_demand_view.h"

namespace fuzzkit {

namespace {

using core::SettingsKind;

// A settings file of group 01 and its first block, read into cell texts.
FileReaderRow settings(const char* name, SettingsKind kind, const char* sel, const char* amPm = "") {
    core::SettingsSelection at;
    at.sel = QString::fromLatin1(sel);
    at.amPm = QString::fromLatin1(amPm);
    return {name, core::settingsPath(kind, at).value_or(QString()),
            [kind, at](core::App& app) { (void)core::readSettingsCells(app.files, kind, at); }};
}

template <class W>
W& open(core::App& app) {
    return app.forms.show<W>();
}

}  // namespace

const std::vector<FileReaderRow>& File_Readers() {
    static const std::vector<FileReaderRow> rows = {
        {"MOKUPWR", core::kMokuPwrFile, core::Load_MOKUPWR},
        {"MAX_CH", core::kMaxChFile, core::Load_MAX_CH},
        {"MAX_GRP", core::kMaxGrpFile, core::Load_MAX_GRP},
        {"MAXPWR", core::kMaxPwrFile, core::Load_MAXPWR},
        {"group names", core::kGroupNameFile, core::Load_GRP_NAME},
        {"channel names", core::chNameFile(QStringLiteral("01"), 1), core::Load_CH_Names},
        {"load names", core::lhNameFile(1), core::Load_LH_Names},
        {"meter names", core::trNameFile(1), core::Load_TR_Names},
        {"group number", core::kGroupNoFile, core::Read_Grp_Ini},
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
        {"daily report", download::kDmndWork,
         [](core::App& app) {
             open<views::Form11>(app);
             views::Show_DMND_Day(app);
         }},
        {"maxima view", download::MaxDmnd_Archive(23, 2),
         [](core::App& app) {
             app.g.MaxDmnd_YY = 23;
             app.g.MaxDmnd_MM = 2;
             open<views::Form10>(app);
             views::Show_MAXDMD_Month(app);
         }},
        {"demand day chart", download::Dmday_Archive(23, 3, 5),
         [](core::App& app) { open<views::Form51>(app).Get_KOKI_DAY_DMND(download::Dmday_Archive(23, 3, 5)); }},
        {"history page", QStringLiteral("C:\\ZRDMLOG\\RIREKI\\HEN_Rireki_01.TXT"),
         [](core::App& app) {
             app.g.Rireki_Kind = QStringLiteral("4");
             app.g.Rireki_File = QStringLiteral("C:\\ZRDMLOG\\RIREKI\\HEN_Rireki_01.TXT");
             open<views::Form27>(app);
             views::Show_Rireki(app);
         }},
    };
    return rows;
}

}  // namespace fuzzkit
