#include "mainwin/aircon_status_window.h"

#include "mainwin/status_decoders.h"

namespace mainwin {

using namespace core;

namespace {

const QColor kGround(192, 255, 192);
const QColor kFixed(128, 255, 128);

struct Mark {
    QString text;
    QColor color = kUnlit;
};

QChar charAt(const QString& s, int pos) {
    const QString one = mid(s, pos, 1);
    return one.isEmpty() ? QChar() : one[0];
}

void paint(ui::Grid& grid, int row, int col, const Mark& m) {
    grid.setCellBackColorAt(row, col, m.color);
    grid.setTextMatrix(row, col, m.text);
}

}  // namespace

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
    compactRows(MSFlexGrid1);
    for (int i = 1; i <= 9; ++i) Combo1.AddItem(QStringLiteral("CH_%1--CH_%2").arg(two(10 * i - 9), two(10 * i)));
    Combo1.setText(QStringLiteral("CH_01--CH_10"));
    MSFlexGrid1.setBackColor(kGround);
    MSFlexGrid1.setBackColorFixed(kFixed);
    MSFlexGrid1.setBackColorSel(kFixed);
    Combo1.onClick = [this] { Combo1_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    Timer1.setInterval(1000);
    Timer1.onTick = [this] { Show_Aircon_Status(); };
    Timer1.setEnabled(true);
}

void Form12::Form_Load() {
    auto& g = app.g;
    setPosition(800, 4800);
    const int widths[11] = {1000, 2930, 700, 700, 700, 700, 700, 2400, 1300, 1310, 1320};
    const QString headers[11] = {QStringLiteral("ＣＨ_番号"),  QStringLiteral("ＣＨ 名称"),
                                 QStringLiteral("運転"),       QStringLiteral("制御"),
                                 QStringLiteral("停止"),       QStringLiteral("異常"),
                                 QStringLiteral("強制"),       QStringLiteral("        動作状態 "),
                                 QStringLiteral("現在電力  "), QStringLiteral(" 温度データ"),
                                 QStringLiteral(" 季節_時限")};
    for (int c = 0; c < 11; ++c) {
        MSFlexGrid1.setColWidth(c, widths[c]);
        MSFlexGrid1.setTextMatrix(0, c, headers[c]);
    }
    for (int c : {0, 2, 3, 4, 5, 6, 10}) MSFlexGrid1.setColAlignment(c, ui::Align::Center);
    MSFlexGrid1.setColAlignment(1, ui::Align::LeftBottom);
    MSFlexGrid1.setColAlignment(7, ui::Align::Left);
    MSFlexGrid1.setColAlignment(8, ui::Align::Right);
    MSFlexGrid1.setColAlignment(9, ui::Align::General);
    for (int c = 0; c <= 2; ++c) MSFlexGrid1.setFixedAlignment(c, ui::Align::Center);
    for (int r = 1; r <= 10; ++r) MSFlexGrid1.setTextMatrix(r, 0, QStringLiteral("ＣＨ_") + QString::number(r));

    g.CH_Block = QStringLiteral("1");
    Load_CH_Names(app);
    g.Form_No = Number;
    Show_CH_Names(app);
    fillGroupList(app, Combo2);

    MSFlexGrid1.setHighLight(true);
    MSFlexGrid1.setVisible(true);
    Show_Aircon_Status();
}

void Form12::Form_Unload() {
    Timer1.setEnabled(false);
    app.g.Status_Msg.clear();
    app.g.Form_No = 1;
    app.setPanel2(QStringLiteral("Tolvane_Viewer"));
}

int Form12::block() const { return std::max(Combo1.ListIndex(), 0); }

void Form12::Combo1_Click() {
    auto& g = app.g;
    MSFlexGrid1.setVisible(false);
    MSFlexGrid1.setHighLight(false);
    const int p = block();
    g.CH_Block = QString::number(p + 1);
    g.CH_Block_Name = Combo1.List(p);
    for (int i = 1; i <= 10; ++i) {
        MSFlexGrid1.setTextMatrix(i, 0, QStringLiteral("CH_") + two(10 * p + i));
        for (int c : {1, 9, 10}) MSFlexGrid1.setTextMatrix(i, c, QString());
    }
    Load_CH_Names(app);
    g.Form_No = Number;
    Show_CH_Names(app);
    MSFlexGrid1.setHighLight(true);
    MSFlexGrid1.setVisible(true);
}

void Form12::Command1_Click() {
    app.setPanel2(QStringLiteral(" 空調制御 解析"));
    app.forms.showByNumber(46);
}

void Form12::Show_Aircon_Status() {
    const auto& g = app.g;
    ui::Grid& grid = MSFlexGrid1;
    grid.setHighLight(false);
    grid.setVisible(false);

    const int p = block();
    const int n = p + 1;
    const QString& fields = g.Koki_WS_Data[n];
    const QString& modes = g.Koki_WS_Sub[n];

    // Temperatures.
    for (int i = 1; i <= 10; ++i) {
        const int c = 10 * p + i;
        bool ok = false;
        const long long s = cellWhole(g.Form19.cell(c, Aircon_Channel_Record::TempSensorNo), &ok);
        if (ok && s == 0) continue;
        if (!ok || s < 1 || s > static_cast<long long>(g.Form36.size())) {
            grid.setTextMatrix(i, 9, QStringLiteral("ｾﾝｻｰ異常"));
            continue;
        }
        const QString& rec = g.Form36[s - 1];
        if (rec.isEmpty()) continue;
        QString kind;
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

    // Status marks, state text, power and season.
    for (int i = 1; i <= 10; ++i) {
        const int c = 10 * p + i;
        const QString field = mid(fields, 5 * (i - 1) + 1, 5);
        QString power = kwText(airconChannelW(app, c, field, false));

        Mark run, ctl, stop;
        bool schedule = false;
        switch (charAt(field, 1).unicode()) {
            case u'A':
                schedule = true;
                [[fallthrough]];
            case u'0':
                stop = {QStringLiteral("off"), kStopBlue};
                break;
            case u'B':
                schedule = true;
                [[fallthrough]];
            case u'1':
                run = {QStringLiteral("ON"), kRunGreen};
                break;
            case u'C':
                schedule = true;
                [[fallthrough]];
            case u'3':
                ctl = {QStringLiteral("ON"), kControlOrange};
                break;
            default:
                power.clear();
                break;
        }
        paint(grid, i, 2, run);
        paint(grid, i, 3, ctl);
        paint(grid, i, 4, stop);

        QString state;
        Mark forced, fault;
        switch (charAt(field, 2).unicode()) {
            case u'0':
                state = QStringLiteral("　通常運転");
                break;
            case u'1':
                state = QStringLiteral(" 緊急停止対象外設定 ");
                forced = {QStringLiteral("OFF1"), kStopBlue};
                break;
            case u'2':
                state = QStringLiteral(" 緊急停止対象外内部 ");
                forced = {QStringLiteral("OFF2"), kStopBlue};
                break;
            case u'3':
                state = QStringLiteral(" 制御中 ");
                break;
            case u'G':
                state = QStringLiteral(" 注意警報 制御中 ");
                forced = {QStringLiteral("ON"), QColor(254, 255, 0)};
                break;
            case u'H':
                state = QStringLiteral(" 警戒警報 制御中 ");
                forced = {QStringLiteral("ON"), QColor(254, 220, 0)};
                break;
            case u'4':
                state = QStringLiteral(" 限界警報 制御中 ");
                forced = {QStringLiteral("ON"), kControlOrange};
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
                fault = {QStringLiteral("OUT1"), kStopBlue};
                break;
            case u'9':
                state = QStringLiteral(" 制御エラー ");
                fault = {QStringLiteral("CPER"), QColor(255, 200, 0)};
                break;
            case u'A':
                state = QStringLiteral(" SW_OFFモード ");
                fault = {QStringLiteral("OUT2"), kStopBlue};
                break;
            case u'E':
                state = QStringLiteral(" 通信エラー ");
                fault = {QStringLiteral("CMER"), QColor(255, 255, 0)};
                paint(grid, i, 4, Mark{});
                break;
            case u'T':
                state = QStringLiteral(" 温度ｾﾝｻｰ異常 ");
                fault = {QStringLiteral(" THMER"), QColor(255, 255, 0)};
                break;
            case u'F':
                forced = {QString(), run.color};
                fault = {QString(), ctl.color};
                power.clear();
                break;
            default:
                power.clear();
                break;
        }
        grid.setTextMatrix(i, 7, state);
        paint(grid, i, 6, forced);
        paint(grid, i, 5, fault);
        grid.setTextMatrix(i, 8, power);

        if (!modes.isEmpty()) {
            const QString m1 = mid(modes, 2 * i - 1, 1);
            const QString m2 = mid(modes, 2 * i, 1);
            QString season;
            if (m1 == QLatin1String("9")) {
                season = QStringLiteral("制御休止");
            } else if (m1 == QLatin1String("8")) {
                season = QStringLiteral("曜日制御");
            } else if (m1 == QLatin1String("7")) {
                season = QStringLiteral("  SKIP  ");
            } else if (schedule) {
                season = QStringLiteral("ｽｹｼﾞｭｰﾙ");
            } else {
                if (!m1.isEmpty() && m1 != QLatin1String("0")) season += QStringLiteral("S_") + m1;
                if (!m2.isEmpty() && m2 != QLatin1String("0")) season += QStringLiteral("_ Z_") + m2;
            }
            grid.setTextMatrix(i, 10, season);
        }
    }

    grid.setHighLight(true);
    grid.setVisible(true);
    grid.setRow(1);
    grid.setCol(1);
}

}  // namespace mainwin
