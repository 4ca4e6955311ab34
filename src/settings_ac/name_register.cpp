/*
 * Lets the operator edit a page of name records in the grid and exchange it with the slave. A
 * click copies a cell into Text1, and edits there flow back into the selected cells. Registering
 * keeps a fixed order: check the texts, find the file, correct the cells, build the frame, then
 * hand the file lines and the frame to runWrite together. Derived classes supply the file name,
 * the frame bodies and the store to reload.
 */
#include "settings_ac/name_register.h"

#include "core/record_field.h"
#include "core/services.h"
#include "settings_ac/register_rules.h"

namespace settings_ac {

using core::App;

namespace {
const QString kReading = QStringLiteral(" 読み込み中");
const QString kWriting = QStringLiteral(" 書き込み中");
const QString kWritten = QStringLiteral("書き込み完了");
}  // namespace

NameRegister::NameRegister(App& a, const WindowSpec& desc, const BlockSpec& blocks, const RegisterSpec& reg)
    : BlockWindow(a, desc, blocks),
      Text1(*this, QStringLiteral("Text1")),
      Command2(*this, QStringLiteral("Command2"), QStringLiteral("読取")),
      Command3(*this, QStringLiteral("Command3"), QStringLiteral("登録")),
      Label1(*this, QStringLiteral("Label1")),
      reg_(reg) {
    MSFlexGrid1.onClick = [this] { MSFlexGrid1_Click(); };
    // Only the operator's edits spread into the selection: the click's own
    // copy into the box must not overwrite a dragged range.
    core::guardRecordField(app, Text1, [this] { Text1_Change(); });
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
}

void NameRegister::placeControls(int width, int height) {
    Combo1.place(120, 120, 2400, 330);
    Combo2.place(2640, 120, 2800, 330);
    Command2.place(5640, 90, 1100, 400);
    Command3.place(6860, 90, 1100, 400);
    Label1.place(8160, 150, 3000, 330);
    Text1.place(120, 600, 8000, 360);
    // Leaves 120 free on the left and on the right, 240 together; below, the top of 1080 plus a
    // margin of 240 makes 1320.
    MSFlexGrid1.place(120, 1080, width - 240, height - 1320);
}

void NameRegister::load() {
    MSFlexGrid1.setVisible(false);
    MSFlexGrid1.setRedraw(false);
    BlockWindow::load();
    Label1.setCaption(QString());
    MSFlexGrid1.setRow(1);
    MSFlexGrid1.setCol(1);
}

void NameRegister::refresh(std::string_view what) {
    if (what == "AK") Label1.setCaption(kWritten);
}

void NameRegister::MSFlexGrid1_Click() {
    Text1.setText(MSFlexGrid1.Text());
    Text1.SetFocus();
}

void NameRegister::Text1_Change() { MSFlexGrid1.fillSelection(Text1.Text()); }

void NameRegister::Command2_Click() {
    Read r;
    r.at = shownSelection();
    r.body = readBody();
    r.reply = reg_.reply;
    r.sent = [this] { Label1.setCaption(kReading); };
    runRead(app, r);
}

// A cell passes only if cleaning leaves it unchanged. Command3_Click joins the cells with TABs, so
// a TAB inside one would add a column to the stored line. The search stops at the first bad cell,
// so one refusal is shown at a time.
bool NameRegister::fieldsFit() {
    for (int r = 1; r < MSFlexGrid1.Rows(); ++r)
        for (int c = 1; c < MSFlexGrid1.Cols(); ++c) {
            const QString cell = MSFlexGrid1.TextMatrix(r, c);
            if (core::cleanRecordField(cell).text == cell) continue;
            refuse(app, cellName(MSFlexGrid1, r, c), QStringLiteral("TAB・改行・Shift_JIS にない文字を含まない文字"));
            return false;
        }
    return true;
}

// Rewrites the ruled columns in the grid itself, so that the file lines are taken from the
// corrected texts, as the frame is.
void NameRegister::applyRules() {
    for (const auto& [col, rule] : reg_.rules)
        for (int r = 1; r < MSFlexGrid1.Rows(); ++r) {
            const QString cell = MSFlexGrid1.TextMatrix(r, col);
            switch (rule) {
                case CellRule::Skip:
                    MSFlexGrid1.setTextMatrix(r, col, skipFlag(cell));
                    break;
                case CellRule::Correction:
                    MSFlexGrid1.setTextMatrix(r, col, correctionValue(cell));
                    break;
                case CellRule::FanCurrent:
                    MSFlexGrid1.setTextMatrix(r, col, fanCurrent(cell));
                    break;
            }
        }
}

void NameRegister::Command3_Click() {
    if (!fieldsFit()) return;
    // Asked before applyRules, so that a group without a valid file name leaves the cells as
    // typed.
    const auto file = nameFile();
    if (!file) {
        refuse(app, QStringLiteral("グループ ") + app.g.Grp_No, QStringLiteral("2 桁の数字"));
        return;
    }
    MSFlexGrid1.setRedraw(false);
    applyRules();
    const auto body = writeBody();
    if (!body) {
        // writeBody has already told the operator; only the redraw switched off above must come
        // back on. The corrected cells stay in the grid.
        MSFlexGrid1.setRedraw(true);
        return;
    }
    Write w;
    w.file = *file;
    for (int r = 1; r < MSFlexGrid1.Rows(); ++r) {
        QStringList cells;
        for (int c = 1; c < MSFlexGrid1.Cols(); ++c) cells << MSFlexGrid1.TextMatrix(r, c);
        w.lines << cells.join(u'\t');
    }
    w.body = *body;
    w.sender = number();
    // The store takes up the file just written.
    w.sent = [this] {
        // Form_No must hold this register's number for the later "AK" to reach refresh, which then
        // shows kWritten.
        app.g.Form_No = number();
        reloadStore();
        Label1.setCaption(kWriting);
    };
    runWrite(app, w);
    MSFlexGrid1.setRedraw(true);
    MSFlexGrid1.setRow(1);
    MSFlexGrid1.setCol(1);
}

}  // namespace settings_ac
