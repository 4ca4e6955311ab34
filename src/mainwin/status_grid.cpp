/*
 * Gives the status grids their look and turns the characters of a status field into coloured
 * cells. A run character goes through runMarks, and its marks go with the state character into
 * operatingState; neither touches a grid. paintMarks then merges both results into one row,
 * normally inside repaintHidden so that the table is not seen changing. The timer helpers begin
 * and end the one-second refresh, and closing also resets the shared message and window number.
 */
#include "mainwin/status_grid.h"

#include "core/services.h"

namespace mainwin {

using namespace core;

namespace {
const QColor kGround(192, 255, 192);
const QColor kFixed(128, 255, 128);
}  // namespace

void styleStatusGrid(ui::Grid& grid) {
    compactRows(grid);
    grid.setBackColor(kGround);
    grid.setBackColorFixed(kFixed);
    grid.setBackColorSel(kFixed);
}

void setStatusColumns(ui::Grid& grid, std::span<const StatusColumn> columns) {
    int c = 0;
    for (const StatusColumn& col : columns) {
        grid.setColWidth(c, col.width);
        grid.setTextMatrix(0, c, col.header);
        ++c;
    }
}

// With prefix "CH_" and size 10 the second item reads "CH_11--CH_20". Items are added to what the
// list holds, so a second call would list the blocks twice.
void fillBlockCombo(ui::ComboBox& combo, const QString& prefix, int blocks, int size) {
    const auto range = [&](int i) {
        return QStringLiteral("%1%2--%1%3").arg(prefix, two(size * (i - 1) + 1), two(size * i));
    };
    for (int i = 1; i <= blocks; ++i) combo.AddItem(range(i));
    combo.setText(range(1));
}

// The first refresh comes a second after this call, so a window that must show values at once has
// to paint them itself. Whatever `refresh` captures must live as long as the timer runs.
void refreshEverySecond(ui::Timer& timer, std::function<void()> refresh) {
    timer.setInterval(1000);
    timer.onTick = std::move(refresh);
    timer.setEnabled(true);
}

void closeStatusWindow(App& app, ui::Timer& timer) {
    timer.setEnabled(false);
    app.g.Status_Msg.clear();
    app.g.Form_No = 1;
    app.setPanel2(QStringLiteral("Tolvane_Viewer"));
}

// The grid ends visible and highlighted, whatever it was before. `change` must return normally,
// since the restoring calls come after it.
void whileHidden(ui::Grid& grid, const std::function<void()>& change) {
    grid.setHighLight(false);
    grid.setVisible(false);
    change();
    grid.setHighLight(true);
    grid.setVisible(true);
}

// The grid needs a row 1 and a column 1. An operator's selection does not survive the refresh.
void repaintHidden(ui::Grid& grid, const std::function<void()>& paintRows) {
    whileHidden(grid, paintRows);
    grid.setRow(1);
    grid.setCol(1);
}

void paintMark(ui::Grid& grid, int row, int col, const Mark& m) {
    grid.setCellBackColorAt(row, col, m.color);
    grid.setTextMatrix(row, col, m.text);
}

QChar fieldChar(const QString& field, int pos) {
    const QString one = mid(field, pos, 1);
    return one.isEmpty() ? QChar() : one[0];
}

// At most one of the three marks is filled. The others stay empty on the unlit colour, so painting
// them also puts out a lamp from the previous refresh. The letter codes of the main grid are not
// known here.
RunMarks runMarks(QChar c) {
    RunMarks m;
    switch (c.unicode()) {
        case u'1':
            m.run = {QStringLiteral("ON"), kRunGreen};
            break;
        case u'3':
            m.ctl = {QStringLiteral("ON"), kControlOrange};
            break;
        case u'0':
            m.stop = {QStringLiteral("off"), kStopBlue};
            break;
        default:
            m.known = false;
            break;
    }
    return m;
}

// The run marks matter for two codes only: '6' chooses its text by them and 'F' takes its colour
// from them.
OperatingState operatingState(QChar c, const RunMarks& marks) {
    OperatingState s;
    switch (c.unicode()) {
        case u'0':
            s.text = QStringLiteral("　通常運転");
            break;
        case u'1':
            s.text = QStringLiteral(" 緊急停止対象外設定 ");
            break;
        case u'2':
            s.text = QStringLiteral(" 緊急停止対象外内部 ");
            break;
        case u'3':
            s.text = QStringLiteral(" 制御中 ");
            break;
        case u'G':
            s.text = QStringLiteral(" 注意警報 制御中 ");
            break;
        case u'H':
            s.text = QStringLiteral(" 警戒警報 制御中 ");
            break;
        case u'4':
            s.text = QStringLiteral(" 限界警報 制御中 ");
            break;
        case u'5':
            s.text = QStringLiteral(" 交互 非制御中 ");
            break;
        case u'6':
            // This compares the text that runMarks sets, so a new wording for the run mark there
            // must be repeated here.
            s.text = marks.run.text == QLatin1String("ON") ? QStringLiteral(" 制御準備中   ")
                                                           : QStringLiteral(" COMP 停止中  ");
            break;
        case u'7':
            s.text = QStringLiteral(" 連続 制御中 ");
            break;
        case u'8':
            s.text = QStringLiteral(" 制御対象外設定 ");
            s.fault = {QStringLiteral("OUT1"), kStopBlue};
            break;
        case u'9':
            s.text = QStringLiteral(" 制御エラー ");
            s.fault = {QStringLiteral("CPER"), QColor(255, 200, 0)};
            break;
        case u'A':
            s.text = QStringLiteral(" SW_OFFモード ");
            s.fault = {QStringLiteral("OUT2"), kStopBlue};
            break;
        case u'E':
            s.text = QStringLiteral(" 通信エラー ");
            s.fault = {QStringLiteral("CMER"), QColor(255, 255, 0)};
            s.clearsStop = true;
            break;
        case u'F':
            // An empty fault cell in the control mark's colour: orange when the run character was
            // '3', otherwise unlit.
            s.fault = {QString(), marks.ctl.color};
            s.known = false;
            break;
        default:
            s.known = false;
            break;
    }
    return s;
}

// All four cells are written on each call, empty marks included, so nothing of the row's former
// state remains in columns 2 to 5.
void paintMarks(ui::Grid& grid, int row, const RunMarks& marks, const OperatingState& state) {
    paintMark(grid, row, 2, marks.run);
    paintMark(grid, row, 3, marks.ctl);
    paintMark(grid, row, 4, state.clearsStop ? Mark{} : marks.stop);
    paintMark(grid, row, 5, state.fault);
}

}  // namespace mainwin
