#include "mainwin/param_replies.h"

#include "core/services.h"

namespace mainwin {

using core::App;
using core::mid;

namespace {

const QString kReadDone = QStringLiteral("  読み取り完了");
const QString kReadFailed = QStringLiteral("  読み取り失敗");

// A whole "MP" reply: 28 characters, digits for the targets and minutes.
bool wellFormedMp(const QString& b) {
    if (b.size() != 28) return false;
    for (int i = 2; i < 25; ++i)
        if (b[i] < u'0' || b[i] > u'9') return false;
    return true;
}

int twoDigitIndex(const QString& text) { return static_cast<int>(core::cint(core::val(text))); }

}  // namespace

void Rcv_MP_Data(App& app) {
    auto& g = app.g;
    const QString& b = g.Rcv_Buf;
    // A short or garbled reply would write nonsense targets into the file the
    // lamps and the demand request are set from; the file stays as it was.
    if (!wellFormedMp(b)) {
        app.setStatus(kReadFailed);
        return;
    }
    // The master unit does not hold the console's own automatic-download
    // switch; it stays, and always as three characters.
    QString autoSwitch = mid(g.MokuPwr_Rec, 27, 3);
    if (autoSwitch.size() != 3) autoSwitch = QStringLiteral("OFF");
    const QString part = mid(b, 3, 26);
    const QString lan = mid(part, 24, 3) == QLatin1String("ON ") ? QStringLiteral("ON ") : QStringLiteral("OFF");
    const QString rec = mid(part, 1, 23) + lan + autoSwitch;
    // The record in memory follows the file: one that could not be stored
    // leaves both as they were, with the failure in the status text.
    if (!app.files.writeRecord(core::kMokuPwrFile, rec)) return;
    app.setStatus(kReadDone);
    g.MokuPwr_Rec = rec;
    core::Load_MOKUPWR(app);
}

void Rcv_BR_Data(App& app) {
    auto& g = app.g;
    app.setStatus(kReadDone);
    g.BR_Bus_Index = twoDigitIndex(mid(g.Rcv_Buf, 3, 2));
    g.BR_Link_Index = twoDigitIndex(mid(g.Rcv_Buf, 5, 2));
    app.forms.refresh(3, "BR");
}

void Rcv_PT_Data(App& app) {
    auto& g = app.g;
    const QString b = g.Rcv_Buf;
    app.setStatus(kReadDone);
    g.PT_Ratio = mid(b, 3, 4);
    g.CT_Ratio = mid(b, 7, 4);
    g.Pulse_Const = mid(b, 11, 5);
    g.Pulse_Cycle = mid(b, 16, 4);
    g.Pulse_Max_Grp = mid(b, 20, 2);
    // A mode field that is no number says nothing: the mode stays as it was.
    const QString lineField = mid(b, 22, 2), clockField = mid(b, 24, 2);
    if (core::isDigits(lineField, 2)) g.Line_Type = lineField.toInt();
    if (core::isDigits(clockField, 2)) g.Clock_Mode = clockField.toInt();
    g.Rcv_Buf.clear();
    g.Rcv_Code4.clear();
    g.Rcv_Code2.clear();
    g.Rcv_Code1.clear();
    static const char16_t* const kLineNames[] = {u"有線_1", u"有線_2", u"搬送_1", u"搬送_2"};
    if (g.Line_Type >= 0 && g.Line_Type <= 3) g.Line_Type_Name = QString::fromUtf16(kLineNames[g.Line_Type]);
    static const char16_t* const kClockNames[] = {u"50_Hz", u"60_Hz", u"外部"};
    if (g.Clock_Mode >= 0 && g.Clock_Mode <= 2) g.Clock_Mode_Name = QString::fromUtf16(kClockNames[g.Clock_Mode]);
    app.forms.refresh(56, "PT");
}

}  // namespace mainwin
