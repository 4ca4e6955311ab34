/*
 * Copies names from the stores Form31, Form40 and Form19 into the window with the given number.
 * Each Show function switches on that number to pick the copy: a run of store rows into a grid, or
 * names from row 1 on into a list. The window's NameTarget then supplies the control. The
 * one-argument forms take window and block from the globals, so those must be set before the call.
 */
#include "core/name_copiers.h"

#include <algorithm>

#include "core/app.h"
#include "core/name_target.h"
#include "core/text.h"
#include "ui/controls.h"
#include "ui/grid.h"

namespace core {

namespace {

// Null for a window that is no NameTarget; the copiers then return without changing anything.
NameTarget* target(App& app, int form) { return dynamic_cast<NameTarget*>(app.forms.byNumber(form)); }

int blockValue(const QString& block) { return static_cast<int>(cint(val(block))); }

// Store rows first.. go to target rows 1..rows, fields 1..fields; the
// current cell is left at (1, curCol) and the selection shown.
template <class Table>
void copyToGrid(App& app, int form, const Table& store, int first, int rows, int fields, int curCol) {
    NameTarget* t = target(app, form);
    ui::Grid* grid = t ? t->nameGrid() : nullptr;
    if (!grid) return;
    grid->setHighLight(false);
    // Row 0 and column 0 of the grid are left alone: store row first goes to grid row 1.
    for (int i = 0; i < rows; ++i)
        for (int f = 1; f <= fields; ++f) grid->setTextMatrix(1 + i, f, store.cell(first + i, f));
    grid->setRow(1);
    grid->setCol(curCol);
    grid->setHighLight(true);
}

// The list's text names item 1; then one item "<letters><i>: <name>" per row
// 1..n. Items already there stay (each window fills its list once).
template <class Table>
void copyToList(App& app, int form, const Table& store, const QString& letters, int n) {
    NameTarget* t = target(app, form);
    ui::ComboBox* list = t ? t->nameList() : nullptr;
    if (!list) return;
    // The text reads "LH_1: ", with an underscore the items lack: the first of them starts "LH1:
    // ".
    list->setText(letters + QStringLiteral("_1: ") + store.cell(1, 1));
    for (int i = 1; i <= n; ++i) list->AddItem(letters + QString::number(i) + QStringLiteral(": ") + store.cell(i, 1));
}

}  // namespace

void Show_LH_Names(App& app) { Show_LH_Names(app, app.g.Form_No, blockValue(app.g.LH_Block)); }

void Show_LH_Names(App& app, int form, int block) {
    const auto& store = app.g.Form31;
    // Blocks count from 1: block 3 starts at (3 - 1) * 8 + 1 = 17 and takes rows 17 to 24.
    const int first = (block - 1) * 8 + 1;
    switch (form) {
        case 25:
            copyToGrid(app, form, store, first, 8, 1, 1);
            break;
        case 33:
        case 48:
        case 50:
            copyToGrid(app, form, store, first, 8, 1, 2);
            break;
        case 47:
            copyToGrid(app, form, store, first, 8, 7, 2);
            break;
        case 53:
            copyToList(app, form, store, QStringLiteral("LH"), 64);
            break;
        default:
            break;
    }
}

void Show_TR_Names(App& app) { Show_TR_Names(app, app.g.Form_No, blockValue(app.g.TR_Block)); }

void Show_TR_Names(App& app, int form, int block) {
    const auto& store = app.g.Form40;
    switch (form) {
        case 39:
            copyToGrid(app, form, store, (block - 1) * 10 + 1, 10, 8, 1);
            break;
        // This window goes by TR_Page, not by block: page 2 starts at 2 * 20 - 19 = 21 and takes
        // rows 21 to 40.
        case 41:
            copyToGrid(app, form, store, app.g.TR_Page * 20 - 19, 20, 1, 1);
            break;
        case 45:
            copyToList(app, form, store, QStringLiteral("TR"), 99);
            break;
        default:
            break;
    }
}

void Show_CH_Names(App& app) { Show_CH_Names(app, app.g.Form_No, blockValue(app.g.CH_Block)); }

void Show_CH_Names(App& app, int form, int block) {
    const auto& store = app.g.Form19;
    const int first = (block - 1) * 10 + 1;
    switch (form) {
        case 9:
            copyToGrid(app, form, store, first, 10, 10, 1);
            break;
        case 12:
            copyToGrid(app, form, store, first, 10, 1, 1);
            break;
        case 46:
        case 52: {
            // The store holds channels 1..90 only: a larger count lists those.
            const long long count = cint(val(app.g.Max_Ch_Aircon));
            // A negative count becomes 0: the list's text is still set, but no item is added.
            copyToList(app, form, store, QStringLiteral("CH"),
                       static_cast<int>(std::clamp<long long>(count, 0, AirconChannelTable::Rows)));
            break;
        }
        default:
            break;
    }
}

void Show_CH_Names8(App& app) { Show_CH_Names8(app, app.g.Form_No, blockValue(app.g.CH_Block)); }

void Show_CH_Names8(App& app, int form, int block) {
    const auto& store = app.g.Form19;
    // Same store as Show_CH_Names but cut in eights: block 2 starts at row 9 here, at row 11
    // there.
    const int first = (block - 1) * 8 + 1;
    switch (form) {
        case 8:
        case 16:
        case 20:
        case 21:
        case 38:
            copyToGrid(app, form, store, first, 8, 1, 2);
            break;
        // These three windows take load names from Show_LH_Names too; that copy leaves the current
        // cell in column 2, this one in column 1.
        case 33:
        case 48:
        case 50:
            copyToGrid(app, form, store, first, 8, 1, 1);
            break;
        default:
            break;
    }
}

}  // namespace core
