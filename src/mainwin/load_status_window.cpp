#include "mainwin/load_status_window.h"

#include "mainwin/status_decoders.h"

namespace mainwin {

using namespace core;

namespace {

const QColor kGround(192, 255, 192);
const QColor kFixed(128, 255, 128);

struct Lamp {
    QString text;
    QColor color = kUnlit;
};

void paint(ui::Grid& grid, int row, int col, const Lamp& l) {
    grid.setCellBackColorAt(row, col, l.color);
    grid.setTextMatrix(row, col, l.text);
}

QChar charAt(const QString& s, int pos) {
    const QString one = mid(s, pos, 1);
    return one.isEmpty() ? QChar() : one[0];
}

}  // namespace

Form25::Form25(App& a)
    : ui::Window(Number, QStringLiteral("負荷制御動作状態")),
      app(a),
      MSFlexGrid1(*this, QStringLiteral("MSFlexGrid1"), 9, 8, 1, 2),
      Combo1(*this, QStringLiteral("Combo1")),
      Combo2(*this, QStringLiteral("Combo2")),
      Text1(*this, QStringLiteral("Text1"), QStringLiteral("0.0_kw")),
      Command1(*this, QStringLiteral("Command1"), QStringLiteral("日別動作状態")),
      Timer2(a.timers, QStringLiteral("Timer2")) {
    setSize(10950, 3950);
    Combo1.place(120, 120, 2400, 330);
    Combo2.place(2700, 120, 3000, 330);
    Text1.place(5900, 120, 2400, 330);
    Text1.setReadOnly(true);
    Command1.place(8700, 80, 2100, 420);
    MSFlexGrid1.place(120, 600, 10700, 2800);
    compactRows(MSFlexGrid1);
    for (int i = 1; i <= 8; ++i) Combo1.AddItem(QStringLiteral("LH_%1--LH_%2").arg(two(8 * i - 7), two(8 * i)));
    Combo1.setText(QStringLiteral("LH_01--LH_08"));
    Combo2.setText(QStringLiteral("GRP_1:"));
    MSFlexGrid1.setBackColor(kGround);
    MSFlexGrid1.setBackColorFixed(kFixed);
    MSFlexGrid1.setBackColorSel(kFixed);
    Combo1.onClick = [this] { Combo1_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    Timer2.setInterval(1000);
    Timer2.onTick = [this] { Show_Load_Status(); };
    Timer2.setEnabled(true);
}

void Form25::Form_Load() {
    auto& g = app.g;
    setPosition(2000, 3200);
    const int widths[8] = {1100, 2830, 700, 700, 700, 700, 2400, 1300};
    const QString headers[8] = {QStringLiteral("LH_番号"),  QStringLiteral("LH 名称"), QStringLiteral("運転"),
                                QStringLiteral("制御"),     QStringLiteral("停止"),    QStringLiteral("強制"),
                                QStringLiteral("動作状態"), QStringLiteral("現在電力")};
    for (int c = 0; c < 8; ++c) {
        MSFlexGrid1.setColWidth(c, widths[c]);
        MSFlexGrid1.setColAlignment(c, ui::Align::Center);
        MSFlexGrid1.setFixedAlignment(c, ui::Align::Center);
        MSFlexGrid1.setTextMatrix(0, c, headers[c]);
    }
    for (int r = 1; r <= 8; ++r) MSFlexGrid1.setTextMatrix(r, 0, QStringLiteral("LH_") + QString::number(r));

    g.LH_Block = QStringLiteral("1");
    Load_LH_Names(app);
    g.Form_No = Number;
    Show_LH_Names(app);
    fillGroupList(app, Combo2);

    MSFlexGrid1.setHighLight(true);
    MSFlexGrid1.setVisible(true);
    Show_Load_Status();
}

void Form25::Form_Unload() {
    Timer2.setEnabled(false);
    app.g.Status_Msg.clear();
    app.g.Form_No = 1;
    app.setPanel2(QStringLiteral("Tolvane_Viewer"));
}

void Form25::Combo1_Click() {
    auto& g = app.g;
    MSFlexGrid1.setHighLight(false);
    MSFlexGrid1.setVisible(false);
    const int grp = std::max(Combo1.ListIndex(), 0) + 1;
    g.LH_Block = QString::number(grp);
    for (int k = 1; k <= 8; ++k) {
        MSFlexGrid1.setTextMatrix(k, 0, QStringLiteral("LH_") + two((grp - 1) * 8 + k));
        MSFlexGrid1.setTextMatrix(k, 1, QString());
    }
    // Says which loads the window now shows.
    g.Status_Msg = QStringLiteral("  負荷制御動作状態 ") + Combo1.List(grp - 1);
    Load_LH_Names(app);
    g.Form_No = Number;
    Show_LH_Names(app);
    MSFlexGrid1.setHighLight(true);
    MSFlexGrid1.setVisible(true);
}

void Form25::Command1_Click() {
    app.setPanel2(QStringLiteral(" 負荷制御 解析"));
    app.forms.showByNumber(53);
}

void Form25::Show_Load_Status() {
    auto& g = app.g;
    ui::Grid& grid = MSFlexGrid1;
    grid.setHighLight(false);
    grid.setVisible(false);

    const int grp = std::max(Combo1.ListIndex(), 0) + 1;
    // A missing or short status reads as fields without a state.
    const QString status = g.Load_WS_Data[grp] + QStringLiteral("FF    ").repeated(6);
    for (int k = 1; k <= 8; ++k) {
        const QString field = mid(status, 5 * (k - 1) + 1, 5);
        QString power = kwText(loadW(app, (grp - 1) * 8 + k, field));

        Lamp run, ctl, stop;
        switch (charAt(field, 1).unicode()) {
            case u'1':
                run = {QStringLiteral("ON"), kRunGreen};
                break;
            case u'3':
                ctl = {QStringLiteral("ON"), kControlOrange};
                break;
            case u'0':
                stop = {QStringLiteral("off"), kStopBlue};
                break;
            default:
                power.clear();
                break;
        }
        paint(grid, k, 2, run);
        paint(grid, k, 3, ctl);
        paint(grid, k, 4, stop);

        QString state;
        Lamp forced;
        switch (charAt(field, 2).unicode()) {
            case u'0':
                state = QStringLiteral("　通常運転");
                break;
            case u'1':
                state = QStringLiteral(" 緊急停止対象外設定 ");
                break;
            case u'2':
                state = QStringLiteral(" 緊急停止対象外内部 ");
                break;
            case u'3':
                state = QStringLiteral(" 制御中 ");
                break;
            case u'G':
                state = QStringLiteral(" 注意警報 制御中 ");
                break;
            case u'H':
                state = QStringLiteral(" 警戒警報 制御中 ");
                break;
            case u'4':
                state = QStringLiteral(" 限界警報 制御中 ");
                break;
            case u'5':
                state = QStringLiteral(" 交互 非制御中 ");
                break;
            case u'6':
                state = run.text == QLatin1String("ON") ? QStringLiteral(" 制御準備中   ")
                                                        : QStringLiteral(" COMP 停止中  ");
                break;
            case u'7':
                state = QStringLiteral(" 連続 制御中 ");
                break;
            case u'8':
                state = QStringLiteral(" 制御対象外設定 ");
                forced = {QStringLiteral("OUT1"), kStopBlue};
                break;
            case u'9':
                state = QStringLiteral(" 制御エラー ");
                forced = {QStringLiteral("CPER"), QColor(255, 200, 0)};
                break;
            case u'A':
                state = QStringLiteral(" SW_OFFモード ");
                forced = {QStringLiteral("OUT2"), kStopBlue};
                break;
            case u'E':
                state = QStringLiteral(" 通信エラー ");
                forced = {QStringLiteral("CMER"), QColor(255, 255, 0)};
                paint(grid, k, 4, Lamp{});
                break;
            case u'F':
                forced = {QString(), ctl.color};
                power.clear();
                break;
            default:
                power.clear();
                break;
        }
        grid.setTextMatrix(k, 6, state);
        paint(grid, k, 5, forced);
        grid.setTextMatrix(k, 7, power);
    }

    Update_Load_Total(app);
    Text1.setText(QStringLiteral("Total_ ： ") + g.Load_Total_kW);
    grid.setHighLight(true);
    grid.setVisible(true);
    grid.setRow(1);
    grid.setCol(1);
}

}  // namespace mainwin
