// Replies relayed from the slave units: air-conditioner ("E101"), power
// ("E201") and load control ("E401"). Settings read replies rewrite the local
// file of the read that asked for them and refill that window; live values go
// to the status decoders.
#include <QStringList>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

#include "core/rate_code.h"
#include "core/services.h"
#include "core/settings_file_layouts.h"
#include "core/settings_file_reads.h"
#include "mainwin/graph_frame.h"
#include "mainwin/services.h"
#include "ui/controls.h"
#include "ui/grid.h"

namespace mainwin {

using core::App;
using core::mid;
using core::SettingsKind;
using core::SettingsSelection;

namespace {

const QString kReadDone = QStringLiteral("  読み取り完了");
const QString kWeekdayReadDone = QStringLiteral("  曜日別制御読み取り完了");
const QString kTempReadDone = QStringLiteral("  温度データ読み取り完了 ");
const QString kRegisterReadDone = QStringLiteral("読み込み完了");
const QString kBadReply = QStringLiteral("  受信データ異常のため破棄しました");
const QString kUnasked = QStringLiteral("  要求していない読み取りデータを破棄しました");
const QString kUnclear =
    QStringLiteral("  先に送った読み取りの応答と区別できないため破棄しました　もう一度読み取ってください");
const QString kNotShown = QStringLiteral("  読み取った設定が表示されていないため破棄しました");
const QString kSavedNotShown = QStringLiteral("  表示されていない設定の読み取りデータを保存しました");

using Span = std::pair<int, int>;

// The body holds its whole layout: at least `length` characters, printable
// ASCII without quotes from the sub-code on, and digits where the layout has
// numbers. Anything else would end up as a broken line in a settings file.
// The echo in positions 7-8 of a settings reply is no data: any character will do.
bool fits(const QString& body, int length, std::initializer_list<Span> digits = {}) {
    if (body.size() < length) return false;
    for (int i = 4; i < length; ++i) {
        const char16_t ch = body[i].unicode();
        if (ch < 0x20 || ch > 0x7E || ch == u'"') return false;
    }
    for (const auto& [from, to] : digits)
        for (int p = from; p <= to; ++p)
            if (!body[p - 1].isDigit() || body[p - 1].unicode() > 0x7F) return false;
    return true;
}

bool checked(App& app, const QString& body, int length, std::initializer_list<Span> digits = {}) {
    if (fits(body, length, digits)) return true;
    app.setStatus(kBadReply);
    return false;
}

QString decoded(App& app, const QString& code, bool percent) {
    auto& g = app.g;
    g.Cont_Rate = code;
    g.Cont_Rate_Pct = percent ? QStringLiteral("1") : QStringLiteral("0");
    core::Decode_Cont_Rate(app);
    return g.Cont_Rate;
}

// The read this reply answers; when there is none that it can be told to
// answer, the status text says why it was dropped.
std::optional<SettingsSelection> takeRead(App& app, const QString& replyCode) {
    const auto m = core::Take_Settings_Read(app, replyCode, mid(app.g.Rcv_Buf, 7, 2));
    switch (m.result) {
        case core::SettingsReadMatch::Result::Taken:
            return m.at;
        case core::SettingsReadMatch::Result::Unasked:
            app.setStatus(kUnasked);
            break;
        case core::SettingsReadMatch::Result::Unclear:
            app.setStatus(kUnclear);
            break;
    }
    return std::nullopt;
}

// The open window of that number while it shows what the read asked for.
core::SettingsView* showing(App& app, int form, const SettingsSelection& at) {
    core::SettingsView* v = core::settingsView(app, form);
    return v && v->shownSelection() == at ? v : nullptr;
}

// Rewrites the file of the read that asked for this reply and refills the
// window when it still shows that selection.
void fileReply(App& app, SettingsKind kind, const QString& replyCode, const QString& doneText,
               const std::function<QStringList()>& lines) {
    const auto at = takeRead(app, replyCode);
    if (!at) return;
    const auto path = core::settingsPath(kind, *at);
    if (!path) {
        app.reportFailure(QStringLiteral("書き込みできません: ") + at->sel);
        return;
    }
    const bool shown = showing(app, core::settingsForm(kind), *at) != nullptr;
    app.setStatus(shown ? doneText : kSavedNotShown);
    if (!app.files.writeLines(*path, lines())) return;  // the failure is in the status text
    if (shown) core::Load_Settings(app, kind, *at);
}

// Replies that fill a register window's grid and write no file.
void registerReply(App& app, int form, const QString& replyCode, const QString& label,
                   const std::function<void(ui::Grid&)>& fill) {
    const auto at = takeRead(app, replyCode);
    if (!at) return;
    core::SettingsView* v = showing(app, form, *at);
    if (!v) {
        app.setStatus(kNotShown);
        return;
    }
    if (ui::Label* l = v->readLabel()) l->setCaption(label);
    fill(v->settingsGrid());
}

QStringList flagLines(const QString& b, int count) {
    QStringList out;
    for (int s = 1; s <= count; ++s) out << mid(b, 9 + 8 * (s - 1), 8);
    return out;
}

void clearReply(App& app) {
    auto& g = app.g;
    g.Rcv_Buf.clear();
    g.Rcv_Code1.clear();
    g.Rcv_Code4.clear();
    g.Rcv_Code2.clear();
    g.Rcv_Sub.clear();
}

// ---- E101 ----

void rcvE101Status(App& app) {
    auto& g = app.g;
    g.WS_Mode = mid(g.Rcv_Buf, 9, 2);
    core::Form1* f = app.form1();
    if (g.WS_Mode == QLatin1String("ZZ")) {
        if (f) {
            f->Label26.setCaption(QStringLiteral("搬送ﾓｰﾄﾞ"));
            f->setCaption(QStringLiteral("Zorv_Pradnex_搬送ﾓｰﾄﾞ"));
        }
        return;
    }
    app.entries.call("Rcv_E101_WS");
    if (f)
        f->Label26.setCaption(core::format(g.Koki_Total_W / 1000.0, QStringLiteral("###0.0")) + QStringLiteral("_kw "));
    // No scale yet: the air-conditioner line keeps its height.
    if (g.Graph_Div > 0) {
        g.Aircon_Graph_Y = Graph_Height(g.Koki_Total_W / 100.0 * 0.85 / g.Graph_Div + g.Graph_Y0);
    }
}

void rcvE101Sub(App& app) {
    auto& g = app.g;
    const QString& b = g.Rcv_Buf;
    const QString& sub = g.Rcv_Sub;

    if (sub == QLatin1String("EM")) {
        // Only a real half hour: anything else would file a snapshot at a wrong time.
        const QString slot = mid(b, 7, 2);
        if (core::isDigits(slot, 2) && slot.toInt() <= 47) g.EM_Value = slot.toInt();
        // A running transfer keeps its reply time-out: should the master fall
        // silent after the announcement, the request still goes again and the
        // transfer still ends, rather than waiting for an "EK" forever.
        if (core::Form1* f = app.form1(); f && !core::transferRunning(g)) f->Timer7.setEnabled(false);
    } else if (sub == QLatin1String("HM")) {
        const QString temp = mid(b, 7, 3) + u'.' + mid(b, 10, 1);
        const QString hum = mid(b, 15, 2);
        if (hum != QLatin1String("**"))
            if (core::Form1* f = app.form1())
                f->Label27.setCaption(temp + QStringLiteral("_℃   ") + hum + QStringLiteral("_%"));
    } else if (sub == QLatin1String("TM")) {
        // Eight fields of a sign and three digits: anything else would sit in
        // the grid and go out again with the next 書込.
        if (!checked(app, b, 40, {{10, 12}, {14, 16}, {18, 20}, {22, 24}, {26, 28}, {30, 32}, {34, 36}, {38, 40}}))
            return;
        for (int n = 0; n < 8; ++n) {
            const QString sign = mid(b, 9 + 4 * n, 1);
            if (sign != QLatin1String("+") && sign != QLatin1String("-")) {
                app.setStatus(kBadReply);
                return;
            }
        }
        const auto at = takeRead(app, core::reply::TempRanges);
        if (!at) return;
        if (!showing(app, 35, *at)) {
            app.setStatus(kNotShown);
            return;
        }
        app.setStatus(kTempReadDone);
        app.entries.call("Rcv_E101_TM");
    } else if (sub == QLatin1String("AG")) {
        if (!checked(app, b, 56)) return;
        fileReply(app, SettingsKind::ALRM_GRP, core::reply::AlarmOrder, kReadDone, [&] { return flagLines(b, 6); });
    } else if (sub == QLatin1String("ON")) {
        if (!checked(app, b, 16)) return;
        fileReply(app, SettingsKind::CONTOFF, core::reply::ControlOnOff, kReadDone, [&] { return flagLines(b, 1); });
    } else if (sub == QLatin1String("AF")) {
        if (!checked(app, b, 32)) return;
        fileReply(app, SettingsKind::ALRMOFF, core::reply::AlarmOnOff, kReadDone, [&] { return flagLines(b, 3); });
    } else if (sub == QLatin1String("AC")) {
        if (!checked(app, b, 72, {{9, 72}})) return;
        fileReply(app, SettingsKind::ALRM_CONT, core::reply::AlarmRates, kReadDone, [&] {
            g.Cont_Rate.clear();
            g.Cont_Rate_Pct = QStringLiteral("0");
            QStringList out;
            for (int k = 1; k <= 8; ++k) {
                QStringList cells;
                // The fourth column (増加) holds percentages.
                for (int c = 1; c <= 4; ++c) cells << decoded(app, mid(b, 9 + 16 * (c - 1) + 2 * (k - 1), 2), c == 4);
                out << cells.join(u'\t');
            }
            return out;
        });
    } else if (sub == QLatin1String("CN")) {
        if (!checked(app, b, 72, {{9, 72}})) return;
        fileReply(app, SettingsKind::CONTROL, core::reply::ControlRates, kReadDone, [&] {
            g.Cont_Rate.clear();
            g.Cont_Rate_Pct = QStringLiteral("0");
            QStringList out;
            for (int r = 1; r <= 16; ++r)
                out << decoded(app, mid(b, 9 + 4 * (r - 1), 2), false) + u'\t' +
                           decoded(app, mid(b, 11 + 4 * (r - 1), 2), false);
            return out;
        });
    } else if (sub == QLatin1String("SN") || sub == QLatin1String("ZN")) {
        const bool season = sub == QLatin1String("SN");
        const int rows = season ? 4 : 16;
        if (!checked(app, b, 8 + 8 * rows, {{9, 8 + 8 * rows}})) return;
        const QString u1 = season ? QStringLiteral("月 ") : QStringLiteral("時 ");
        const QString u2 = season ? QStringLiteral("日") : QStringLiteral("分");
        fileReply(app, season ? SettingsKind::SEASN : SettingsKind::TIME,
                  season ? core::reply::SeasonBands : core::reply::TimeBands, kReadDone, [&] {
                      QStringList out;
                      for (int r = 1; r <= rows; ++r) {
                          const int p = 9 + 8 * (r - 1);
                          out << mid(b, p, 2) + u1 + mid(b, p + 2, 2) + u2 + u'\t' + mid(b, p + 4, 2) + u1 +
                                     mid(b, p + 6, 2) + u2;
                      }
                      return out;
                  });
    } else if (sub == QLatin1String("HS")) {
        if (!checked(app, b, 15)) return;
        fileReply(app, SettingsKind::WEEK_ONOF, core::reply::WeekdayOnOff, kWeekdayReadDone, [&] {
            QString line;
            for (int d = 0; d < 7; ++d)
                line += mid(b, 9 + d, 1) == QLatin1String("1") ? QStringLiteral("実行") : QStringLiteral("解除");
            return QStringList{line};
        });
    } else if (sub == QLatin1String("HC")) {
        if (!checked(app, b, 56, {{9, 56}})) return;
        // Rcv_Sub "HC" puts the decoder into its weekday mode.
        fileReply(app, SettingsKind::WEEK_CONT, core::reply::WeekdayRates, kReadDone, [&] {
            g.Cont_Rate.clear();
            g.Cont_Rate_Pct = QStringLiteral("0");
            QStringList out;
            for (int k = 1; k <= 8; ++k)
                out << decoded(app, mid(b, 9 + 4 * (k - 1), 2), false) + u'\t' +
                           decoded(app, mid(b, 11 + 4 * (k - 1), 2), false) + u'\t' +
                           decoded(app, mid(b, 41 + 2 * (k - 1), 2), false);
            return out;
        });
    } else if (sub == QLatin1String("WS")) {
        rcvE101Status(app);
    } else if (sub == QLatin1String("WT")) {
        app.entries.call("Rcv_E101_WT");
    } else if (sub == QLatin1String("CH")) {
        // Only five counts of two digits each replace the channel counts.
        if (!checked(app, b, 16, {{7, 16}})) return;
        app.setStatus(kReadDone);
        // The counts in memory, and the polling they bound, change only at
        // the next Load_MAX_CH; the open window shows what was read.
        if (app.files.writeRecord(core::kMaxChFile, mid(b, 7, 10))) app.forms.refresh(28, "CH");
    } else if (sub == QLatin1String("TC")) {
        if (!checked(app, b, 38, {{9, 28}})) return;
        registerReply(app, 9, core::reply::ChannelRegister, kRegisterReadDone + QStringLiteral("　"),
                      [&](ui::Grid& grid) {
                          for (int k = 1; k <= 10; ++k) {
                              const QString no = mid(b, 9 + 2 * (k - 1), 2);
                              grid.setTextMatrix(k, 7, no == QLatin1String("00") ? QStringLiteral("0") : no);
                              grid.setTextMatrix(k, 8, mid(b, 29 + (k - 1), 1));
                          }
                      });
    }
}

// ---- E401 ----

void rcvE401Sub(App& app) {
    auto& g = app.g;
    const QString& b = g.Rcv_Buf;
    const QString& sub = g.Rcv_Sub;

    if (sub == QLatin1String("WM")) {
        // The number goes into a file name: two digits or nothing.
        if (!checked(app, b, 24, {{7, 8}})) return;
        app.files.appendLine(QStringLiteral("C:\\ZRDAT\\TEMP\\ZR1_") + mid(b, 7, 2) + QStringLiteral(".TXT"),
                             mid(b, 9, 16));
    } else if (sub == QLatin1String("LD")) {
        if (!checked(app, b, 200)) return;
        fileReply(app, SettingsKind::LOADTM, core::reply::LoadSchedule, kReadDone, [&] {
            QStringList out;
            for (int k = 1; k <= 8; ++k) {
                QString line;
                for (int h = 1; h <= 24; ++h) line += mid(b, 9 + 8 * (h - 1) + (k - 1), 1);
                out << line;
            }
            return out;
        });
    } else if (sub == QLatin1String("LG")) {
        if (!checked(app, b, 56)) return;
        fileReply(app, SettingsKind::LDAL_GRP, core::reply::LoadAlarmOrder, kReadDone, [&] { return flagLines(b, 6); });
    } else if (sub == QLatin1String("LC")) {
        if (!checked(app, b, 72, {{9, 72}})) return;
        fileReply(app, SettingsKind::LOAD_CONT, core::reply::LoadRates, kReadDone, [&] {
            QStringList out;
            for (int k = 1; k <= 8; ++k) {
                QStringList cells;
                for (int c = 1; c <= 4; ++c) {
                    const QString code = mid(b, 9 + 16 * (c - 1) + 2 * (k - 1), 2);
                    if (code == QLatin1String("00"))
                        cells << QStringLiteral("休止");
                    else if (code == QLatin1String("99"))
                        cells << QStringLiteral("連続");
                    else
                        cells << code + QStringLiteral("_%");
                }
                out << cells.join(u'\t');
            }
            return out;
        });
    } else if (sub == QLatin1String("SK")) {
        if (!checked(app, b, 16)) return;
        registerReply(app, 47, core::reply::LoadSkip, kRegisterReadDone, [&](ui::Grid& grid) {
            for (int k = 1; k <= 8; ++k) grid.setTextMatrix(k, 6, mid(b, 8 + k, 1));
        });
    } else if (sub == QLatin1String("WS")) {
        g.WS_Mode = mid(b, 9, 2);
        if (g.WS_Mode != QLatin1String("ZZ")) app.entries.call("Rcv_E401_WS");
    }
}

// ---- E201 ----

void rcvE201Sub(App& app) {
    auto& g = app.g;
    const QString& b = g.Rcv_Buf;
    if (g.Rcv_Sub == QLatin1String("WP")) {
        app.entries.call("Rcv_E201_WP");
    } else if (g.Rcv_Sub == QLatin1String("SK")) {
        if (!checked(app, b, 18)) return;
        registerReply(app, 39, core::reply::PowerSkip, kRegisterReadDone + QStringLiteral("　"), [&](ui::Grid& grid) {
            for (int k = 1; k <= 10; ++k) grid.setTextMatrix(k, 8, mid(b, 8 + k, 1));
        });
    }
}

void run(App& app, void (*handler)(App&)) {
    app.g.Rcv_Sub = mid(app.g.Rcv_Buf, 5, 2);
    handler(app);
    // Whatever the sub-code, no later stage of the dispatch acts on this reply.
    clearReply(app);
}

}  // namespace

void Rcv_E101_Data(App& app) { run(app, rcvE101Sub); }
void Rcv_E201_Data(App& app) { run(app, rcvE201Sub); }
void Rcv_E401_Data(App& app) { run(app, rcvE401Sub); }

void installUnitReplies(App& app) {
    app.entries.set("Rcv_E101_Data", [&app] { Rcv_E101_Data(app); });
    app.entries.set("Rcv_E201_Data", [&app] { Rcv_E201_Data(app); });
    app.entries.set("Rcv_E401_Data", [&app] { Rcv_E401_Data(app); });
}

}  // namespace mainwin
