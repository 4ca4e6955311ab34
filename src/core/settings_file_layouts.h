#pragma once
// The local copies of the slave units' settings: file names, line layouts and
// the loaders that turn a file into the cell texts of its window's grid.
#include <QString>
#include <map>
#include <optional>
#include <utility>

#include "core/globals_settings.h"

namespace ui {
class Grid;
class Label;
}  // namespace ui

namespace core {

class App;
class Files;

// One kind of settings file; the air-conditioner kinds live per group under
// C:\ZRDAT\ZR1\GRP<g>\, the load kinds under C:\ZRDAT\ZR4\GRP01\.
enum class SettingsKind {
    ALRM_GRP,
    CONTOFF,
    ALRMOFF,
    ALRM_CONT,
    CONTROL,
    WEEK_CONT,
    WEEK_ONOF,
    SEASN,
    TIME,
    TEST,
    LOADTM,
    LOAD_CONT,
    LDAL_GRP,
    TEMP,
};

// The window whose grid shows a kind.
int settingsForm(SettingsKind kind);

// C:\ZRDAT\...\<kind><sel>[AM|PM].TXT, or nothing when the group is not two
// digits, the block or channel not a plain number, or the half day not AM/PM.
std::optional<QString> settingsPath(SettingsKind kind, const SettingsSelection& at);

// The selection a kind takes from the shared globals (Grp_No and the block,
// channel or half day of the open settings window).
SettingsSelection currentSelection(const App& app, SettingsKind kind);
// The selection of a kind for a block or channel a window holds itself: the
// group from Grp_No (GRP01 for the load kinds), the half day only for LOADTM.
SettingsSelection selectionOf(const App& app, SettingsKind kind, const QString& sel, const QString& amPm = {});

// What a loader puts into its window's grid.
struct SettingsCells {
    // Every cell the loader writes (emptied cells included), by (row, column).
    std::map<std::pair<int, int>, QString> cells;
    // The current cell afterwards is row 1 of this column.
    int firstCol = 1;
    // A cell's text; nothing when the loader leaves it alone.
    std::optional<QString> at(int row, int col) const {
        auto it = cells.find({row, col});
        if (it == cells.end()) return std::nullopt;
        return it->second;
    }
};

// File -> cell texts (no window needed).
SettingsCells readSettingsCells(const Files& files, SettingsKind kind, const SettingsSelection& at);
// Puts them into a grid as a loader does: highlight off and hidden while filled.
void applySettingsCells(ui::Grid& grid, const SettingsCells& cells);

// What a settings window offers to the loaders and the read replies.
class SettingsView {
public:
    virtual ~SettingsView() = default;
    // The grid the loaders and replies fill.
    virtual ui::Grid& settingsGrid() = 0;
    // The group and selection the window shows now.
    virtual SettingsSelection shownSelection() const = 0;
    // The label that reports a finished read (register windows), if any.
    virtual ui::Label* readLabel() { return nullptr; }
};

// The open window of that number when it offers a settings view.
SettingsView* settingsView(App& app, int form);

// Loads the file of `at` into its window when the window is open.
void Load_Settings(App& app, SettingsKind kind, const SettingsSelection& at);

// The loaders by their own names: each takes the selection from the globals.
void Load_ALRM_GRP(App& app);
void Load_CONTOFF(App& app);
void Load_ALRMOFF(App& app);
void Load_ALRM_CONT(App& app);
void Load_CONTROL(App& app);
void Load_WEEK_CONT(App& app);
void Load_WEEK_ONOF(App& app);
void Load_SEASN(App& app);
void Load_TIME(App& app);
void Load_TEST(App& app);
void Load_LOADTM(App& app);
void Load_LOAD_CONT(App& app);
void Load_LDAL_GRP(App& app);
// The temperature ranges' loader, Load_TEMP_Range, belongs to its window.

}  // namespace core
