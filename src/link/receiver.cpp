#include "link/receiver.h"

#include "core/services.h"
#include "link/frame.h"
#include "link/lamps.h"

namespace mlink {

using core::App;

namespace {
// Bodies are ASCII on a healthy line; anything else goes through the code page.
QString decodeBody(const QByteArray& bytes) {
    for (char b : bytes) {
        if (static_cast<unsigned char>(b) >= 0x80) return core::fromSjis(bytes);
    }
    return QString::fromLatin1(bytes);
}

// One character through the frame rules.
void takeChar(App& app, unsigned char c) {
    auto& g = app.g;
    const char ch = static_cast<char>(c);
    if (!g.Rcv_In_Frame) {
        // Noise, lead bytes and stray ETX between frames are dropped.
        if (ch == STX) {
            g.Rcv_In_Frame = 1;
            g.Rcv_Bytes.clear();
            g.Rcv_Buf.clear();
        }
        return;
    }
    if (ch == ETX) {
        g.Rcv_Buf = decodeBody(g.Rcv_Bytes);
        g.Rcv_Dispatching = 1;
        Reply_Dispatch(app);
        g.Rcv_Dispatching = 0;
        core::Boxes_After_Dispatch(app);
        g.Rcv_Buf.clear();
        g.Rcv_Bytes.clear();
        g.Rcv_In_Frame = 0;
        return;
    }
    if (ch == STX) {
        // A frame cut off by a line glitch: the new STX starts the next frame,
        // so the good frame that follows is kept.
        g.Rcv_Bytes.clear();
        g.Rcv_Buf.clear();
        return;
    }
    if (g.Rcv_Bytes.size() >= Rcv_Buf_Limit) {
        g.Rcv_Bytes.clear();
        g.Rcv_Buf.clear();
        g.Rcv_In_Frame = 0;
        return;
    }
    g.Rcv_Bytes.append(ch);
}

}  // namespace

void MSCport_OnComm(App& app, unsigned char c) {
    auto& g = app.g;
    if (g.Rcv_Dispatching) {
        // Re-entered from a handler's nested event loop: the frame being
        // dispatched still owns Rcv_Buf, so this byte waits its turn.
        g.Rcv_Queue.append(static_cast<char>(c));
        return;
    }
    takeChar(app, c);
    // What came in during a dispatch, in arrival order; a frame dispatched
    // from here may queue more, which this same loop then takes.
    while (g.Rcv_Queue_Pos < g.Rcv_Queue.size()) takeChar(app, static_cast<unsigned char>(g.Rcv_Queue[g.Rcv_Queue_Pos++]));
    g.Rcv_Queue.clear();
    g.Rcv_Queue_Pos = 0;
}

QString Rcv_Body(const App& app) {
    const auto& g = app.g;
    if (g.Rcv_Dispatching && !g.Rcv_Bytes.isEmpty()) return QString::fromLatin1(g.Rcv_Bytes);
    return QString::fromLatin1(core::toSjis(g.Rcv_Buf));
}

void MSCport_Receive(App& app, const QByteArray& bytes) {
    for (char c : bytes) MSCport_OnComm(app, static_cast<unsigned char>(c));
}

void Attach_Receiver(App& app) {
    if (!app.port) return;
    app.port->onReceive = [&app](unsigned char c) { MSCport_OnComm(app, c); };
}

void Restart_Link_Watchdog(App& app) {
    if (core::Form1* f = app.form1()) f->Timer4.restart(50000);
}

namespace {

const QString kViewerTitle = QStringLiteral("Tolvane_Viewer");

void setLinkPanel(App& app, const QString& text) {
    if (core::Form1* f = app.form1()) f->StatusBar1.setPanel(6, text);
}

bool dispatch4(App& app) {
    auto& g = app.g;
    const QString& c = g.Rcv_Code4;
    if (c == QLatin1String("E101")) {
        app.entries.call("Rcv_E101_Data");
    } else if (c == QLatin1String("E201")) {
        app.entries.call("Rcv_E201_Data");
    } else if (c == QLatin1String("E401")) {
        app.entries.call("Rcv_E401_Data");
    } else if (c == QLatin1String("HNOK")) {
        g.Status_Msg = QStringLiteral("  変更完了");
    } else if (c == QLatin1String("FNHN")) {
        g.Status_Msg = QStringLiteral("  読み取り完了");
        app.entries.call("Rcv_FNHN_Data");
    } else if (c == QLatin1String("HNNG")) {
        g.Status_Msg = QStringLiteral("  再設定願います");
    } else {
        return false;
    }
    return true;
}

void writeAcknowledged(App& app) {
    auto& g = app.g;
    g.Status_Msg = QStringLiteral("  書き込み完了");
    // Only the window whose frame left last shows it; one closed since, or
    // a stray answer, leaves the status text alone.
    const int form = g.Ack_Form != 0 && app.forms.loaded(g.Ack_Form) ? g.Ack_Form : 0;
    g.Ack_Form = 0;
    switch (form) {
        case 3:
        case 9:
        case 39:
        case 47:
            app.forms.refresh(form, "AK");
            break;
        default:
            break;  // the open window copies Status_Msg itself
    }
}

void logResult(App& app) {
    app.entries.call(app.g.Pwr_Mode == QLatin1String("ON") ? "Rcv_Pwr_Log_Result" : "Rcv_Koki_Log_Result");
}

bool dispatch2(App& app) {
    auto& g = app.g;
    const QString c = g.Rcv_Code2;
    auto is = [&](const char* code) { return c == QLatin1String(code); };
    if (is("RL")) {
        app.entries.call("Rcv_Rireki_Line");
    } else if (is("RK")) {
        app.entries.call("Rcv_Rireki_End");
    } else if (is("AK")) {
        writeAcknowledged(app);
    } else if (is("EK")) {
        app.entries.call("Rcv_Koki_30Min_End");
    } else if (is("MP")) {
        app.entries.call("Rcv_MP_Data");
    } else if (is("MD")) {
        app.entries.call("Rcv_Dmnd_Data");
        Restart_Link_Watchdog(app);
    } else if (is("MX")) {
        app.entries.call("Rcv_MaxDmnd_Data");
        Restart_Link_Watchdog(app);
    } else if (is("RM")) {
        g.Rcv_Buf = QStringLiteral("R1");
        app.entries.call("Rcv_Koki_Log_Result");
    } else if (is("R1") || is("R2") || is("NG") || is("OK")) {
        logResult(app);
    } else if (is("R5")) {
        app.entries.call("Rcv_Koki_Log_Result");
        app.forms.refresh(3, "R5");
    } else if (is("DK")) {
        app.entries.call("Rcv_Dmnd_End");
    } else if (is("BR")) {
        app.entries.call("Rcv_BR_Data");
    } else if (is("PT")) {
        app.entries.call("Rcv_PT_Data");
    } else if (is("ES")) {
        app.setPanel2(QStringLiteral("親機設定データの初期化中"));
        g.Status_Msg = QStringLiteral("  親機設定データの初期化中");
    } else if (is("EF") || is("CF")) {
        app.setPanel2(kViewerTitle);
        g.Status_Msg.clear();
    } else if (is("CS")) {
        app.setPanel2(QStringLiteral("親機ログデータの消去中"));
        g.Status_Msg = QStringLiteral("  親機設定データの消去中");
    } else {
        return false;
    }
    return true;
}

void liveDemand(App& app) {
    auto& g = app.g;
    app.entries.call("Show_Live_Demand");
    if (core::Form1* f = app.form1()) {
        const double kwh = (g.Act_Dmnd_Val / 2.0 + g.Day_Energy) / 10.0;
        f->Label2.setCaption(core::format(kwh, QStringLiteral("#####0.0")) + QStringLiteral("_kwh"));
    }
    Restart_Link_Watchdog(app);
    setLinkPanel(app, QStringLiteral("通信中"));
    app.entries.call("Show_Alarm_Lamp");
}

void switchLamp(App& app) {
    const QString code = core::mid(app.g.Rcv_Buf, 2, 3);
    if (code == QLatin1String("1ON")) {
        Light_Lamp(app, Lamp::Caution);
    } else if (code == QLatin1String("2ON")) {
        Light_Lamp(app, Lamp::Warning);
    } else if (code == QLatin1String("4ON")) {
        Light_Lamp(app, Lamp::Limit);
    } else if (code == QLatin1String("1OF")) {
        Clear_Lamp(app, Lamp::Caution);
    } else if (code == QLatin1String("2OF")) {
        Clear_Lamp(app, Lamp::Warning);
    } else if (code == QLatin1String("4OF")) {
        Clear_Lamp(app, Lamp::Limit);
    }
}

void dispatch1(App& app) {
    auto& g = app.g;
    if (g.Rcv_Code1.size() != 1) return;
    switch (g.Rcv_Code1[0].unicode()) {
        case u'M':
            app.entries.call("Rcv_Koki_Data");
            Restart_Link_Watchdog(app);
            break;
        case u'B':
            app.entries.call("Rcv_Pwr_Data");
            Restart_Link_Watchdog(app);
            break;
        case u'D':
            liveDemand(app);
            break;
        case u'S':
            app.entries.call("Rcv_S_Frame");
            break;
        case u'A':
            switchLamp(app);
            break;
        case u'P':
            app.setPanel2(QStringLiteral("親機電源再投入"));
            break;
        case u'Y':
            app.entries.call(g.Pwr_Mode == QLatin1String("ON") ? "Rcv_Pwr_Day_Head" : "Rcv_Koki_Day_Head");
            break;
        default:
            break;  // "F", "T", "V" and unknown codes
    }
}

// The frames of a download answer: records, day headers, ends and results.
bool answerFrame(const App& app) {
    const auto& g = app.g;
    for (const char* c : {"MD", "MX", "DK", "OK", "R1", "R2", "R5", "RM", "NG"})
        if (g.Rcv_Code2 == QLatin1String(c)) return true;
    if (g.Rcv_Code2 == QLatin1String("MP") || g.Rcv_Code2 == QLatin1String("BR")) return false;
    return g.Rcv_Code1 == QLatin1String("M") || g.Rcv_Code1 == QLatin1String("B") || g.Rcv_Code1 == QLatin1String("Y");
}

}  // namespace

void Reply_Dispatch(App& app) {
    auto& g = app.g;
    g.Rcv_Code1 = g.Rcv_Buf.left(1);
    g.Rcv_Code2 = g.Rcv_Buf.left(2);
    g.Rcv_Code4 = g.Rcv_Buf.left(4);
    if (g.Rcv_Buf.isEmpty()) return;
    // A reading begun by a resend waits for a quiet line: what comes then
    // shows two answers overlapped.
    if (g.Xfer.confirming && answerFrame(app)) {
        app.entries.call("Transfer_Overlapped");
        return;
    }
    // What still comes of an answer stopped for a resend is not the new one's.
    if (g.Xfer.draining && answerFrame(app)) {
        app.entries.call("Transfer_Drain");
        return;
    }
    // A demand or maxima record or a day's end, also through the repeater:
    // the master is answering. A status reply ("E101EM05") is no part of it.
    if (g.Xfer.running() && (g.Rcv_Code2 == QLatin1String("MD") || g.Rcv_Code2 == QLatin1String("MX") ||
                             g.Rcv_Code2 == QLatin1String("DK")))
        g.Xfer.answerCame = true;
    if (dispatch4(app)) return;
    if (!g.Rcv_Code2.isEmpty() && dispatch2(app)) return;
    if (!g.Rcv_Code1.isEmpty()) dispatch1(app);
}

}  // namespace mlink
