// The main window's load: clock, port, start values, settings and names,
// graph frame, folders, status grid and timers, in that order.
#include "core/services.h"
#include "link/services.h"
#include "mainwin/display_choice.h"
#include "mainwin/graph_frame.h"
#include "mainwin/services.h"

namespace mainwin {

using namespace core;

namespace {

// Dl_YY and Dl_MM must already hold today's date, as two of the paths are built from them. The
// list names each parent before its children, for instance C:\ZRDAT\ZR1 before C:\ZRDAT\ZR1\GRP01;
// keep that order when adding a folder.
void makeFolders(App& app) {
    auto& g = app.g;
    // The root's ZRDAT is made by the program before the window opens; when
    // it has gone since, say so once instead of failing folder by folder.
    if (!app.files.isDir(QStringLiteral("C:\\ZRDAT"))) {
        app.reportFailure(QStringLiteral("データフォルダ ZRDAT がありません: ") + app.files.root());
        return;
    }
    // Dl_YY has two digits, so "Y20" supplies the century: in May 2024 the day folder is
    // C:\ZRDMDAY\Y2024 and its month folder ends in \M05.
    const QString day = QStringLiteral("C:\\ZRDMDAY\\Y20") + formatText(g.Dl_YY, QStringLiteral("00"));
    const QString folders[] = {
        QStringLiteral("C:\\ZRDAT\\ZR1"),
        QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01"),
        QStringLiteral("C:\\GRP01"),
        QStringLiteral("C:\\GRP01\\ZR1"),
        QStringLiteral("C:\\GRP01\\CHNAME"),
        QStringLiteral("C:\\ZRDMLOG"),
        QStringLiteral("C:\\ZRDMLOG\\RIREKI"),
        QStringLiteral("C:\\ZRDMDAY"),
        day,
        day + QStringLiteral("\\M") + formatText(g.Dl_MM, QStringLiteral("00")),
        QStringLiteral("C:\\GRP01\\ZR2"),
        QStringLiteral("C:\\GRP01\\ZR3"),
        QStringLiteral("C:\\GRP01\\ZR4"),
        QStringLiteral("C:\\ZRDAT\\ZR2"),
        QStringLiteral("C:\\ZRDAT\\ZR3"),
        QStringLiteral("C:\\ZRDAT\\ZR4"),
        QStringLiteral("C:\\GRP01\\ZR2\\CHNAME"),
        QStringLiteral("C:\\GRP01\\ZR3\\CHNAME"),
        QStringLiteral("C:\\GRP01\\ZR4\\CHNAME"),
        QStringLiteral("C:\\ZRDAT\\ZR2\\GRP01"),
        QStringLiteral("C:\\ZRDAT\\ZR3\\GRP01"),
        QStringLiteral("C:\\ZRDAT\\ZR4\\GRP01"),
    };
    for (const QString& d : folders) {
        // Make_Dir has no path argument; it is told the folder through the shared Dir_Path.
        g.Dir_Path = d;
        Make_Dir(app);
    }
}

// Row 0 holds the channel headings and column 0 the row labels, which leaves three rows of 30
// cells. Show_Aircon_Status_Main computes its row and column from this layout, ten cells to a
// slave, so the two must change together.
void prepareStatusGrid(Form1& f) {
    ui::Grid& grid = f.MSFlexGrid1;
    grid.setColWidth(0, 980);
    for (int c = 1; c <= 30; ++c) grid.setColWidth(c, 410);
    for (int c = 0; c <= 30; ++c) {
        grid.setFixedAlignment(c, ui::Align::Center);
        grid.setColAlignment(c, ui::Align::Center);
    }
    // This has to follow the loop, which centres column 0 along with the others.
    grid.setColAlignment(0, ui::Align::LeftBottom);
    grid.setTextMatrix(0, 0, QStringLiteral("CH"));
    grid.setTextMatrix(1, 0, QStringLiteral("CH_01-30"));
    grid.setTextMatrix(2, 0, QStringLiteral("CH_31-60"));
    grid.setTextMatrix(3, 0, QStringLiteral("CH_61-90"));
    for (int c = 1; c <= 30; ++c) grid.setTextMatrix(0, c, QString::number(c));
    grid.setHighLight(false);
}

}  // namespace

// The new load hook runs the earlier one first and then Form1_Load. A second call of install would
// wrap the first hook and so run Form1_Load twice per load.
void install(App& app) {
    // Earlier layers may have hooked the load already (the link timers): keep them.
    auto earlier = std::move(app.form1Load);
    app.form1Load = [earlier = std::move(earlier)](Form1& f) {
        if (earlier) earlier(f);
        Form1_Load(f);
    };
    App* a = &app;
    app.entries.set("Draw_Dmnd_Graph_Frame", [a] { Draw_Dmnd_Graph_Frame(*a); });
    installDisplayChoices(app);
}

// The order matters. The clock fields feed the folder names and the Timer9 decision, and the start
// values come before the loads, since set later they would overwrite whatever a load had put in
// the same fields.
void Form1_Load(Form1& f) {
    App& app = f.app;
    auto& g = app.g;
    f.setPosition(85, 55);
    f.Pict_1.Scale(0, 600, 2500, 0);

    // Date and time come from a single reading of the clock, so they cannot fall on different
    // sides of midnight. Positions count from 1: in "2024/05/31" position 3 gives the year "24".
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
    f.StatusBar1.setPanel(
        3, g.Now_YY + QStringLiteral("年") + g.Now_MM + QStringLiteral("月") + g.Now_DD + QStringLiteral("日"));
    f.StatusBar1.setPanel(
        4, g.Now_HH + QStringLiteral("時") + g.Now_MN + QStringLiteral("分") + g.Now_SS + QStringLiteral("秒"));
    g.Status_Msg.clear();
    g.Relay_Mode.clear();

    mlink::Open_Com_Port(app);

    // Cleared a second time, so that nothing the port opening left in these two fields is carried
    // into the rest of the load.
    g.Status_Msg.clear();
    g.Relay_Mode.clear();
    g.Max_Grp = QStringLiteral("01");
    g.Grp_No = QStringLiteral("01");
    g.MokuPwr_Rec.clear();
    g.Freezer_Mode.clear();
    g.Grp_Sel_No = 1;
    g.Alrm_Grp_Block = QStringLiteral("1");
    g.CH_Block = QStringLiteral("1");
    g.Poll_Phase = 0;
    g.Blk_RS = g.Blk_RT = g.Blk_PS = g.Blk_LS = 0;
    g.Temp_Mode.clear();
    g.Temp_Disp_CH = QStringLiteral("01");
    g.Pwr_Mode.clear();
    g.Koki_WS_No = QStringLiteral("00");
    for (int i = 1; i <= 9; ++i) g.Koki_WS_Data[i].clear();
    g.LAN_Mode = QStringLiteral("OFF");
    // Rcv_E101_WS adds up slots 1 to 9 on each reply, so a slave that has not answered yet must
    // stand at 0.
    for (int i = 1; i <= 9; ++i) g.Koki_W[i] = 0;
    g.Koki_Total_W = 0;
    g.Dl_State = 0;
    g.WS_Mode.clear();
    g.Now_Week_En = QStringLiteral(" Mo");
    g.Now_Week = QStringLiteral("_月");

    Load_MAX_GRP(app);
    Load_GRP_NAME(app);
    // Set again so that the name loads below start from group 01, whatever the two group loads
    // left here.
    g.Grp_No = QStringLiteral("01");
    Load_CH_Names(app);
    Load_TEMPCH(app);
    Load_PWRCH(app);
    Load_LH_Names(app);
    Load_TR_Names(app);

    g.Rcv_In_Frame = 0;
    // The graph frame is drawn for this scale, so it needs a value before Draw_Dmnd_Graph_Frame
    // runs.
    g.Max_Pwr_Scale = 8;
    g.Graph_Started = 0;
    g.Graph_X0 = 321;
    // The base line of the graph: the air-conditioner line adds its height to this value when a
    // status reply arrives.
    g.Graph_Y0 = 70;
    g.Day_Max = 0;
    g.MaxPwr_Saved = 0;

    Load_MAXPWR(app);
    Load_MAX_CH(app);
    Draw_Dmnd_Graph_Frame(app);
    Load_MOKUPWR(app);

    for (ui::Label* l : {&f.Label10, &f.Label8, &f.Label6}) l->setBackColor(QColor(200, 255, 200));

    makeFolders(app);
    prepareStatusGrid(f);

    // Stop these timers first, including one that an earlier load hook may have started, then
    // start the chosen ones with their intervals set. Timers 1, 2, 3 and 6 are still off when the
    // load ends.
    for (ui::Timer* t : {&f.Timer1, &f.Timer2, &f.Timer6, &f.Timer5, &f.Timer3, &f.Timer8}) t->setEnabled(false);
    f.Timer8.setInterval(10000);
    f.Timer8.setEnabled(true);
    f.Timer9.setEnabled(false);
    g.Auto_Seq.clear();
    f.Timer5.setInterval(1000);
    f.Timer5.setEnabled(true);
    // Timer9 stays off when the program starts between 00:00 and 00:59. An empty Log_Auto_Mode
    // counts as on, because the test is for "OFF" alone.
    if (g.Log_Auto_Mode != QLatin1String("OFF") && g.Now_HH != QLatin1String("00")) {
        f.Timer9.setInterval(2000);
        f.Timer9.setEnabled(true);
    }
}

}  // namespace mainwin
