#include "core/form1.h"

#include <QLabel>

#include "core/app.h"

namespace core {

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
      Timer1(a.timers, QStringLiteral("Timer1")),
      Timer2(a.timers, QStringLiteral("Timer2")),
      Timer3(a.timers, QStringLiteral("Timer3")),
      Timer4(a.timers, QStringLiteral("Timer4")),
      Timer5(a.timers, QStringLiteral("Timer5")),
      Timer6(a.timers, QStringLiteral("Timer6")),
      Timer7(a.timers, QStringLiteral("Timer7")),
      Timer8(a.timers, QStringLiteral("Timer8")),
      Timer9(a.timers, QStringLiteral("Timer9")) {
    setSize(10900, 9900);
    StatusBar1.setPanel(2, QStringLiteral("Tolvane_Viewer"));
    StatusBar1.setPanel(3, QStringLiteral("2003年01月01日"));
    StatusBar1.setPanel(4, QStringLiteral("00時00分00秒"));
    StatusBar1.setPanel(5, QStringLiteral("残時間 : 00分00秒"));
    StatusBar1.setPanel(6, QStringLiteral("未接続"));
    StatusBar1.onPanelClick = [this](int) { StatusBar1.setPanel(2, QStringLiteral("Tolvane_Viewer")); };
    Label6.place(3200, 120, 2300, 600);
    Label8.place(5600, 120, 2300, 600);
    Label10.place(8000, 120, 2300, 600);
    for (ui::Label* l : {&Label6, &Label8, &Label10}) l->widget()->setAlignment(Qt::AlignCenter);
    MSFlexGrid1.place(60, 7400, 10700, 1500);
    MSFlexGrid1.setBackColor(QColor(192, 255, 192));
    MSFlexGrid1.setBackColorFixed(QColor(128, 255, 128));
    MSFlexGrid1.setBackColorSel(QColor(192, 255, 192));
    MSFlexGrid1.setBackColorBkg(QColor(192, 192, 192));
    const std::pair<ui::Timer*, int> design[] = {{&Timer1, 1000}, {&Timer2, 1000}, {&Timer3, 2000},
                                                 {&Timer4, 50000}, {&Timer5, 1000}, {&Timer6, 1000},
                                                 {&Timer7, 1000}, {&Timer8, 10000}, {&Timer9, 20000}};
    for (auto [t, ms] : design) t->setInterval(ms);
}

void Form1::Form_Load() {
    if (app.form1Load) app.form1Load(*this);
}

bool Form1::QueryUnload() {
    const Answer a = app.dialogs.msgBox({QStringLiteral("ソフトウェアを終了します。よろしいですか？"),
                                         QStringLiteral("Zorv_Pradnex_設定ソフト"), Buttons::YesNo, Icon::None, true});
    if (a == Answer::Yes) app.quit(0);
    return false;
}

}  // namespace core
