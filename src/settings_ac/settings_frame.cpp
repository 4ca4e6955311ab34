/*
 * Runs what settings windows have in common: opening and closing them, and the steps behind their
 * read and write buttons. Form_Load and Form_Unload call the derived window's load() and
 * unloaded() last, once the frame's own steps are through. runRead gives up at the first step that
 * fails, while runWrite gives up only when the file cannot be written. Box checks end in refuse(),
 * which puts one sentence into both the status text and a message box. BoxColumn::record() counts
 * on valid() having passed first.
 */
#include "settings_ac/settings_frame.h"

#include <QStatusBar>

#include "core/services.h"
#include "core/settings_file_reads.h"
#include "link/services.h"

namespace settings_ac {

using core::App;

SettingsWindow::SettingsWindow(App& a, const WindowSpec& desc)
    : ui::Window(desc.number, desc.caption), app(a), spec_(desc) {
    // Both sizes must be positive: a spec that gives just one of them is treated like one that
    // gives neither.
    if (desc.width > 0 && desc.height > 0) setSize(desc.width, desc.height);
}

void SettingsWindow::mirrorInto(ui::StatusBar& bar, int intervalMs) {
    // Along the bottom of the window, as every settings window has it.
    if (spec_.height > 0) ui::placeWidget(bar.widget(), 0, spec_.height - 360, spec_.width, 360);
    mirror_.emplace(app, bar, intervalMs);
}

void SettingsWindow::mirrorInto(ui::Label& label, int intervalMs) { mirror_.emplace(app, label, intervalMs); }

void SettingsWindow::Form_Load() {
    setPosition(spec_.left, spec_.top);
    load();
}

void SettingsWindow::Form_Unload() {
    // The window lingers until the running handler returns: no more copies.
    if (mirror_) mirror_->Timer1.setEnabled(false);
    if (!spec_.keepsStatus) app.g.Status_Msg.clear();
    if (!spec_.keepsFormNo) app.g.Form_No = 1;
    app.setPanel2(kViewerTitle);
    unloaded();
}

core::SettingsSelection SettingsWindow::selectionFor(core::SettingsKind kind) const {
    return core::selectionOf(app, kind, shownSel, shownHalf);
}

void SettingsWindow::loadShown(core::SettingsKind kind) { core::Load_Settings(app, kind, selectionFor(kind)); }

bool runRead(App& app, const Read& r) {
    if (r.textWhenClosed && !r.text.isEmpty()) app.setStatus(r.text);
    if (!app.port || !app.port->PortOpen()) return false;
    // Recorded before the frame leaves, so that no answer can overtake it.
    if (!r.reply.isEmpty()) core::Record_Settings_Read(app, r.reply, r.at);
    if (!mlink::Send_Body(app, r.body)) return false;
    if (!r.textWhenClosed && !r.text.isEmpty()) app.setStatus(r.text);
    if (r.sent) r.sent();
    return true;
}

bool runWrite(App& app, const Write& w) {
    using TextAt = Write::TextAt;
    if (w.textAt == TextAt::BeforeFile && !w.text.isEmpty()) app.setStatus(w.text);
    // A record takes precedence: when it is set, `lines` is ignored even if filled.
    const bool written = w.record ? app.files.writeRecord(w.file, *w.record) : app.files.writeLines(w.file, w.lines);
    if (!written) {
        // Files has put the failure into the status text; the operator must
        // not take the unsent write for a stored one.
        app.dialogs.msgBox(
            {app.g.Status_Msg, QStringLiteral("書き込みエラー"), core::Buttons::OK, core::Icon::Warning});
        return false;
    }
    if (w.textAt == TextAt::AfterFile && !w.text.isEmpty()) app.setStatus(w.text);
    if (w.refill) w.refill();
    // Tested from left to right: an empty body or a missing or closed port skips the send. The
    // write still returns true then, since the result speaks for the file and not for the frame.
    if (!w.body.isEmpty() && app.port && app.port->PortOpen() && mlink::Send_Acknowledged(app, w.body, w.sender)) {
        if (w.textAt == TextAt::AfterSend && !w.text.isEmpty()) app.setStatus(w.text);
        if (w.sent) w.sent();
    }
    if (w.done) w.done();
    return true;
}

void refuse(App& app, const QString& where, const QString& accepted) {
    const QString text = where + QStringLiteral(" は ") + accepted + QStringLiteral(" で入力してください");
    app.setStatus(text);
    app.dialogs.msgBox({text, QStringLiteral("入力エラー"), core::Buttons::OK, core::Icon::Warning});
}

QString cellName(const ui::Grid& grid, int row, int col) {
    return grid.TextMatrix(row, 0) + u' ' + grid.TextMatrix(0, col);
}

QString boxName(const QString& caption) {
    // Colons and blanks of both widths are taken off one at a time, so "注意実行目標値 ：" first loses the
    // colon and then the blank before it.
    QString s = caption.trimmed();
    while (!s.isEmpty() && (s.endsWith(u'：') || s.endsWith(u':') || s.endsWith(u' ') || s.endsWith(u'　'))) s.chop(1);
    return s.trimmed();
}

bool digitBox(App& app, const ui::TextBox& box, const QString& caption, int maxLen) {
    const QString t = box.Text();
    // Empty text has to fail here, because the loop below runs zero times for it and would leave
    // `ok` true.
    bool ok = !t.isEmpty() && t.size() <= maxLen;
    // Compared with 0 to 9 directly: QChar::isDigit would also accept full-width digits.
    for (QChar c : t) ok = ok && c >= u'0' && c <= u'9';
    if (ok) return true;
    refuse(app, boxName(caption),
           maxLen == 1 ? QStringLiteral("1 桁の数字") : QStringLiteral("1～%1 桁の数字").arg(maxLen));
    return false;
}

void numericBox(App& app, ui::TextBox& box, int maxLen, const QString& hint) {
    box.setNumeric(true);
    box.setMaxLength(maxLen);
    // The handler keeps its own copy of the hint but only a reference to the application, which
    // must outlive the box.
    if (!hint.isEmpty()) box.onClick = [&app, hint] { app.setStatus(hint); };
}

void fillButton(ui::CommandButton& button, ui::Grid& grid, const QString& value) {
    // The grid is held by reference, so it must still exist whenever the button can be clicked.
    button.onClick = [&grid, value] { grid.fillSelection(value); };
}

void valueList(ui::ListBox& list, ui::Grid& grid) {
    list.onClick = [&list, &grid] {
        if (list.ListIndex() >= 0) grid.fillSelection(list.List(list.ListIndex()));
    };
}

BoxColumn::BoxColumn(App& app, ui::Window& window, std::vector<BoxRow> rows, int left, int top, int rowHeight,
                     int captionWidth)
    : app_(app), rows_(std::move(rows)) {
    // Loops over the member: the parameter `rows` has been moved from by now.
    for (size_t i = 0; i < rows_.size(); ++i) {
        const BoxRow& r = rows_[i];
        const int y = top + static_cast<int>(i) * rowHeight;
        const QString n = QString::number(i + 1);
        captions_.push_back(std::make_unique<ui::Label>(window, QStringLiteral("Caption") + n, r.caption));
        units_.push_back(std::make_unique<ui::Label>(window, QStringLiteral("Unit") + n, r.unit));
        captions_.back()->place(left, y + 30, captionWidth, 330);
        // The box starts 60 twips after the caption and is 1000 wide, and the unit follows another
        // 60 later. With left 120 and captionWidth 2800 the box is at 2980 and the unit at 4040.
        r.box->place(left + captionWidth + 60, y, 1000, 360);
        units_.back()->place(left + captionWidth + 1120, y + 30, 600, 330);
        numericBox(app, *r.box, r.maxLen, r.hint);
    }
}

bool BoxColumn::valid() const {
    for (const BoxRow& r : rows_)
        if (!digitBox(app_, *r.box, r.caption, r.maxLen)) return false;
    return true;
}

QString BoxColumn::record() const {
    QString out;
    // Padding lengthens but does not cut: with maxLen 4, "75" becomes "0075", while five digits
    // would stay five and shift every later field.
    for (const BoxRow& r : rows_) out += r.box->Text().rightJustified(r.maxLen, u'0');
    return out;
}

}  // namespace settings_ac
