/*
 * Shows the power readings of 20 meters at a time in a two-row value grid, a name grid and a bar
 * per meter in a chart. The page number drives everything: meter numbers are 20 * (page_ - 1) plus
 * a row or column index, and the values come from pageValues as one string of four-character
 * fields. Loading, turning a page and the timer tick all run the same chart and grid routines, so
 * the views stay on one page. The page is also copied to g.TR_Page, which other code can change.
 */
#include "mainwin/power_status_window.h"

#include "mainwin/status_grid.h"

namespace mainwin {

using namespace core;

// Builds the controls once and ties their events to this object, so the handlers are valid only as
// long as the form lives. Contents that depend on the page or on stored readings are left to
// Form_Load.
Form41::Form41(App& a)
    : ui::Window(Number, QStringLiteral("電力計測状態")),
      app(a),
      MSFlexGrid1(*this, QStringLiteral("MSFlexGrid1"), 3, 11, 1, 1),
      MSFlexGrid2(*this, QStringLiteral("MSFlexGrid2"), 21, 2, 1, 1),
      MSChart1(*this, QStringLiteral("MSChart1")),
      Command1(*this, QStringLiteral("Command1"), QStringLiteral("戻る")),
      Command2(*this, QStringLiteral("Command2"), QStringLiteral("次頁")),
      Command3(*this, QStringLiteral("Command3"), QStringLiteral("日別動作状態")),
      Timer1(a.timers, QStringLiteral("Timer1")) {
    setSize(14400, 8500);
    MSFlexGrid1.place(120, 120, 14160, 960);
    MSFlexGrid2.place(120, 1250, 2960, 6360);
    MSChart1.place(3200, 1250, 11080, 6360);
    Command1.place(3200, 7800, 1500, 450);
    Command2.place(4850, 7800, 1500, 450);
    Command3.place(11980, 7800, 2300, 450);
    styleStatusGrid(MSFlexGrid1);
    styleStatusGrid(MSFlexGrid2);
    MSChart1.setSize(20, 1);
    MSChart1.setTitle(QStringLiteral("電力計測状態"));
    MSChart1.setAxisTitle(QStringLiteral("KW"));
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Timer1.setInterval(30000);
    Timer1.onTick = [this] { Timer1_Timer(); };
}

// Starts at page 1 on each load. page_ and g.TR_Page are set together because nameGrid gives out
// the name grid only while the two are equal.
void Form41::Form_Load() {
    auto& g = app.g;
    setPosition(1700, 4200);
    page_ = 1;
    g.TR_Page = 1;

    MSFlexGrid1.setVisible(false);
    MSFlexGrid1.setHighLight(false);
    MSFlexGrid1.setColWidth(0, 1890);
    // Column 0 is aligned like the others but keeps its own 1890 width, which the range labels
    // need.
    for (int c = 0; c <= 10; ++c) {
        if (c > 0) MSFlexGrid1.setColWidth(c, 1200);
        MSFlexGrid1.setColAlignment(c, ui::Align::Center);
        MSFlexGrid1.setFixedAlignment(c, ui::Align::Center);
    }
    MSFlexGrid1.setTextMatrix(0, 0, QStringLiteral("計測子機_番号"));
    writeHeaders();
    Timer1.restart(30000);

    MSFlexGrid2.setVisible(false);
    MSFlexGrid2.setHighLight(false);
    MSFlexGrid2.setColWidth(0, 1000);
    MSFlexGrid2.setColWidth(1, 1900);
    for (int c = 0; c <= 1; ++c) {
        MSFlexGrid2.setColAlignment(c, ui::Align::Center);
        MSFlexGrid2.setFixedAlignment(c, ui::Align::Center);
    }
    MSFlexGrid2.setTextMatrix(0, 0, QStringLiteral("子機番号"));
    MSFlexGrid2.setTextMatrix(0, 1, QStringLiteral("計測子機名"));
    for (ui::Grid* grid : {&MSFlexGrid1, &MSFlexGrid2}) {
        grid->setHighLight(true);
        grid->setVisible(true);
    }

    Load_TR_Names(app);
    MSChart1.setSize(20, 1);
    writeMeterLabels();
    Draw_Pwr_Chart();
    Show_Pwr_Page();
    g.Form_No = Number;
    Show_TR_Names(app);
    // The first refresh follows at once.
    Timer1.restart(50);
}

void Form41::Form_Unload() { closeStatusWindow(app, Timer1); }

// Each column heads two meters, ten apart, one for each value row: on page 2, a is 20 and column 3
// reads T23/33. The end of the second range is held at 99, so page 5 shows 99 there although a +
// 20 is 100.
void Form41::writeHeaders() {
    const int a = 20 * (page_ - 1);
    for (int c = 1; c <= 10; ++c) MSFlexGrid1.setTextMatrix(0, c, QStringLiteral("T%1/%2").arg(a + c).arg(a + c + 10));
    MSFlexGrid1.setTextMatrix(1, 0, QStringLiteral("TR_%1--TR_%2").arg(two(a + 1), two(a + 10)));
    MSFlexGrid1.setTextMatrix(2, 0, QStringLiteral("TR_%1--TR_%2").arg(two(a + 11), two(std::min(a + 20, 99))));
}

// Grid row i and chart row i must stand for the same meter, a + i; on page 3, row 5 is meter 45 in
// both.
void Form41::writeMeterLabels() {
    const int a = 20 * (page_ - 1);
    for (int i = 1; i <= 20; ++i) {
        MSFlexGrid2.setTextMatrix(i, 0, QStringLiteral("TR_") + two(a + i));
        MSChart1.setRow(i);
        MSChart1.setRowLabel(QStringLiteral("T_") + two(a + i));
    }
}

// Picks names by absolute meter number from page_, not g.TR_Page, so they match the labels even
// after the shared page was changed; page 2, row 1 takes entry 21.
void Form41::copyNames() {
    const int a = 20 * (page_ - 1);
    for (int i = 1; i <= 20; ++i) MSFlexGrid2.setTextMatrix(i, 1, app.g.Form40.cell(a + i, Power_Channel_Record::Name));
}

// Both page numbers change first, since the steps below work from them. The range 1 to 5 is kept
// by the button handlers, not checked here.
void Form41::turnPage(int page) {
    auto& g = app.g;
    page_ = page;
    g.TR_Page = page;
    Load_TR_Names(app);
    g.Form_No = Number;
    Show_TR_Names(app);
    writeMeterLabels();
    writeHeaders();
    Draw_Pwr_Chart();
    Show_Pwr_Page();
}

// Shows window 45 without calling Close_Sub_Forms or setting Form_No here.
void Form41::Command3_Click() {
    app.setPanel2(QStringLiteral(" 電力計測 解析"));
    app.forms.showByNumber(45);
}

void Form41::Timer1_Timer() {
    MSChart1.setVisible(false);
    Draw_Pwr_Chart();
    Show_Pwr_Page();
    // Names of this window's own page; the window code stays as it is.
    copyNames();
    MSChart1.setVisible(true);
    // Puts the 30-second wait back after the 50 ms one that Form_Load sets for the first tick.
    Timer1.restart(30000);
}

void Form41::Draw_Pwr_Chart() {
    auto& g = app.g;
    MSChart1.setVisible(false);
    whileHidden(MSFlexGrid1, [&] {
        // The added blanks let a short value string still be cut into fields.
        g.Pwr_Chart_Data = pageValues(app, page_) + QString(35, u' ');
        for (int i = 1; i <= 20; ++i) {
            MSChart1.setRow(i);
            // Fields hold tenths of a kW and mid counts from 1: i = 3 reads characters 9 to 12,
            // and "0125" is plotted as 12.5.
            MSChart1.setData(cint(val(mid(g.Pwr_Chart_Data, 4 * i - 3, 4))) / 10.0);
        }
    });
    MSFlexGrid2.setVisible(true);
    MSChart1.setVisible(true);
}

// The first ten values go to row 1 and the rest to row 2: i = 12 reads characters 49 to 52 and
// lands in row 2, column 3.
void Form41::Show_Values() {
    const QString s = pageValues(app, page_);
    for (int i = 0; i < 20; ++i) {
        const double v = static_cast<double>(cint(val(mid(s, 4 * i + 1, 4)))) / 10.0;
        const QString text = format(v, QStringLiteral("###0.0")) + QStringLiteral("_kw ");
        if (i < 10)
            MSFlexGrid1.setTextMatrix(1, i + 1, text);
        else
            MSFlexGrid1.setTextMatrix(2, i - 9, text);
    }
}

// Show_Values does not hide the grid itself, so the hiding is done here around both steps.
void Form41::Show_Pwr_Page() {
    whileHidden(MSFlexGrid1, [this] {
        Show_Values();
        Show_Pwr_Readout(app, false);
    });
    MSFlexGrid2.setVisible(true);
}

}  // namespace mainwin
