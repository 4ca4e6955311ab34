#include "core/name_stores.h"

#include "core/app.h"
#include "core/group_name_window.h"
#include "core/text.h"
#include "ui/controls.h"

namespace core {

QString chNameFile(const QString& grp, int page) {
    return QStringLiteral("C:\\GRP") + grp + QStringLiteral("\\CHNAME\\CHNAME") + QString::number(page) +
           QStringLiteral(".TXT");
}
QString lhNameFile(int block) {
    return QStringLiteral("C:\\GRP01\\ZR4\\CHNAME\\CHNAME") + QString::number(block) + QStringLiteral(".TXT");
}
QString trNameFile(int block) {
    return QStringLiteral("C:\\GRP01\\ZR2\\CHNAME\\CHNAME") + QString::number(block) + QStringLiteral(".TXT");
}

namespace {

// Line k of the file into row first + k - 1, one TAB-separated field a
// column; lines past the last row are dropped. False when the file is missing.
template <class Table>
bool readInto(const App& app, Table& table, const QString& file, int firstRow) {
    const auto lines = app.files.readLines(file);
    if (!lines) return false;
    int row = firstRow;
    for (const QString& l : *lines) {
        if (row > Table::Rows) break;
        table.setRecord(row++, l.split(u'\t'));
    }
    return true;
}

// Every block file that exists is read, a missing one skipped: a gap in the
// blocks must not keep later names out of the store (or let a later register
// write stale rows back). The store starts empty, so the rows of a missing
// block stay empty; a file's surplus lines still reach the next block's rows
// until the next file replaces them.
template <class Table, class FileOf>
void loadBlocks(const App& app, Table& table, int blocks, int perBlock, FileOf fileOf) {
    table.clear();
    for (int b = 1; b <= blocks; ++b) readInto(app, table, fileOf(b), (b - 1) * perBlock + 1);
}

}  // namespace

void Load_GRP_NAME(App& app) {
    auto& store = app.g.Group_Name_Store;
    for (int r = 1; r <= 10; ++r) store.clearRow(r);
    readInto(app, store, kGroupNameFile, 1);
    app.forms.ifLoaded<Form17>([](Form17& f) { f.showStore(); });
}

void Load_CH_Names(App& app) {
    const QString grp = app.g.Grp_No;
    // The group names a folder: anything but two digits reads no file.
    const bool validGroup = isDigits(grp, 2);
    loadBlocks(app, app.g.Form19, 9, 10, [&](int p) { return validGroup ? chNameFile(grp, p) : QString(); });
}

void Load_LH_Names(App& app) { loadBlocks(app, app.g.Form31, 10, 8, lhNameFile); }

void Load_TR_Names(App& app) { loadBlocks(app, app.g.Form40, 10, 10, trNameFile); }

void fillGroupList(App& app, ui::ComboBox& list) {
    const auto& store = app.g.Group_Name_Store;
    list.setText(QStringLiteral("GRP1: ") + store.cell(1, Group_Record::Name));
    const long long n = cint(val(app.g.Max_Grp));
    for (int i = 1; i <= n && i <= GroupNameTable::Rows; ++i)
        list.AddItem(QStringLiteral("GRP") + QString::number(i) + QStringLiteral(": ") +
                     store.cell(i, Group_Record::Name));
}

}  // namespace core
