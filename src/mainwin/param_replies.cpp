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
    const QString rec = mid(g.Rcv_Buf, 3, core::kPulseRecordLength);
    g.Rcv_Buf.clear();
    g.Rcv_Code4.clear();
    g.Rcv_Code2.clear();
    g.Rcv_Code1.clear();
    // A short or garbled record would fill the boxes with something the next
    // 書込 sends back shifted; the window keeps what it shows.
    if (rec.size() < core::kPulseRecordLength || !core::textFieldsAreDigits(rec)) {
        app.setStatus(kReadFailed);
        return;
    }
    app.setStatus(kReadDone);
    const core::PulseRecord r = core::parsePulseRecord(rec);
    g.PT_Ratio = r.pt;
    g.CT_Ratio = r.ct;
    g.Rcv_Pulse_Const = r.pulse;
    g.Pulse_Cycle = r.cycle;
    g.Rcv_Pulse_Max_Grp = r.maxGrp;
    // A mode field that is no number says nothing: the mode stays as it was.
    if (r.lineType) g.Line_Type = *r.lineType;
    if (r.clockMode) g.Clock_Mode = *r.clockMode;
    if (const auto name = core::lineTypeName(g.Line_Type)) g.Line_Type_Name = *name;
    if (const auto name = core::clockModeName(g.Clock_Mode)) g.Clock_Mode_Name = *name;
    app.forms.refresh(56, "PT");
}

}  // namespace mainwin
