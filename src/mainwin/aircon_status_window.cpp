/*
 * Fills a grid with ten channels at a time, one row each, from the shared state in app.g. The
 * block picked in Combo1 decides which ten: with a zero-based block p, row i is channel 10 * p +
 * i. Picking a block resets the row labels and names, while Show_Aircon_Status, run at load and
 * from Timer1, writes the readings and marks. A pass may skip some cells and leave their old text,
 * so the block change has to clear those itself.
 */
#include "mainwin/aircon_status_window.h"

#include "mainwin/status_grid.h"

namespace mainwin {

using namespace core;

Form12::Form12(App& a)
    : ui::Window(Number, QStringLiteral("空調機動作状態")),
      app(a),
      MSFlexGrid1(*this, QStringLiteral("MSFlexGrid1"), 11, 11, 1, 2),
      Combo1(*this, QStringLiteral("Combo1")),
      Combo2(*this, QStringLiteral("Combo2")),
      Command1(*this, QStringLiteral("Command1"), QStringLiteral("日別 動作状態")),
      Timer1(a.timers, QStringLiteral("Timer1")),
      Timer2(a.timers, QStringLiteral("Timer2")) {
    setSize(14300, 4500);
    Combo1.place(120, 120, 2400, 330);
    Combo2.place(2700, 120, 3600, 330);
    Command1.place(11900, 80, 2200, 420);
    MSFlexGrid1.place(120, 600, 14060, 3400);
    styleStatusGrid(MSFlexGrid1);
    fillBlockCombo(Combo1, QStringLiteral("CH_"), 9, 10);
    Combo1.onClick = [this] { Combo1_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    refreshEverySecond(Timer1, [this] { Show_Aircon_Status(); });
}

void Form12::Form_Load() {
    auto& g = app.g;
    setPosition(800, 4800);
    // The entries are grid columns 0 to 10 in order. The painting code addresses them by number (7
    // state text, 8 power, 9 temperature, 10 season), so moving an entry means changing those
    // numbers too.
    const StatusColumn columns[] = {{1000, QStringLiteral("ＣＨ_番号")},  {2930, QStringLiteral("ＣＨ 名称")},
                                    {700, QStringLiteral("運転")},        {700, QStringLiteral("制御")},
                                    {700, QStringLiteral("停止")},        {700, QStringLiteral("異常")},
                                    {700, QStringLiteral("強制")},        {2400, QStringLiteral("        動作状態 ")},
                                    {1300, QStringLiteral("現在電力  ")}, {1310, QStringLiteral(" 温度データ")},
                                    {1320, QStringLiteral(" 季節_時限")}};
    setStatusColumns(MSFlexGrid1, columns);
    for (int c : {0, 2, 3, 4, 5, 6, 10}) MSFlexGrid1.setColAlignment(c, ui::Align::Center);
    MSFlexGrid1.setColAlignment(1, ui::Align::LeftBottom);
    MSFlexGrid1.setColAlignment(7, ui::Align::Left);
    MSFlexGrid1.setColAlignment(8, ui::Align::Right);
    MSFlexGrid1.setColAlignment(9, ui::Align::General);
    for (int c = 0; c <= 2; ++c) MSFlexGrid1.setFixedAlignment(c, ui::Align::Center);
    for (int r = 1; r <= 10; ++r) MSFlexGrid1.setTextMatrix(r, 0, QStringLiteral("ＣＨ_") + QString::number(r));

    // Block 1 agrees with block(), which gives 0 while nothing is selected. The order of block,
    // load, Form_No and show is the same as in Combo1_Click.
    g.CH_Block = QStringLiteral("1");
    Load_CH_Names(app);
    g.Form_No = Number;
    Show_CH_Names(app);
    fillGroupList(app, Combo2);

    MSFlexGrid1.setHighLight(true);
    MSFlexGrid1.setVisible(true);
    // Fills the rows at once instead of leaving them empty until the first tick of Timer1.
    Show_Aircon_Status();
}

void Form12::Form_Unload() { closeStatusWindow(app, Timer1); }

// A negative index (nothing selected) counts as the first block, so callers can compute channel
// numbers and store indexes from it without a check.
int Form12::block() const { return std::max(Combo1.ListIndex(), 0); }

void Form12::Combo1_Click() {
    auto& g = app.g;
    whileHidden(MSFlexGrid1, [&] {
        const int p = block();
        // CH_Block is text and counts from 1, while p counts from 0. Row 3 of block p = 2 is
        // labelled CH_23.
        g.CH_Block = QString::number(p + 1);
        g.CH_Block_Name = Combo1.List(p);
        for (int i = 1; i <= 10; ++i) {
            MSFlexGrid1.setTextMatrix(i, 0, QStringLiteral("CH_") + two(10 * p + i));
            // These cells are not rewritten on every pass: a channel without a sensor or reading
            // skips column 9, and an empty mode string skips column 10. Without this the previous
            // block's text would stay beside the new channels.
            for (int c : {1, 9, 10}) MSFlexGrid1.setTextMatrix(i, c, QString());
        }
        Load_CH_Names(app);
        g.Form_No = Number;
        Show_CH_Names(app);
    });
}

void Form12::Command1_Click() {
    app.setPanel2(QStringLiteral(" 空調制御 解析"));
    app.forms.showByNumber(46);
}

void Form12::Show_Aircon_Status() {
    repaintHidden(MSFlexGrid1, [this] {
        showTemperatures();
        showChannels();
    });
}

// Writes only column 9. A channel with sensor number 0, or whose sensor has an empty record, keeps
// the text the cell already has.
void Form12::showTemperatures() {
    const auto& g = app.g;
    ui::Grid& grid = MSFlexGrid1;
    const int p = block();
    for (int i = 1; i <= 10; ++i) {
        const int c = 10 * p + i;
        bool ok = false;
        const long long s = cellWhole(g.Form19.cell(c, Aircon_Channel_Record::TempSensorNo), &ok);
        if (ok && s == 0) continue;
        // Sensor numbers count from 1, so the highest valid one equals the size of Form36. This
        // test must stay ahead of the indexing below; a cell that is not a whole number also ends
        // here as a sensor fault.
        if (!ok || s < 1 || s > static_cast<long long>(g.Form36.size())) {
            grid.setTextMatrix(i, 9, QStringLiteral("ｾﾝｻｰ異常"));
            continue;
        }
        const QString& rec = g.Form36[s - 1];
        if (rec.isEmpty()) continue;
        QString kind;
        // Character 1 is copied in front of the value, characters 2 to 4 are tenths of a degree,
        // and character 5 selects the suffix. "+253I" becomes "+25.3_℃ In"; an unlisted letter
        // gives no suffix.
        const QString k = mid(rec, 5, 1);
        if (k == QLatin1String("I")) kind = QStringLiteral("In");
        if (k == QLatin1String("U")) kind = QStringLiteral("Hi");
        if (k == QLatin1String("L")) kind = QStringLiteral("Lo");
        const QString digits = mid(rec, 2, 3);
        if (!isNumeric(digits)) {
            grid.setTextMatrix(i, 9, QStringLiteral("ｾﾝｻｰ異常"));
            continue;
        }
        grid.setTextMatrix(
            i, 9, mid(rec, 1, 1) + format(val(digits) / 10.0, QStringLiteral("00.0")) + QStringLiteral("_℃ ") + kind);
    }
}

void Form12::showChannels() {
    const auto& g = app.g;
    ui::Grid& grid = MSFlexGrid1;
    const int p = block();
    // The status and mode strings are stored from index 1, one string per block, so block p = 0
    // reads element 1.
    const int n = p + 1;
    const QString& fields = g.Koki_WS_Data[n];
    const QString& modes = g.Koki_WS_Sub[n];

    for (int i = 1; i <= 10; ++i) {
        const int c = 10 * p + i;
        // Each channel owns five characters: row 3 starts at 5 * 2 + 1 = 11 and takes characters
        // 11 to 15.
        const QString field = mid(fields, 5 * (i - 1) + 1, 5);

        // A channel on a schedule sends 'A', 'B', 'C' for stop, run, control.
        QChar first = fieldChar(field, 1);
        // The letters are folded into the digits so that runMarks needs no schedule case. The flag
        // is kept because column 10 still has to tell the two apart: 'C' is marked like '3' but
        // can show the schedule text there.
        const bool schedule = first == u'A' || first == u'B' || first == u'C';
        if (schedule) first = first == u'A' ? u'0' : first == u'B' ? u'1' : u'3';
        const RunMarks marks = runMarks(first);

        const QChar second = fieldChar(field, 2);
        // The second character gives the state together with the run marks. The switch may replace
        // that state, so nothing is painted until it is done.
        OperatingState state = operatingState(second, marks);
        // Stays a default mark for codes not listed below. Column 6 is painted from it on every
        // pass, so an earlier ON or OFF mark does not linger.
        Mark forced;
        switch (second.unicode()) {
            case u'1':
                forced = {QStringLiteral("OFF1"), kStopBlue};
                break;
            case u'2':
                forced = {QStringLiteral("OFF2"), kStopBlue};
                break;
            case u'G':
                forced = {QStringLiteral("ON"), QColor(254, 255, 0)};
                break;
            case u'H':
                forced = {QStringLiteral("ON"), QColor(254, 220, 0)};
                break;
            case u'4':
                forced = {QStringLiteral("ON"), kControlOrange};
                break;
            case u'T':
                state = {QStringLiteral(" 温度ｾﾝｻｰ異常 "), {QStringLiteral(" THMER"), QColor(255, 255, 0)}};
                break;
            case u'F':
                // No text here: the cell only takes the colour of the run mark.
                forced = {QString(), marks.run.color};
                break;
            default:
                break;
        }
        paintMarks(grid, i, marks, state);
        paintMark(grid, i, 6, forced);
        grid.setTextMatrix(i, 7, state.text);
        // Power is worked out only when both characters were recognised; otherwise the cell is
        // blanked, not left with an old figure.
        grid.setTextMatrix(i, 8, marks.known && state.known ? kwText(airconChannelW(app, c, field, false)) : QString());

        if (!modes.isEmpty()) {
            // Two characters per channel: row 3 reads characters 5 and 6.
            const QString m1 = mid(modes, 2 * i - 1, 1);
            const QString m2 = mid(modes, 2 * i, 1);
            QString season;
            // Codes 9, 8 and 7 win over the schedule text, so a scheduled channel with one of them
            // shows that code's text instead.
            if (m1 == QLatin1String("9")) {
                season = QStringLiteral("制御休止");
            } else if (m1 == QLatin1String("8")) {
                season = QStringLiteral("曜日制御");
            } else if (m1 == QLatin1String("7")) {
                season = QStringLiteral("  SKIP  ");
            } else if (schedule) {
                season = QStringLiteral("ｽｹｼﾞｭｰﾙ");
            } else {
                // A zero or absent character adds nothing: "23" gives "S_2_ Z_3", "20" gives
                // "S_2", and "00" blanks the cell.
                if (!m1.isEmpty() && m1 != QLatin1String("0")) season += QStringLiteral("S_") + m1;
                if (!m2.isEmpty() && m2 != QLatin1String("0")) season += QStringLiteral("_ Z_") + m2;
            }
            grid.setTextMatrix(i, 10, season);
        }
    }
}

}  // namespace mainwin
