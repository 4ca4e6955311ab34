#include "mainwin/period_end.h"

#include "core/services.h"
#include "link/services.h"
#include "mainwin/graph_frame.h"
#include "mainwin/services.h"

namespace mainwin {

using core::App;
using core::Form1;
using core::mid;
using core::val;

namespace {

int wholeNumber(const QString& text) {
    const long long n = core::cint(val(text));
    return static_cast<int>(std::clamp<long long>(n, INT32_MIN, INT32_MAX));
}

// The automatic download of the day: at the 02:00 period end the daily check,
// at other period ends of the day a one-day demand download, one minute later;
// never while a transfer or a job runs.
void armAutoDownload(App& app) {
    auto& g = app.g;
    Form1* f = app.form1();
    if (!f || g.Log_Auto_Mode == QLatin1String("OFF") || core::downloadBusy(g)) return;
    if (g.Prd_HH == QLatin1String("02") && mid(g.Prd_MN, 1, 1) == QLatin1String("0")) {
        g.Auto_Seq = QStringLiteral("REPEAT");
        f->Timer9.restart(60000);
        return;
    }
    const double hour = val(g.Now_HH);
    if (hour > 1 && hour < 23) {
        g.Auto_Seq = QStringLiteral("DM2");
        f->Timer3.restart(60000);
    }
}

// The day's maximum belongs to one day: a frame of another day starts afresh,
// so a day is never credited with an earlier day's record.
void recordDayMax(App& app) {
    auto& g = app.g;
    const QString day = g.Prd_YY + QLatin1Char('/') + g.Prd_MM + QLatin1Char('/') + g.Prd_DD;
    if (g.Day_Max_Date != day) {
        g.Day_Max_Date = day;
        g.Day_Max = 0;
        g.Day_Max_Rec.clear();
    }
    if (g.Prd_Dmnd_Val > g.Day_Max) {
        g.Day_Max = g.Prd_Dmnd_Val;
        g.Day_Max_Rec =
            day + QLatin1Char('\t') + g.Prd_HH + QLatin1Char(':') + g.Prd_MN + QLatin1Char('\t') + g.Prd_Dmnd;
    }
}

void appendDayMax(App& app) {
    auto& g = app.g;
    const QString file = maxPwrFile(g.Prd_YY, g.Prd_MM);
    // A year or month that cannot name a file: nothing is appended and the
    // record waits for a proper 23:30 frame.
    if (file.isEmpty()) return;
    const QString day = g.Prd_YY + QLatin1Char('/') + g.Prd_MM + QLatin1Char('/') + g.Prd_DD;
    if (!g.Day_Max_Rec.isEmpty() && g.Day_Max_Date == day) {
        if (app.files.appendLine(file, g.Day_Max_Rec)) g.Day_Max_Rec.clear();
    }
    g.Day_Max = 0;
    g.MaxPwr_Saved = 1;
}

}  // namespace

QString maxPwrFile(const QString& yy, const QString& mm) {
    if (!core::isDigits(yy, 2) || !core::isDigits(mm, 2)) return {};
    if (mm.toInt() < 1 || mm.toInt() > 12) return {};
    return QStringLiteral("C:\\ZRDAT\\MAXPWR") + yy + mm + QStringLiteral(".TXT");
}

void Rcv_S_Frame(App& app) {
    auto& g = app.g;
    const QString& b = g.Rcv_Buf;
    g.Prd_YY = mid(b, 14, 2);
    g.Prd_MM = mid(b, 16, 2);
    g.Prd_DD = mid(b, 18, 2);
    g.Prd_HH = mid(b, 20, 2);
    g.Prd_MN = mid(b, 22, 2);
    const QString energy = mid(b, 24, 8);
    g.Prd_Dmnd = mid(b, 32, 6);

    armAutoDownload(app);

    // Today is noted as logged during the day, but while the automatic
    // download is on never over a day the daily job has still to fetch from
    // (its check deferred, pending or failed, or the console killed in the
    // middle): that job would then skip it. With it off no job will come.
    const double hour = val(g.Prd_HH);
    const bool jobs = g.Log_Auto_Mode != QLatin1String("OFF");
    if (hour > 3 && hour < 22 && (!jobs || !core::Log_Day_Owed(app)))
        app.files.writeLines(kLogDayFile, {app.clock.now().date().toString(QStringLiteral("yyyy/MM/dd"))});

    g.Day_Energy = wholeNumber(energy);
    g.Prd_Dmnd_Val = wholeNumber(g.Prd_Dmnd);

    Form1* f = app.form1();
    if (f) {
        f->Label2.setCaption(core::format(g.Day_Energy / 10.0, QStringLiteral("#####0.0")) + QStringLiteral("_kwh"));
        f->Label4.setCaption(core::format(g.Prd_Dmnd_Val / 10.0, QStringLiteral("###0.0")) + QStringLiteral("_kw"));
        f->StatusBar1.setPanel(5, QStringLiteral("残時間 : 30分00秒"));
        f->Label17.setCaption(QStringLiteral("0.0_kw"));
        f->Label19.setCaption(QStringLiteral("0.0_kw"));
    }
    g.Remain_Min = 0;
    g.Remain_Sec = 0;

    recordDayMax(app);

    if (g.Prd_MN == QLatin1String("30")) {
        g.Now_MN = QStringLiteral("0");
        g.Graph_Started = 0;
        if (f) {
            f->Pict_1.Cls();
            Draw_Dmnd_Graph_Frame(app);
        }
        if (g.Prd_HH != QLatin1String("23"))
            g.MaxPwr_Saved = 0;
        else if (g.MaxPwr_Saved == 0)
            appendDayMax(app);
    }

    mlink::Clear_All_Lamps(app);
}

}  // namespace mainwin
