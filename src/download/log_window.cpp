/*
 * Implements the behaviour the slave-log windows have in common, while texts and function pointers
 * in LogWindowFamily supply what differs. Clicks on the range labels, the list and the calendar
 * fill sel_, where side decides which end of the range a date or an all-slaves channel goes to.
 * The toolbar handler turns a button index into a LogCommand and hands it to Run_Log_Download, to
 * the family's table opener or to the erase here. These handlers ignore clicks while Dl_State is
 * not 0; the mode toggle does not.
 */
#include "download/log_window.h"

#include <QStatusBar>

#include "core/services.h"
#include "download/services.h"

namespace download {

using core::App;
using core::two;

namespace {

const QColor kSelected(255, 128, 128);
const QColor kOther(128, 255, 128);
const QColor kIndividual(128, 255, 128);
const QColor kAllSlaves(255, 192, 128);

}  // namespace

// The initialisers read the desc parameter because desc_ is declared after the controls and is not
// yet bound while they are built. desc_ is a reference, so the LogWindowFamily must outlive the
// window.
LogWindow::LogWindow(App& a, int number, const LogWindowFamily& desc)
    : ui::Window(number, desc.caption),
      app(a),
      Command1(*this, QStringLiteral("Command1"), QStringLiteral("個別子機")),
      List1(*this, QStringLiteral("List1")),
      Label2(*this, QStringLiteral("Label2"), desc.startHeading),
      Label4(*this, QStringLiteral("Label4")),
      Label6(*this, QStringLiteral("Label6")),
      Label3(*this, QStringLiteral("Label3"), desc.endHeading),
      Label5(*this, QStringLiteral("Label5")),
      Label7(*this, QStringLiteral("Label7")),
      MonthView1(*this, QStringLiteral("MonthView1")),
      Toolbar1(*this, QStringLiteral("Toolbar1")),
      StatusBar1(*this, QStringLiteral("StatusBar1"), 3),
      ProgressBar1(*this, QStringLiteral("ProgressBar1")),
      desc_(desc) {
    setSize(7440, 6000);
    // Each entry adds exactly one toolbar item, separators included. That keeps toolbar index i in
    // step with desc.buttons[i - 1], which Toolbar1_ButtonClick depends on.
    for (const LogButton& b : desc.buttons) {
        if (b.command == LogCommand::None)
            Toolbar1.addSeparator();
        else
            Toolbar1.addButton(b.caption, b.key, b.caption);
    }
    for (int i = 1; i <= desc.listCount; ++i) List1.AddItem(desc.prefix + two(i));
    Toolbar1.place(0, 0, 7440, 600);
    Command1.place(120, 720, 1800, 480);
    List1.place(120, 1320, 1800, 3600);
    Label2.place(2040, 720, 1800, 300);
    Label4.place(3840, 720, 2040, 300);
    Label6.place(5880, 720, 1440, 300);
    Label3.place(2040, 1080, 1800, 300);
    Label5.place(3840, 1080, 2040, 300);
    Label7.place(5880, 1080, 1440, 300);
    MonthView1.place(2040, 1500, 5280, 3420);
    ProgressBar1.place(120, 5040, 7200, 240);
    ProgressBar1.setMax(33);
    ui::placeWidget(StatusBar1.widget(), 0, 5400, 7440, 360);
    StatusBar1.setPanelWidth(1, 300);
    StatusBar1.setPanelWidth(2, 5100);
    StatusBar1.setPanelWidth(3, 1800);

    Command1.onClick = [this] { Command1_Click(); };
    // Heading, date and channel of one end act as a single target, so a click on any of the three
    // selects that side.
    for (ui::Label* l : {&Label2, &Label4, &Label6}) l->onClick = [this] { RangeLabel_Click(1); };
    for (ui::Label* l : {&Label3, &Label5, &Label7}) l->onClick = [this] { RangeLabel_Click(2); };
    List1.onClick = [this] { List1_Click(); };
    MonthView1.onDateClick = [this](const QDate& d) { MonthView1_DateClick(d); };
    Toolbar1.onButtonClick = [this](int i) { Toolbar1_ButtonClick(i); };
}

QString LogWindow::dateLabel(const QDate& d) {
    const QString t = d.toString(QStringLiteral("yyyy/MM/dd"));
    // 2024/03/05 becomes "24y_03m_05d".
    return t.mid(2, 2) + QStringLiteral("y_") + t.mid(5, 2) + QStringLiteral("m_") + t.mid(8, 2) + u'd';
}

QString LogWindow::chLabel(int ch) const { return desc_.prefix + two(ch); }

// The download state belongs to the transfer: a load never resets it.
void LogWindow::Form_Load() {
    setPosition(6000, 2200);
    // The fresh selection has invalid dates and an endCh of 0. Both are filled in below, since
    // Range_Check refuses a range with an invalid date, and an all-slaves range that ends at 0.
    sel_ = LogSelection{};
    sel_.temperature = app.g.Temp_Mode == QLatin1String("ON");
    sel_.endCh = maxChannels();
    desc_.load(*this);
    const QDate today = app.clock.now().date();
    sel_.picked = sel_.from = sel_.to = today;
    Label4.setCaption(dateLabel(today));
    Label5.setCaption(Label4.Caption());
    Label6.setCaption(chLabel(1));
    Label7.setCaption(chLabel(sel_.endCh));
    showSide();
    MonthView1.setValue(today);
    List1.setListIndex(0);
    StatusBar1.setPanel(3, desc_.groupPanel);
    app.g.Disp_Off.clear();
    Command1.setCaption(QStringLiteral("個別子機"));
    Command1.setBackColor(kIndividual);
}

void LogWindow::refresh(std::string_view what) {
    // Only this notification reads the global again; others, such as kLogEnded, leave the
    // selection untouched.
    if (what == "Temp_Mode") sel_.temperature = app.g.Temp_Mode == QLatin1String("ON");
}

// Repaints both ends from sel_.side, so it has to run after each change of side.
void LogWindow::showSide() {
    const bool start = sel_.side == 1;
    for (ui::Label* l : {&Label2, &Label4, &Label6}) l->setBackColor(start ? kSelected : kOther);
    for (ui::Label* l : {&Label3, &Label5, &Label7}) l->setBackColor(start ? kOther : kSelected);
}

// The toggle acts during a transfer too: the transfer keeps its own bounds.
void LogWindow::Command1_Click() {
    if (sel_.allSlaves) {
        sel_.allSlaves = false;
        Command1.setBackColor(kIndividual);
        Command1.setCaption(QStringLiteral("個別子機"));
        app.setPanel2(QStringLiteral("子機ﾃﾞｰﾀの取得"));
        StatusBar1.setPanel(2, chLabel(sel_.chosen) + QStringLiteral(" 子機ﾃﾞｰﾀの取得"));
        // A range now runs the list's channel alone: both labels name it.
        Label6.setCaption(chLabel(listChannel()));
        Label7.setCaption(chLabel(listChannel()));
        return;
    }
    sel_.allSlaves = true;
    Command1.setBackColor(kAllSlaves);
    Command1.setCaption(QStringLiteral("全子機"));
    app.setPanel2(QStringLiteral("全子機ﾃﾞｰﾀ"));
    StatusBar1.setPanel(2, QStringLiteral(" 全子機ﾃﾞｰﾀ"));
    // Entering all-slaves mode starts again from the full span, 1 to maxChannels(); bounds picked
    // during an earlier stay in the mode are dropped.
    sel_.startCh = 1;
    sel_.endCh = maxChannels();
    Label6.setCaption(chLabel(1));
    Label7.setCaption(chLabel(sel_.endCh));
}

// Moves no bound itself. It only decides where later clicks go: the calendar writes to this end in
// either mode, the list only in all-slaves mode.
void LogWindow::RangeLabel_Click(int side) {
    if (app.g.Dl_State != 0) return;
    sel_.side = side;
    showSide();
}

void LogWindow::List1_Click() {
    if (app.g.Dl_State != 0) return;
    const int n = listChannel();
    ProgressBar1.setValue(0);
    // In all-slaves mode a row sets one end of the range: with side 2, the row of channel 8 goes
    // to endCh and Label7, and chosen stays as it is. A start above the end is accepted here and
    // refused later by Range_Check.
    if (sel_.allSlaves) {
        (sel_.side == 1 ? sel_.startCh : sel_.endCh) = n;
        (sel_.side == 1 ? Label6 : Label7).setCaption(chLabel(n));
    } else {
        sel_.chosen = n;
        Label6.setCaption(chLabel(n));
        Label7.setCaption(chLabel(n));
    }
    desc_.reloadNames(app, sel_.allSlaves);
}

void LogWindow::MonthView1_DateClick(const QDate& d) {
    if (app.g.Dl_State != 0) return;
    ProgressBar1.setValue(0);
    // One click serves two purposes: picked is the date for the month, day and erase commands,
    // while from or to below is used by a range download.
    sel_.picked = d;
    const QString t = d.toString(QStringLiteral("yyyy/MM/dd"));
    StatusBar1.setPanel(2, t.mid(2, 2) + QStringLiteral("年") + t.mid(5, 2) + QStringLiteral("月") + t.mid(8, 2) +
                               QStringLiteral("日"));
    (sel_.side == 1 ? sel_.from : sel_.to) = d;
    (sel_.side == 1 ? Label4 : Label5).setCaption(dateLabel(d));
}

void LogWindow::Toolbar1_ButtonClick(int index) {
    // Toolbar indexes count from 1 and the vector from 0, so index 3 reads buttons[2]. The bounds
    // test has to come before that access.
    if (app.g.Dl_State != 0 || index < 1 || index > static_cast<int>(desc_.buttons.size())) return;
    const LogCommand c = desc_.buttons[index - 1].command;
    switch (c) {
        case LogCommand::Month:
        case LogCommand::Day:
        case LogCommand::Range:
            Run_Log_Download(app, *this, c);
            break;
        case LogCommand::MonthTable:
        case LogCommand::DayTable:
            desc_.openTable(*this, c);
            break;
        case LogCommand::Erase:
            erase();
            break;
        case LogCommand::None:
            break;
    }
}

void LogWindow::erase() {
    // The list row decides which channel is erased, because an all-slaves range download may have
    // left chosen at its start channel.
    sel_.chosen = listChannel();
    ProgressBar1.setValue(0);
    const QString yy = sel_.picked.toString(QStringLiteral("yyyy/MM/dd")).mid(2, 2);
    const EraseTexts t = desc_.eraseTexts(app, sel_.allSlaves, yy, two(sel_.chosen));
    if (!t.panel.isEmpty()) StatusBar1.setPanel(2, t.panel);
    if (app.dialogs.msgBox({t.question, t.title, core::Buttons::OKCancel, core::Icon::Warning, false}) !=
        core::Answer::OK) {
        // Clears the text that may have been put in the panel before the question.
        StatusBar1.setPanel(2, QString());
        return;
    }
    app.setPanel2(t.mainPanel);
    // An all-slaves erase covers 1 to maxChannels() and ignores startCh and endCh, so narrowing
    // the range does not narrow the erase. In individual mode it is the chosen channel alone.
    const int first = sel_.allSlaves ? 1 : sel_.chosen;
    const int count = sel_.allSlaves ? maxChannels() : 1;
    // The full year of the picked date is erased, whatever its month and day: a date in 2024
    // passes 24.
    const QStringList failed = Erase_Log_Year(app, family(), group(), sel_.picked.year() % 100, first, count);
    app.setPanel2(QStringLiteral("消去完了"));
    StatusBar1.setPanel(2, QStringLiteral("　消去完了"));
    // The files that stayed are named; the others are gone all the same.
    if (!failed.isEmpty())
        app.dialogs.msgBox({QStringLiteral("消去できないファイルがあります\n") + failed.join(u'\n'), t.title,
                            core::Buttons::OK, core::Icon::Warning, false});
}

}  // namespace download
