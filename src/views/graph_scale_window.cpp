#include "views/graph_scale_window.h"

#include <QFontDatabase>
#include <QListWidget>

#include "core/services.h"
#include "mainwin/services.h"

namespace views {

using core::App;

namespace {
// Index i (from 1) of the scale file stands for item i; the graph frame maps
// the same index to the same kW value.
const char* const kScales[] = {"20000_kw", "15000_kw", "10000_kw", " 7500_kw", " 5000_kw", " 4000_kw",
                               " 3500_kw", " 3000_kw", " 2500_kw", " 2000_kw", " 1500_kw", " 1000_kw",
                               "  750_kw", "  500_kw", "  400_kw", "  300_kw", "  200_kw", "  100_kw"};
}  // namespace

Form4::Form4(App& a)
    : ui::Window(Number, QStringLiteral("表示最大電力設定")),
      app(a),
      Label1(*this, QStringLiteral("Label1"), QStringLiteral("表示最大電力値")),
      List1(*this, QStringLiteral("List1")),
      Command2(*this, QStringLiteral("Command2"), QStringLiteral("設定終了")) {
    setSize(3700, 5600);
    Label1.place(240, 240, 2400, 360);
    List1.place(240, 660, 1800, 4300);
    Command2.place(2160, 4360, 1300, 600);
    // The items are right-aligned with blanks: they line up only in a fixed pitch.
    List1.widget()->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    for (const char* s : kScales) List1.AddItem(QString::fromLatin1(s));
    List1.onClick = [this] { List1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
}

void Form4::Form_Load() {
    setPosition(7000, 5000);
    // A stored index outside 1..18 selects nothing; the button then waits for a pick.
    List1.setListIndex(app.g.Max_Pwr_Scale - 1);
    Command2.setEnabled(List1.ListIndex() >= 0);
}

// The pick counts only when the button is pressed.
void Form4::List1_Click() { Command2.setEnabled(List1.ListIndex() >= 0); }

void Form4::Command2_Click() {
    const int i = List1.ListIndex();
    if (i < 0) return;
    const int index = i + 1;
    // The scale in use and the graph change only once the file holds the choice,
    // so the next start-up draws what the operator sees now.
    if (!app.files.writeLines(core::kMaxPwrFile, {QString::number(index)})) {
        app.dialogs.msgBox({QStringLiteral("表示最大電力を保存できません: ") + core::kMaxPwrFile +
                                QStringLiteral("\n表示最大電力は変更されません"),
                            Caption(), core::Buttons::OK, core::Icon::Warning, false});
        return;
    }
    app.g.Max_Pwr_Scale = static_cast<short>(index);
    app.g.Graph_Started = 0;
    if (core::Form1* f = app.form1()) f->Pict_1.Cls();
    mainwin::Draw_Dmnd_Graph_Frame(app);
    app.forms.unload(Number);
}

void Form4::Form_Unload() { app.setPanel2(QStringLiteral("Tolvane_Viewer")); }

}  // namespace views
