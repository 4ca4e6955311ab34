/*
 * Turns the settings files into cell texts and puts them into the grid of the window that shows
 * them. One table row per kind gives the file name, window number and cell range. A selection
 * becomes a path, the file's lines become a map of cells, and only then is a grid touched, so
 * reading works without a window. The named loaders at the end take their selection from the
 * shared globals and all run through Load_Settings.
 */
#include "core/settings_file_layouts.h"

#include <QStringList>

#include "core/app.h"
#include "core/files.h"
#include "core/text.h"
#include "ui/grid.h"

namespace core {

namespace {

// One kind's file and grid shape. Both column bounds are inclusive, and firstCol is also where the
// current cell ends up after loading.
struct Layout {
    const char* name;
    int form;
    bool loadUnit;  // ZR4\GRP01 instead of ZR1\GRP<g>
    int rows;       // data rows 1..rows
    int firstCol, lastCol;
};

// The enum value is the index, so the table must keep the order of SettingsKind: CONTOFF has value
// 1 and takes the second entry. A new kind needs its entry at the same position.
const Layout& layout(SettingsKind k) {
    static const Layout table[] = {
        {"ALRM_GRP", 16, false, 8, 2, 7},  {"CONTOFF", 20, false, 8, 2, 2}, {"ALRMOFF", 21, false, 8, 2, 4},
        {"ALRM_CONT", 8, false, 8, 2, 5},  {"CONTROL", 7, false, 16, 1, 2}, {"WEEK_CONT", 38, false, 8, 2, 4},
        {"WEEK_ONOF", 22, false, 7, 1, 1}, {"SEASN", 23, false, 4, 1, 2},   {"TIME", 24, false, 16, 1, 2},
        {"TEST", 25, false, 8, 1, 7},      {"LOADTM", 33, true, 8, 2, 25},  {"LOAD_CONT", 48, true, 8, 2, 5},
        {"LDAL_GRP", 50, true, 8, 2, 7},   {"TEMP", 35, false, 4, 1, 2},
    };
    return table[static_cast<int>(k)];
}

// A block or channel as the lists set it: one or two digits.
bool plainNumber(const QString& s) { return isDigits(s, 1) || isDigits(s, 2); }

const QString kOnWide = QStringLiteral("ＯＮ");
const QString kOffWide = QStringLiteral("ＯＦＦ");

// Fills the map of the SettingsCells it refers to, which must outlive it. A later set replaces an
// earlier one, so cells can be emptied first and filled afterwards.
class CellWriter {
public:
    explicit CellWriter(SettingsCells& c) : c_(c) {}
    void set(int r, int c, const QString& t) { c_.cells[{r, c}] = t; }
    void empty(int rows, int c1, int c2) {
        for (int r = 1; r <= rows; ++r)
            for (int c = c1; c <= c2; ++c) set(r, c, QString());
    }
    // Flags of eight channels down one column: "1" lights, anything else (or nothing) is off.
    void flagsDown(int col, const QString& line, const QString& on, const QString& off) {
        // Character k belongs to row k: "101" lights rows 1 and 3 and sets the other six to the
        // off text.
        for (int k = 1; k <= 8; ++k) set(k, col, mid(line, k, 1) == QLatin1String("1") ? on : off);
    }
    // TAB-separated fields across one row; fields past the last column are dropped.
    void clip(int row, int c1, int c2, const QString& line) {
        const QStringList fields = line.split(u'\t');
        for (int i = 0; i < fields.size() && c1 + i <= c2; ++i) set(row, c1 + i, fields[i]);
    }

private:
    SettingsCells& c_;
};

}  // namespace

int settingsForm(SettingsKind kind) { return layout(kind).form; }

// CONTOFF with group "02" and block "3" gives C:\ZRDAT\ZR1\GRP02\CONTOFF3.TXT; LOADTM with "3" and
// "AM" ends in ZR4\GRP01\LOADTM3AM.TXT. The number goes in as written, so "3" and "03" name
// different files.
std::optional<QString> settingsPath(SettingsKind kind, const SettingsSelection& at) {
    const Layout& l = layout(kind);
    QString sel = at.sel;
    if (kind == SettingsKind::TEST) {
        // TEST has one file per group, so a block or channel passed along is ignored.
        sel.clear();
    } else if (!plainNumber(at.sel)) {
        return std::nullopt;
    }
    if (l.loadUnit) {
        QString half;
        if (kind == SettingsKind::LOADTM) {
            if (at.amPm != QLatin1String("AM") && at.amPm != QLatin1String("PM")) return std::nullopt;
            half = at.amPm;
        }
        return QStringLiteral("C:\\ZRDAT\\ZR4\\GRP01\\") + QLatin1String(l.name) + sel + half + QStringLiteral(".TXT");
    }
    if (!isDigits(at.grp, 2)) return std::nullopt;
    return QStringLiteral("C:\\ZRDAT\\ZR1\\GRP") + at.grp + u'\\' + QLatin1String(l.name) + sel +
           QStringLiteral(".TXT");
}

SettingsSelection currentSelection(const App& app, SettingsKind kind) {
    const auto& g = app.g;
    SettingsSelection s;
    // The load kinds have one fixed folder, so Grp_No must not enter their selection.
    s.grp = layout(kind).loadUnit ? QStringLiteral("01") : g.Grp_No;
    switch (kind) {
        case SettingsKind::ALRM_GRP:
            s.sel = g.Alrm_Grp_Block;
            break;
        case SettingsKind::CONTOFF:
        case SettingsKind::ALRMOFF:
        case SettingsKind::ALRM_CONT:
        case SettingsKind::WEEK_CONT:
            s.sel = g.CH_Block;
            break;
        case SettingsKind::CONTROL:
        case SettingsKind::WEEK_ONOF:
        case SettingsKind::SEASN:
        case SettingsKind::TIME:
        case SettingsKind::TEMP:
            s.sel = g.Sel_CH;
            break;
        case SettingsKind::TEST:
            break;
        case SettingsKind::LOADTM:
            s.sel = g.LH_Block;
            s.amPm = g.AM_PM;
            break;
        case SettingsKind::LOAD_CONT:
        case SettingsKind::LDAL_GRP:
            s.sel = g.LH_Block;
            break;
    }
    return s;
}

// Fields a kind does not use stay empty, as in currentSelection, so both build the same selection
// for the same file.
SettingsSelection selectionOf(const App& app, SettingsKind kind, const QString& sel, const QString& amPm) {
    SettingsSelection s;
    s.grp = layout(kind).loadUnit ? QStringLiteral("01") : app.g.Grp_No;
    if (kind != SettingsKind::TEST) s.sel = sel;
    if (kind == SettingsKind::LOADTM) s.amPm = amPm;
    return s;
}

SettingsCells readSettingsCells(const Files& files, SettingsKind kind, const SettingsSelection& at) {
    const Layout& l = layout(kind);
    SettingsCells out;
    out.firstCol = l.firstCol;
    CellWriter w(out);
    const auto path = settingsPath(kind, at);
    // A selection that gives no path is treated like a missing file: the cells are emptied.
    const std::optional<QStringList> file = path ? files.readLines(*path) : std::nullopt;
    // A missing file empties the cells of every kind: another block's or
    // channel's settings shown under this one would be written as its own
    // by the next 書込.
    const QStringList lines = file.value_or(QStringList());
    // TEST empties only rows 1 to 4 of columns 1 and 2; its other cells enter the map only when
    // the file has them.
    const int emptyRows = kind == SettingsKind::TEST ? 4 : l.rows;
    const int emptyLast = kind == SettingsKind::TEST ? 2 : l.lastCol;
    // Must come before the switch: a short file fills only its own rows, and the rest have to stay
    // empty.
    w.empty(emptyRows, l.firstCol, emptyLast);
    auto upTo = [&](int n) { return std::min<int>(n, lines.size()); };

    switch (kind) {
        case SettingsKind::ALRM_GRP:
            for (int j = 1; j <= upTo(6); ++j) w.flagsDown(j + 1, lines[j - 1], kOnWide, kOffWide);
            break;
        case SettingsKind::CONTOFF:
            // A missing or empty file shows every channel off.
            w.flagsDown(2, lines.value(0), kOnWide, kOffWide);
            break;
        case SettingsKind::ALRMOFF:
            for (int j = 1; j <= upTo(3); ++j) w.flagsDown(j + 1, lines[j - 1], kOnWide, kOffWide);
            break;
        case SettingsKind::ALRM_CONT:
        case SettingsKind::CONTROL:
        case SettingsKind::SEASN:
        case SettingsKind::TIME:
        case SettingsKind::TEST:
        case SettingsKind::LOAD_CONT:
        case SettingsKind::TEMP:
            for (int j = 1; j <= upTo(l.rows); ++j) w.clip(j, l.firstCol, l.lastCol, lines[j - 1]);
            break;
        case SettingsKind::WEEK_CONT:
            for (int j = 1; j <= upTo(8); ++j) {
                const QString& line = lines[j - 1];
                // Three fields of five characters start at positions 1, 7 and 13; the single
                // characters between them, 6 and 12, are skipped.
                w.set(j, 2, mid(line, 1, 5));
                w.set(j, 3, mid(line, 7, 5));
                w.set(j, 4, mid(line, 13, 5));
            }
            break;
        case SettingsKind::WEEK_ONOF:
            // One line holds all seven rows, two characters each: row 3 takes positions 5 and 6.
            for (int j = 1; j <= 7; ++j) w.set(j, 1, mid(lines.value(0), 2 * j - 1, 2));
            break;
        case SettingsKind::LOADTM:
            for (int j = 1; j <= upTo(8); ++j)
                for (int k = 1; k <= 24; ++k) {
                    // Character k goes to column k + 1, so the 24th lands in column 25. Anything
                    // but "1" or "2" leaves the cell empty.
                    const QString ch = mid(lines[j - 1], k, 1);
                    if (ch == QLatin1String("1"))
                        w.set(j, k + 1, QStringLiteral("ON"));
                    else if (ch == QLatin1String("2"))
                        w.set(j, k + 1, QStringLiteral("AL"));
                }
            break;
        case SettingsKind::LDAL_GRP:
            for (int j = 1; j <= upTo(6); ++j)
                w.flagsDown(j + 1, lines[j - 1], QStringLiteral("ON "), QStringLiteral("OFF"));
            break;
    }
    return out;
}

void applySettingsCells(ui::Grid& grid, const SettingsCells& cells) {
    grid.setHighLight(false);
    grid.setVisible(false);
    // Cells without an entry in the map keep the text they had.
    for (const auto& [rc, text] : cells.cells) grid.setTextMatrix(rc.first, rc.second, text);
    grid.setRow(1);
    grid.setCol(cells.firstCol);
    grid.setHighLight(true);
    grid.setVisible(true);
}

// Null both when no such window is found and when the window offers no settings view.
SettingsView* settingsView(App& app, int form) { return dynamic_cast<SettingsView*>(app.forms.byNumber(form)); }

// Without the window the file is not even read. `at` is not compared with what the window shows,
// so the caller must pass a matching selection.
void Load_Settings(App& app, SettingsKind kind, const SettingsSelection& at) {
    if (SettingsView* v = settingsView(app, settingsForm(kind)))
        applySettingsCells(v->settingsGrid(), readSettingsCells(app.files, kind, at));
}

namespace {
// The globals are read at this moment, so the block, channel or half day must be set before a
// loader is called.
void loadCurrent(App& app, SettingsKind kind) { Load_Settings(app, kind, currentSelection(app, kind)); }
}  // namespace

void Load_ALRM_GRP(App& app) { loadCurrent(app, SettingsKind::ALRM_GRP); }
void Load_CONTOFF(App& app) { loadCurrent(app, SettingsKind::CONTOFF); }
void Load_ALRMOFF(App& app) { loadCurrent(app, SettingsKind::ALRMOFF); }
void Load_ALRM_CONT(App& app) { loadCurrent(app, SettingsKind::ALRM_CONT); }
void Load_CONTROL(App& app) { loadCurrent(app, SettingsKind::CONTROL); }
void Load_WEEK_CONT(App& app) { loadCurrent(app, SettingsKind::WEEK_CONT); }
void Load_WEEK_ONOF(App& app) { loadCurrent(app, SettingsKind::WEEK_ONOF); }
void Load_SEASN(App& app) { loadCurrent(app, SettingsKind::SEASN); }
void Load_TIME(App& app) { loadCurrent(app, SettingsKind::TIME); }
void Load_TEST(App& app) { loadCurrent(app, SettingsKind::TEST); }
// Needs AM_PM as well as LH_Block; with any half day but AM or PM there is no path and the grid is
// emptied.
void Load_LOADTM(App& app) { loadCurrent(app, SettingsKind::LOADTM); }
void Load_LOAD_CONT(App& app) { loadCurrent(app, SettingsKind::LOAD_CONT); }
void Load_LDAL_GRP(App& app) { loadCurrent(app, SettingsKind::LDAL_GRP); }

}  // namespace core
