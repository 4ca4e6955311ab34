/*
 * Wires the 読取 and 書込 buttons and turns each press into one request for runRead() or runWrite(). A
 * read takes its frame from readBody(). A write first passes the box checks and restValid(), then
 * builds the record once, so the file, the frame and written() get the same text.
 */
#include "settings_ac/box_window.h"

namespace settings_ac {

using core::App;

BoxWindow::BoxWindow(App& a, const WindowSpec& desc, const BoxWindowSpec& boxes)
    : SettingsWindow(a, desc),
      Command2(*this, QStringLiteral("Command2"), QStringLiteral("読取")),
      Command1(*this, QStringLiteral("Command1"), QStringLiteral("書込")),
      StatusBar1(*this, QStringLiteral("StatusBar1"), 2),
      spec_(boxes) {
    Command2.place(desc.width - 2400, 120, 1000, 420);
    Command1.place(desc.width - 1300, 120, 1000, 420);
    StatusBar1.setPanelWidth(1, 1200);
    Command2.onClick = [this] { Command2_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    mirrorInto(StatusBar1);
}

void BoxWindow::setBoxes(std::vector<BoxRow> rows, int left, int top) {
    boxes_.emplace(app, *this, std::move(rows), left, top);
}

void BoxWindow::Command2_Click() {
    Read r;
    r.body = readBody();
    r.text = spec_.readText;
    runRead(app, r);
}

void BoxWindow::Command1_Click() {
    // A window that has not called setBoxes() skips this check, but it must then override
    // record(), whose default dereferences the boxes.
    if (boxes_ && !boxes_->valid()) return;
    if (!restValid()) return;
    const QString rec = record();
    Write w;
    w.file = spec_.file;
    w.record = rec;
    w.text = spec_.writeText;
    w.refill = [this] { reload(); };
    w.body = writeBody(rec);
    w.done = [this, rec] { written(rec); };
    runWrite(app, w);
}

}  // namespace settings_ac
