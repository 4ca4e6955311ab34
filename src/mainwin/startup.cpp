#include "core/services.h"
#include "mainwin/services.h"

namespace mainwin {

using namespace core;

void install(App& app) {
    app.form1Load = [](Form1& f) { Form1_Load(f); };
}

void Form1_Load(Form1& f) {
    App& app = f.app;
    auto& g = app.g;
    f.setPosition(85, 55);

    const QDateTime now = app.clock.now();
    const QString date = now.toString(QStringLiteral("yyyy/MM/dd"));
    const QString time = now.toString(QStringLiteral("HH:mm:ss"));
    g.Now_YY = mid(date, 3, 2);
    g.Now_MM = mid(date, 6, 2);
    g.Now_DD = mid(date, 9, 2);
    g.Now_HH = mid(time, 1, 2);
    g.Now_MN = mid(time, 4, 2);
    g.Now_SS = mid(time, 7, 2);
    g.Dl_YY = g.Now_YY;
    g.Dl_MM = g.Now_MM;
    g.Dl_DD = g.Now_DD;
    f.StatusBar1.setPanel(3, g.Now_YY + QStringLiteral("年") + g.Now_MM + QStringLiteral("月") + g.Now_DD +
                                 QStringLiteral("日"));
    f.StatusBar1.setPanel(4, g.Now_HH + QStringLiteral("時") + g.Now_MN + QStringLiteral("分") + g.Now_SS +
                                 QStringLiteral("秒"));
    g.Status_Msg.clear();
    g.Relay_Mode.clear();

    g.Max_Grp = QStringLiteral("01");
    g.Grp_No = QStringLiteral("01");
    g.LAN_Mode = QStringLiteral("OFF");
    g.Now_Week_En = QStringLiteral(" Mo");
    g.Now_Week = QStringLiteral("_月");
    Load_MAX_GRP(app);
    g.Grp_No = QStringLiteral("01");

    g.Max_Pwr_Scale = 8;
    Load_MAXPWR(app);
    Load_MAX_CH(app);
    Load_MOKUPWR(app);

    for (ui::Label* l : {&f.Label10, &f.Label8, &f.Label6}) l->setBackColor(QColor(200, 255, 200));

    for (ui::Timer* t : {&f.Timer1, &f.Timer2, &f.Timer6, &f.Timer5, &f.Timer3, &f.Timer8}) t->setEnabled(false);
    f.Timer8.setInterval(10000);
    f.Timer8.setEnabled(true);
    f.Timer9.setEnabled(false);
    g.Auto_Seq.clear();
}

}  // namespace mainwin
