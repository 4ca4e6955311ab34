// Settings files of the slave units: names, layouts and what the loaders put
// into the grids of their windows.
#include "core/settings_file_layouts.h"

#include <gtest/gtest.h>

#include "support/test_app.h"
#include "ui/grid.h"
#include "ui/window.h"

namespace {

using core::SettingsKind;
using core::SettingsSelection;

// The order is group, selection, half day. The half day defaults to empty because only the load
// schedule cases name one.
SettingsSelection sel(const char* grp, const char* s, const char* amPm = "") {
    return {QString::fromLatin1(grp), QString::fromLatin1(s), QString::fromLatin1(amPm)};
}

TEST(SettingsFiles, NamesCarryGroupAndSelectionWithoutPadding) {
    struct Case {
        SettingsKind kind;
        SettingsSelection at;
        const char* path;  // nullptr: refused
    };
    // TEST has no selection in its name and accepts an empty one; CONTROL refuses it. Also refused
    // are a selection that is no number or has three digits, a group of one digit, and a half day
    // other than AM or PM.
    const Case cases[] = {
        {SettingsKind::ALRM_GRP, sel("01", "1"), "C:\\ZRDAT\\ZR1\\GRP01\\ALRM_GRP1.TXT"},
        {SettingsKind::CONTROL, sel("03", "12"), "C:\\ZRDAT\\ZR1\\GRP03\\CONTROL12.TXT"},
        {SettingsKind::CONTROL, sel("03", "5"), "C:\\ZRDAT\\ZR1\\GRP03\\CONTROL5.TXT"},
        {SettingsKind::ALRM_CONT, sel("02", "11"), "C:\\ZRDAT\\ZR1\\GRP02\\ALRM_CONT11.TXT"},
        {SettingsKind::WEEK_ONOF, sel("01", "90"), "C:\\ZRDAT\\ZR1\\GRP01\\WEEK_ONOF90.TXT"},
        {SettingsKind::TEST, sel("01", ""), "C:\\ZRDAT\\ZR1\\GRP01\\TEST.TXT"},
        // Load settings always lie in group 01's folder.
        {SettingsKind::LOADTM, sel("05", "3", "PM"), "C:\\ZRDAT\\ZR4\\GRP01\\LOADTM3PM.TXT"},
        {SettingsKind::LOAD_CONT, sel("01", "3"), "C:\\ZRDAT\\ZR4\\GRP01\\LOAD_CONT3.TXT"},
        {SettingsKind::LDAL_GRP, sel("01", "8"), "C:\\ZRDAT\\ZR4\\GRP01\\LDAL_GRP8.TXT"},
        {SettingsKind::CONTROL, sel("01", ""), nullptr},
        {SettingsKind::CONTROL, sel("01", "..\\x"), nullptr},
        {SettingsKind::CONTROL, sel("01", "123"), nullptr},
        {SettingsKind::CONTROL, sel("1", "5"), nullptr},
        {SettingsKind::LOADTM, sel("01", "3", "XX"), nullptr},
    };
    for (const auto& c : cases) {
        const auto got = core::settingsPath(c.kind, c.at);
        if (!c.path) {
            EXPECT_FALSE(got.has_value()) << c.at.sel.toStdString();
        } else {
            // A refused path reads as none here, so a wrong refusal fails with a readable text.
            EXPECT_EQ(got.value_or("none"), QString::fromLatin1(c.path));
        }
    }
}

using Cell = std::tuple<int, int, const char*>;  // row, column, text; nullptr: left alone

// One settings file and the cells it must give. A case has a fixture, raw bytes, or neither, and
// neither means that the file is missing.
struct LoadCase {
    const char* name;
    SettingsKind kind;
    const char* fixture;  // nullptr: no file
    QByteArray raw;       // file bytes when no fixture is named
    std::vector<Cell> expect;
    // True where a missing file must leave the grid as it is, which holds for SEASN and TIME.
    bool keepGrid = false;
};

// The TEST_F tests further down share this fixture but have no parameter, so GetParam() may be
// called only in the TEST_P body.
class SettingsLoad : public testkit::AppTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(SettingsLoad, FileGivesCellTexts) {
    const LoadCase& c = GetParam();
    // One selection serves all kinds, because each path uses just the parts it needs: group 02,
    // selection 4 and, for LOADTM, the AM half.
    const SettingsSelection at = sel("02", "4", "AM");
    // The file is put where settingsPath says, the same selection the reader gets, so this test
    // checks contents and leaves the spelling of paths to the test above.
    const QString path = *core::settingsPath(c.kind, at);
    if (c.fixture)
        t.putFixture(QStringLiteral("settings/") + QString::fromLatin1(c.fixture), path);
    else if (!c.raw.isNull())
        t.writeRaw(path, c.raw);
    // The cells are read without any window, so layouts can be checked apart from the grids they
    // end up in.
    const core::SettingsCells cells = core::readSettingsCells(app().files, c.kind, at);
    EXPECT_EQ(cells.keepGrid, c.keepGrid);
    for (const auto& [r, col, text] : c.expect) {
        // An empty optional means that the loader does not touch the cell, while an empty string
        // means that it clears it. The two must stay apart, or old texts would remain in a grid or
        // good ones vanish.
        const auto got = cells.at(r, col);
        if (!text)
            EXPECT_FALSE(got.has_value()) << "(" << r << "," << col << ") = " << got.value_or("").toStdString();
        else
            EXPECT_EQ(got.value_or("<untouched>"), QString::fromUtf8(text)) << "(" << r << "," << col << ")";
    }
}

// These are full-width letters. LOADTM and LDAL_GRP use half-width ones, and LDAL_GRP pads ON with
// a space to the length of OFF.
const char* kOn = "ＯＮ";
const char* kOff = "ＯＦＦ";

INSTANTIATE_TEST_SUITE_P(
    Layouts, SettingsLoad,
    ::testing::Values(
        LoadCase{"AlarmOrderTwoStages",
                 SettingsKind::ALRM_GRP,
                 "ALRM_GRP_two_stages.TXT",
                 {},
                 {{1, 2, kOn}, {2, 2, kOff}, {8, 2, kOff}, {2, 3, kOn}, {1, 3, kOff}, {1, 4, ""}, {8, 7, ""}}},
        LoadCase{"ControlOnOffMissingShowsAllOff", SettingsKind::CONTOFF, nullptr, {}, {{1, 2, kOff}, {8, 2, kOff}}},
        LoadCase{"ControlOnOffShortLine",
                 SettingsKind::CONTOFF,
                 nullptr,
                 "1111\r\n",
                 {{1, 2, kOn}, {4, 2, kOn}, {5, 2, kOff}, {8, 2, kOff}}},
        LoadCase{"AlarmOnOffTwoLevels",
                 SettingsKind::ALRMOFF,
                 "ALRMOFF_two_levels.TXT",
                 {},
                 {{1, 2, kOn}, {5, 2, kOff}, {5, 3, kOn}, {1, 3, kOff}, {1, 4, ""}, {8, 4, ""}}},
        LoadCase{"AlarmRatesClipDropsExtraFields",
                 SettingsKind::ALRM_CONT,
                 "ALRM_CONT_extra_field.TXT",
                 {},
                 {{1, 2, "休止"},
                  {1, 3, "35 _%"},
                  {1, 4, "15 _秒"},
                  {1, 5, "05 _%"},
                  {1, 6, nullptr},
                  {2, 2, "連続"},
                  {2, 3, "10 _%"},
                  {2, 4, ""},
                  {3, 2, ""}}},
        LoadCase{"ControlRatesReadsSixteenLines",
                 SettingsKind::CONTROL,
                 "CONTROL_17_lines.TXT",
                 {},
                 {{1, 1, "休止"}, {1, 2, "連続"}, {3, 1, "100_秒"}, {16, 2, "20 _%"}, {17, 1, nullptr}}},
        LoadCase{"WeekdayRatesFixedFields",
                 SettingsKind::WEEK_CONT,
                 "WEEK_CONT.TXT",
                 {},
                 {{1, 2, "05 _秒"}, {1, 3, "00 _%"}, {1, 4, "100_秒"}, {2, 2, "99 _%"}, {2, 4, ""}, {3, 2, ""}}},
        LoadCase{"WeekdayRatesMissingEmpties", SettingsKind::WEEK_CONT, nullptr, {}, {{1, 2, ""}, {8, 4, ""}}},
        LoadCase{"WeekdayWords",
                 SettingsKind::WEEK_ONOF,
                 "WEEK_ONOF.TXT",
                 {},
                 {{1, 1, "実行"}, {2, 1, "解除"}, {3, 1, "実行"}, {6, 1, "解除"}, {7, 1, "実行"}}},
        LoadCase{"WeekdayWordsMissingEmpties", SettingsKind::WEEK_ONOF, nullptr, {}, {{1, 1, ""}, {7, 1, ""}}},
        LoadCase{"SeasonBands",
                 SettingsKind::SEASN,
                 "SEASN.TXT",
                 {},
                 {{1, 1, "03月 21日"}, {1, 2, "06月 20日"}, {2, 2, "09月 22日"}, {3, 1, ""}, {4, 2, ""}}},
        LoadCase{"SeasonBandsMissingKeepsGrid", SettingsKind::SEASN, nullptr, {}, {{1, 1, nullptr}}, true},
        LoadCase{
            "TimeBands", SettingsKind::TIME, "TIME.TXT", {}, {{1, 1, "08時 30分"}, {1, 2, "12時 00分"}, {16, 1, ""}}},
        LoadCase{"TimeBandsMissingKeepsGrid", SettingsKind::TIME, nullptr, {}, {{1, 1, nullptr}}, true},
        LoadCase{"TestConditionsUpToTheGridsLastRowAndColumn",
                 SettingsKind::TEST,
                 "TEST_nine_rows.TXT",
                 {},
                 {{1, 1, "a"}, {1, 7, "g"}, {1, 8, nullptr}, {2, 1, "r2"}, {2, 2, ""}, {8, 1, "r8"}, {9, 1, nullptr}}},
        LoadCase{"LoadScheduleOnAndAl",
                 SettingsKind::LOADTM,
                 "LOADTM_mixed.TXT",
                 {},
                 {{1, 2, "ON"},
                  {1, 9, "ON"},
                  {1, 10, ""},
                  {1, 21, ""},
                  {1, 22, "AL"},
                  {1, 25, "AL"},
                  {2, 2, "ON"},
                  {2, 3, ""},
                  {8, 25, ""}}},
        LoadCase{
            "LoadScheduleMissingEmptiesEveryHalfHour", SettingsKind::LOADTM, nullptr, {}, {{1, 2, ""}, {8, 25, ""}}},
        LoadCase{"LoadRatesKeepBothSpellings",
                 SettingsKind::LOAD_CONT,
                 "LOAD_CONT_both_forms.TXT",
                 {},
                 {{1, 2, "休止"}, {1, 3, "45_%"}, {1, 4, "50 _%"}, {1, 5, "連続"}, {2, 2, ""}}},
        LoadCase{"LoadAlarmOrderOneStage",
                 SettingsKind::LDAL_GRP,
                 "LDAL_GRP_one_stage.TXT",
                 {},
                 {{1, 2, "ON "}, {8, 2, "ON "}, {2, 2, "OFF"}, {7, 2, "OFF"}, {1, 3, ""}, {8, 7, ""}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A settings window as the loaders see it.
template <int N>
class StandIn : public ui::Window, public core::SettingsView {
public:
    static constexpr int Number = N;
    // Takes the grid size as arguments, since the windows built on it differ in their columns.
    StandIn(core::App&, int rows, int cols)
        : ui::Window(N, "stand-in"), MSFlexGrid1(*this, "MSFlexGrid1", rows, cols) {}
    ui::Grid& settingsGrid() override { return MSFlexGrid1; }
    // No test here fills in shown; the loaders are steered through the globals CH_Block, LH_Block
    // and AM_PM.
    SettingsSelection shownSelection() const override { return shown; }
    ui::Grid MSFlexGrid1;
    SettingsSelection shown;
};

// Nine rows and five columns, counted from 0, make (8, 4) the last cell, the same one the
// WEEK_CONT cases end at.
class Form38 : public StandIn<38> {
public:
    explicit Form38(core::App& a) : StandIn(a, 9, 5) {}
};
// 26 columns give room for the 24 half hours in columns 2..25.
class Form33 : public StandIn<33> {
public:
    explicit Form33(core::App& a) : StandIn(a, 9, 26) {}
};

// The window stays open across both loads, so its cells still hold block 1 when block 2 is asked
// for.
TEST_F(SettingsLoad, WeekdayRatesOfAMissingBlockAreNotThePreviousBlocks) {
    t.putFixture("settings/WEEK_CONT.TXT", "C:\\ZRDAT\\ZR1\\GRP01\\WEEK_CONT1.TXT");
    auto& w = app().forms.show<Form38>();
    g().CH_Block = "1";
    core::Load_WEEK_CONT(app());
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 4), QStringLiteral("100_秒"));
    // Block 2 has no file. The loader must clear the cells, or the window would show the rates of
    // block 1 under the number of block 2.
    g().CH_Block = "2";
    core::Load_WEEK_CONT(app());
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 4), QString());
    // The cursor goes to the first editable-looking cell after a load that found no file too.
    EXPECT_EQ(w.MSFlexGrid1.Row(), 1);
    EXPECT_EQ(w.MSFlexGrid1.Col(), 2);
    EXPECT_TRUE(w.MSFlexGrid1.HighLight());
}

TEST_F(SettingsLoad, LoadScheduleSwitchToAMissingHalfDayEmptiesEveryCell) {
    // Only the AM half of block 1 gets a file, so the switch to PM leads to a missing one.
    t.putFixture("settings/LOADTM_mixed.TXT", "C:\\ZRDAT\\ZR4\\GRP01\\LOADTM1AM.TXT");
    auto& w = app().forms.show<Form33>();
    g().LH_Block = "1";
    g().AM_PM = "AM";
    core::Load_LOADTM(app());
    // Checks both ends of the row first. Without texts there, the emptiness check after the switch
    // would prove nothing.
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 2), QStringLiteral("ON"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 25), QStringLiteral("AL"));
    g().AM_PM = "PM";
    core::Load_LOADTM(app());
    // Goes through all 8 * 24 = 192 cells, as a loader that cleared only some columns would leave
    // AM marks in the PM view. ASSERT stops at the first such cell.
    for (int r = 1; r <= 8; ++r)
        for (int c = 2; c <= 25; ++c) ASSERT_EQ(w.MSFlexGrid1.TextMatrix(r, c), QString()) << r << "," << c;
}

// A loader called while its window is closed must return without opening it, so window 20 is still
// not loaded afterwards.
TEST_F(SettingsLoad, LoadersLeaveClosedWindowsAlone) {
    g().CH_Block = "1";
    core::Load_CONTOFF(app());
    EXPECT_FALSE(app().forms.loaded(20));
}

}  // namespace
