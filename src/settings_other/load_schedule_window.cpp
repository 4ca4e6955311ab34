/*
 * Edits the half-hour schedule of eight loads, half a day at a time. Cells hold "ON", "AL" or
 * nothing, and scheduleLines() turns them into digits, one line for each load. The file keeps
 * those lines, while halfHourMajor() regroups them for the frame. The half day held in AM_PM and
 * shownHalf decides the hour headings and the command code, so it is set before the headings or
 * the grid are filled.
 */
#include "settings_other/load_schedule_window.h"

#include "core/services.h"
#include "core/settings_file_reads.h"
#include "settings_other/frames.h"

namespace settings_other {

using core::App;
using core::SettingsKind;
using settings_ac::Read;
using settings_ac::Write;

namespace {

const QString kAm = QStringLiteral("午前"), kPm = QStringLiteral("午後");
const QColor kHalfPast(180, 255, 180);

LoadBlockSpec particulars() {
    LoadBlockSpec s;
    s.columns = {{QStringLiteral("番号"), 800}, {QStringLiteral("CH 名"), 2690}};
    // Columns 2 to 25 are 24 half hours. An even column starts an hour and shows (c - 2) / 2, so
    // column 2 reads 0 and column 24 reads 11; the odd column after it is the half past and has no
    // heading.
    for (int c = 2; c <= 25; ++c) s.columns.push_back({c % 2 == 0 ? QString::number((c - 2) / 2) : QString(), 500});
    s.blockText = QStringLiteral("  制御のｽｹｼﾞｭｰﾙ設定　: ");
    s.kind = SettingsKind::LOADTM;
    for (int c = 3; c <= 25; c += 2) s.tints.push_back({c, kHalfPast});
    return s;
}

// Each cell gives exactly one digit, and an empty or unknown text counts as 0, so a line cannot
// become shorter through a cleared cell. The texts have no trailing blank here.
QChar code(const QString& cell) {
    if (cell == QLatin1String("ON")) return u'1';
    if (cell == QLatin1String("AL")) return u'2';
    return u'0';
}

}  // namespace

// Returns eight lines of 24 digits. The half hour in column c stands at index c - 2 of its line.
QStringList scheduleLines(const ui::Grid& grid) {
    QStringList out;
    for (int r = 1; r <= 8; ++r) {
        QString line;
        for (int c = 2; c <= 25; ++c) line += code(grid.TextMatrix(r, c));
        out << line;
    }
    return out;
}

// Swaps rows and columns: the first eight digits are the first half hour of loads 1 to 8, the next
// eight the second half hour. Load 3 at half hour index 5 lands at index 5 * 8 + 2 = 42 of 192.
// The lines must have 24 digits each, because a missing digit adds nothing and moves all later
// ones forward.
QString halfHourMajor(const QStringList& lines) {
    QString out;
    for (int j = 0; j < 24; ++j)
        for (const QString& line : lines) out += line.mid(j, 1);
    return out;
}

Form33::Form33(App& a)
    : LoadBlockWindow(a, {Number, QStringLiteral("負荷制御 スケジュール"), 3000, 3000, 16200, 5700}, particulars()),
      Command1(*this, QStringLiteral("Command1"), kAm),
      Command3(*this, QStringLiteral("Command3"), QStringLiteral("読取")),
      Command2(*this, QStringLiteral("Command2"), QStringLiteral("書込")),
      Command4(*this, QStringLiteral("Command4"), QStringLiteral("制御実行")),
      Command6(*this, QStringLiteral("Command6"), QStringLiteral("警報制御")),
      Command5(*this, QStringLiteral("Command5"), QStringLiteral("設定解除")),
      StatusBar1(*this, QStringLiteral("StatusBar1"), 2) {
    Combo1.place(120, 120, 2200, 330);
    Combo2.place(2440, 120, 2800, 330);
    Command1.place(5500, 100, 1000, 400);
    Command4.place(6900, 100, 1200, 400);
    Command6.place(8200, 100, 1200, 400);
    Command5.place(9500, 100, 1200, 400);
    Command3.place(11400, 100, 1000, 400);
    Command2.place(12500, 100, 1000, 400);
    MSFlexGrid1.place(120, 620, 15960, 4600);
    StatusBar1.setPanelWidth(1, 1500);
    // The texts given to these three buttons are the ones code() turns into 1, 2 and 0, so a
    // change here needs the same change there.
    settings_ac::fillButton(Command4, MSFlexGrid1, QStringLiteral("ON"));
    settings_ac::fillButton(Command6, MSFlexGrid1, QStringLiteral("AL"));
    settings_ac::fillButton(Command5, MSFlexGrid1, QString());
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    mirrorInto(StatusBar1, 500);
}

void Form33::load() {
    // Every opening shows the morning of block 1.
    app.g.AM_PM = QStringLiteral("AM");
    shownHalf = app.g.AM_PM;
    LoadBlockWindow::load();
    for (int c = 3; c <= 25; c += 2) MSFlexGrid1.setCellBackColorAt(0, c, kHalfPast);
}

void Form33::hourHeadings() {
    // Both half days use the same twelve even columns. Column 8 (h = 3) reads 3 in the morning and
    // 15 in the afternoon.
    const int first = shownHalf == QLatin1String("PM") ? 12 : 0;
    for (int h = 0; h < 12; ++h) MSFlexGrid1.setTextMatrix(0, 2 * h + 2, QString::number(first + h));
}

void Form33::Command1_Click() {
    // The grid is hidden and its redrawing is off while headings and cells change, so a mix of
    // both half days is not seen. Both settings must be restored at the end.
    MSFlexGrid1.setVisible(false);
    MSFlexGrid1.setRedraw(false);
    // The caption names the half day now shown, so the click moves to the other one.
    const bool toAm = Command1.Caption() != kAm;
    Command1.setCaption(toAm ? kAm : kPm);
    Command1.setBackColor(toAm ? QColor(125, 255, 125) : QColor(255, 125, 125));
    // The new half day has to be in place before the next calls: hourHeadings() goes by shownHalf,
    // and the block must be loaded for the half day the headings show.
    app.g.AM_PM = toAm ? QStringLiteral("AM") : QStringLiteral("PM");
    shownHalf = app.g.AM_PM;
    hourHeadings();
    // Edits of the other half day are dropped: the grid shows the file.
    loadShown(SettingsKind::LOADTM);
    MSFlexGrid1.setVisible(true);
    MSFlexGrid1.setRedraw(true);
}

void Form33::Command3_Click() {
    Read r;
    r.at = shownSelection();
    // The half day comes from the selection in the Read and not from the button, so the command
    // and the selection agree. "PM" gives LPR, anything else LAR.
    r.body = loadBody(r.at.amPm == QLatin1String("PM") ? QStringLiteral("LPR") : QStringLiteral("LAR"), r.at.sel);
    r.reply = core::reply::LoadSchedule;
    r.text = QStringLiteral("制御 ｽｹｼﾞｭｰﾙ ﾃﾞｰﾀ 読み込み中");
    settings_ac::runRead(app, r);
}

void Form33::Command2_Click() {
    // One selection supplies the path, the half day and the block, so the file and the frame
    // describe the same part of the schedule.
    const auto at = shownSelection();
    Write w;
    w.file = core::settingsPath(SettingsKind::LOADTM, at).value_or(QString());
    w.lines = scheduleLines(MSFlexGrid1);
    w.text = QStringLiteral("制御 ｽｹｼﾞｭｰﾙ ﾃﾞｰﾀ 書き込み中");
    w.refill = [this] { loadShown(SettingsKind::LOADTM); };
    // The file keeps one line a load, the frame one group of eight loads a half hour.
    w.body = loadBody(at.amPm == QLatin1String("PM") ? QStringLiteral("LPW") : QStringLiteral("LAW"), at.sel,
                      halfHourMajor(w.lines));
    settings_ac::runWrite(app, w);
}

}  // namespace settings_other
