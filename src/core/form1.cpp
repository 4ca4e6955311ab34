/*
 * Builds the main window: the constructor creates the controls, gives them start texts, colours
 * and timer intervals, and calls layOut, which places them at fixed coordinates. Form_Load comes
 * later, once the object is whole; it runs the App::form1Load hook and then fitToBody, which fixes
 * the outer size around whatever the layout holds by then. QueryUnload asks the operator and hands
 * a Yes to app.quit.
 */
#include "core/form1.h"

#include <QFrame>
#include <QLabel>
#include <QTableWidget>
#include <QLayout>

#include "ui/twips.h"

#include "core/app.h"

namespace core {

// The members are initialised in the header's order of declaration, so a new control needs its
// place there as well as here. The grid's 31 columns are column 0 plus the 30 channel columns
// whose widths layOut allows for.
Form1::Form1(App& a)
    : ui::Window(Number, QStringLiteral("Tolvane_Viewer"), ui::Window::Kind::Main),
      app(a),
      Label6(*this, QStringLiteral("Label6")),
      Label8(*this, QStringLiteral("Label8")),
      Label10(*this, QStringLiteral("Label10")),
      Label2(*this, QStringLiteral("Label2")),
      Label4(*this, QStringLiteral("Label4")),
      Label15(*this, QStringLiteral("Label15")),
      Label17(*this, QStringLiteral("Label17")),
      Label19(*this, QStringLiteral("Label19")),
      Label24(*this, QStringLiteral("Label24")),
      Label26(*this, QStringLiteral("Label26")),
      Label27(*this, QStringLiteral("Label27")),
      Label28(*this, QStringLiteral("Label28")),
      Label35(*this, QStringLiteral("Label35")),
      StatusBar1(*this, QStringLiteral("StatusBar1"), 6),
      MSFlexGrid1(*this, QStringLiteral("MSFlexGrid1"), 4, 31, 1, 1),
      Pict_1(*this, QStringLiteral("Pict_1")),
      Timer1(a.timers, QStringLiteral("Timer1")),
      Timer2(a.timers, QStringLiteral("Timer2")),
      Timer3(a.timers, QStringLiteral("Timer3")),
      Timer4(a.timers, QStringLiteral("Timer4")),
      Timer5(a.timers, QStringLiteral("Timer5")),
      Timer6(a.timers, QStringLiteral("Timer6")),
      Timer7(a.timers, QStringLiteral("Timer7")),
      Timer8(a.timers, QStringLiteral("Timer8")),
      Timer9(a.timers, QStringLiteral("Timer9")),
      portRetry(a.timers, QStringLiteral("portRetry")) {
    setSize(13520, 9900);
    StatusBar1.setPanel(2, QStringLiteral("Tolvane_Viewer"));
    StatusBar1.setPanel(3, QStringLiteral("2003年01月01日"));
    StatusBar1.setPanel(4, QStringLiteral("00時00分00秒"));
    StatusBar1.setPanel(5, QStringLiteral("残時間 : 00分00秒"));
    StatusBar1.setPanel(6, QStringLiteral("未接続"));
    // A click on any panel puts the start text of panel 2 back over whatever stands there; the
    // panel number passed in is ignored.
    StatusBar1.onPanelClick = [this](int) { StatusBar1.setPanel(2, QStringLiteral("Tolvane_Viewer")); };
    layOut();
    MSFlexGrid1.setBackColor(QColor(192, 255, 192));
    MSFlexGrid1.setBackColorFixed(QColor(128, 255, 128));
    MSFlexGrid1.setBackColorSel(QColor(192, 255, 192));
    MSFlexGrid1.setBackColorBkg(QColor(192, 192, 192));
    // Intervals in milliseconds, from 1000 (1 s) to 50000 (50 s); no start is asked for here.
    // portRetry is not in the table and gets no interval from it.
    const std::pair<ui::Timer*, int> design[] = {{&Timer1, 1000},  {&Timer2, 1000},  {&Timer3, 2000},
                                                 {&Timer4, 50000}, {&Timer5, 1000},  {&Timer6, 1000},
                                                 {&Timer7, 1000},  {&Timer8, 10000}, {&Timer9, 20000}};
    for (auto [t, ms] : design) t->setInterval(ms);
}

// The window is cut into bands that must not overlap: the top strip ends at 860, the graph runs
// from 880 to 7340, and the grid starts at 7400 and ends at 9450, inside the 9510 that fitToBody
// reserves for the body.
void Form1::layOut() {
    // The raw pointer returned stays valid while headings_ grows, because the vector moves the
    // unique_ptrs and not the labels. The name is taken from the size before the push, so the
    // first one is Heading1.
    auto heading = [this](const QString& text, int l, int t, int w, int h) {
        auto lab = std::make_unique<ui::Label>(*this, QStringLiteral("Heading%1").arg(headings_.size() + 1), text);
        lab->place(l, t, w, h);
        lab->widget()->setAlignment(Qt::AlignCenter);
        headings_.push_back(std::move(lab));
        return headings_.back().get();
    };
    auto readOut = [](ui::Label& l, const QString& caption, int left, int top, int width) {
        l.setCaption(caption);
        l.place(left, top, width, 400);
        l.widget()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l.setBackColor(QColor(255, 255, 255));
        l.widget()->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    };

    // Top strip: alarm group and control state on the left, the three lamps
    // under their headings.
    readOut(Label28, QStringLiteral("警報ｸﾞﾙｰﾌﾟ_0"), 60, 40, 3000);
    readOut(Label24, QStringLiteral("通常動作"), 60, 460, 3000);
    // Must follow the two readOut calls, which leave the text right-aligned.
    for (ui::Label* l : {&Label28, &Label24}) l->widget()->setAlignment(Qt::AlignCenter);
    const std::pair<ui::Label*, const char*> lamps[] = {
        {&Label6, "注意 警報"}, {&Label8, "警戒 警報"}, {&Label10, "限界 警報"}};
    // Lamps 2300 wide in steps of 2400 leave gaps of 100: they start at 3200, 5600 and 8000, and
    // the last ends at 10300.
    int x = 3200;
    for (auto [lamp, text] : lamps) {
        heading(QString::fromUtf8(text), x, 20, 2300, 300);
        lamp->place(x, 340, 2300, 500);
        lamp->widget()->setAlignment(Qt::AlignCenter);
        lamp->widget()->setFrameStyle(QFrame::Panel | QFrame::Raised);
        x += 2400;
    }

    // The graph, with the read-outs over its strip above the plot area.
    Pict_1.place(60, 880, 10700, 6460);
    Pict_1.setBackColor(QColor(64, 139, 208));
    struct Row {
        const char* head;
        ui::Label* value;
        QString caption;
    };
    const Row first[] = {{"実デマンド", &Label17, QStringLiteral("0000.0_kw")},
                         {"予測ﾃﾞﾏﾝﾄﾞ", &Label19, QStringLiteral("0000.0_kw")},
                         {"当日受電電力量", &Label2, QStringLiteral("0.0_kwh")},
                         {"当日最大ﾃﾞﾏﾝﾄﾞ", &Label4, QStringLiteral("0.0_kw")}};
    // A pair takes 1400 + 1180 = 2580 of its 2640 step, so the pairs start at 120, 2760, 5400 and
    // 8040. The last ends at 10620, just inside the graph's right edge at 10760; a fifth would run
    // past it.
    x = 120;
    for (const Row& r : first) {
        heading(QString::fromUtf8(r.head), x, 920, 1400, 400)->setBackColor(QColor(220, 235, 250));
        readOut(*r.value, r.caption, x + 1400, 920, 1180);
        x += 2640;
    }
    heading(QStringLiteral("空調機電力"), 120, 1380, 1200, 400)->setBackColor(QColor(220, 235, 250));
    readOut(Label26, QStringLiteral("0.0_kw "), 1320, 1380, 1380);
    readOut(Label35, QStringLiteral("CH_01"), 2760, 1380, 1200);
    Label35.widget()->setAlignment(Qt::AlignCenter);
    readOut(Label15, QStringLiteral("000.0_kw"), 3960, 1380, 1380);
    heading(QStringLiteral("温度"), 5400, 1380, 1200, 400)->setBackColor(QColor(220, 235, 250));
    readOut(Label27, QStringLiteral("0.0_℃　IN"), 6600, 1380, 2700);
    Label27.widget()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The surface was made after the labels: bring what lies over it to the front.
    for (auto& h : headings_) h->widget()->raise();
    // The lamps, Label24 and Label28 are left out because they end above the graph's top. Another
    // read-out placed over the graph has to be added here, or the surface hides it.
    for (ui::Label* l : {&Label17, &Label19, &Label2, &Label4, &Label26, &Label35, &Label15, &Label27})
        l->widget()->raise();

    // Wide enough for column 0 (980) and the 30 channel columns (410 each):
    // every channel of a row is in view without scrolling.
    MSFlexGrid1.place(60, 7400, 13340, 2050);
    // The columns need 980 + 30 * 410 = 13280 of the 13340 given, so only 60 is left before a
    // wider column would bring scrolling.
    QFont small = MSFlexGrid1.widget()->font();
    small.setPointSizeF(8);
    MSFlexGrid1.widget()->setFont(small);
}

// The hook goes first: bars it adds to the layout take room that fitToBody has to count. Without a
// hook the window is still sized.
void Form1::Form_Load() {
    if (app.form1Load) app.form1Load(*this);
    fitToBody();
}

void Form1::fitToBody() {
    // The design size counts the caption bar only; menus, toolbar and status
    // bar sit outside the body here, so the window grows to keep the body's
    // full design area (graph and status grid) visible.
    body()->setMinimumSize(ui::twipsToPx(13460), ui::twipsToPx(9510));
    QWidget* w = widget();
    w->setMinimumSize(0, 0);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The layout's minimum covers the body minimum set above and a menu bar set on the layout;
    // without a layout the widget's own hint is used.
    const QSize need = w->layout() ? w->layout()->totalMinimumSize() : w->minimumSizeHint();
    // expandedTo takes the larger value in each direction: the width is at least 13520 twips,
    // while the 0 leaves the height to the measured need. The size is then fixed, so bars added
    // later need another call.
    w->setFixedSize(need.expandedTo(QSize(ui::twipsToPx(13520), 0)));
}

// Returns false whatever the answer, so a Yes acts through app.quit(0) and not through the return
// value; any other answer changes nothing.
bool Form1::QueryUnload() {
    const Answer a = app.dialogs.msgBox({QStringLiteral("ソフトウェアを終了します。よろしいですか？"),
                                         QStringLiteral("Zorv_Pradnex_設定ソフト"), Buttons::YesNo, Icon::None, true});
    if (a == Answer::Yes) app.quit(0);
    return false;
}

}  // namespace core
