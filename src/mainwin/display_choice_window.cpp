/*
 * Carries the sequence shared by the choice windows, leaving the list contents, the meaning of a
 * position and the file to the derived class. Loading selects OFF and then calls loadChoice; a
 * click calls choose, which updates the shared state; the button writes that state to choiceFile,
 * calls reload and unloads the window.
 */
#include "mainwin/display_choice_window.h"

#include "core/services.h"

namespace mainwin {

using core::App;

namespace {
const QColor kLightGreen(192, 255, 192);
}

// ch and onOff are kept as references, so the button stores whatever choose last put there. They
// must outlive the window.
DisplayChoiceWindow::DisplayChoiceWindow(App& a, int number, const Texts& texts, QString& ch, QString& onOff)
    : ui::Window(number, texts.caption),
      app(a),
      Label3(*this, QStringLiteral("Label3"), texts.heading),
      List3(*this, QStringLiteral("List3")),
      Label2(*this, QStringLiteral("Label2"), texts.first),
      Label1(*this, QStringLiteral("Label1")),
      Command2(*this, QStringLiteral("Command2"), QStringLiteral("設定")),
      Label4(*this, QStringLiteral("Label4")),
      mirror(a, Label4),
      status_(texts.status),
      ch_(ch),
      onOff_(onOff) {
    setSize(5400, 4700);
    Label3.place(240, 240, 2400, 360);
    List3.place(240, 660, 2000, 3000);
    Label2.place(2520, 660, 2500, 360);
    Label1.place(2520, 1140, 2500, 360);
    Command2.place(3120, 3060, 1900, 600);
    Label4.place(240, 3900, 4780, 360);
    for (ui::Label* l : {&Label2, &Label1}) l->setBackColor(kLightGreen);
    Command2.setBackColor(kLightGreen);
    // Added before any derived constructor body runs, which fixes OFF at position 0 in every such
    // list.
    List3.AddItem(QStringLiteral("OFF"));
    List3.onClick = [this] { List3_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
}

void DisplayChoiceWindow::Form_Load() {
    setPosition(2000, 4200);
    // The fallback when loadChoice leaves the selection alone.
    List3.setListIndex(0);
    loadChoice();
}

void DisplayChoiceWindow::List3_Click() {
    const int i = List3.ListIndex();
    if (i < 0) return;
    choose(i);
    app.g.Status_Msg = status_;
}

void DisplayChoiceWindow::Command2_Click() {
    const QString file = choiceFile();
    // An empty path means the group number was rejected; the window stays open and nothing is
    // written.
    if (file.isEmpty()) {
        app.reportFailure(QStringLiteral("  グループ番号が不正です: ") + app.g.Grp_No);
        return;
    }
    // A choice that could not be stored keeps the window open with the
    // failure in its status line, instead of closing as if it were kept.
    if (!app.files.writeLines(file, {core::formatText(ch_, QStringLiteral("00")) + onOff_})) return;
    // Must follow the write, since it reads the file back: a choice held as "7" returns as "07".
    reload();
    app.forms.unload(number());
}

void DisplayChoiceWindow::Form_Unload() {
    app.g.Status_Msg.clear();
    app.g.Form_No = 1;
    app.setPanel2(QStringLiteral("Tolvane_Viewer"));
}

}  // namespace mainwin
