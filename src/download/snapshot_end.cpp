#include "download/snapshot_end.h"

#include "core/services.h"
#include "download/services.h"
#include "download/transfer.h"

namespace download {

using core::App;

namespace {

// Four four-digit fields with one separator between them, nothing more.
bool snapshotLayout(const QString& line) {
    if (line.size() != 19) return false;
    for (int i = 0; i < 19; ++i) {
        const bool digit = line[i] >= u'0' && line[i] <= u'9';
        if (i % 5 == 4 ? digit : !digit) return false;
    }
    return true;
}

// Every download ends here, a job with it; polling comes back after 1000 ms.
void endDownloads(App& app) {
    auto& g = app.g;
    End_Job(app);
    g.Xfer = {};
    g.Dl_Kind.clear();
    g.Dl_State = 0;
    g.Dl_Stop = 0;
    g.Slave_Log.rcvState.clear();
    g.Slave_Log.headKind.clear();
    g.Slave_Log.stop = 0;
    if (core::Form1* f = app.form1()) {
        f->Timer5.restart(1000);
        f->Timer7.setEnabled(false);
    }
}

}  // namespace

void Rcv_Koki_30Min_End(App& app) {
    auto& g = app.g;
    if (app.files.exists(kJigen2File)) app.files.remove(kJigen2File);
    // Without a day work file there is nothing to file.
    if (app.files.exists(kKokiDayFile)) app.files.copy(kKokiDayFile, kJigen2File);
    app.setPanel2(QStringLiteral("子機30分毎ﾃﾞｰﾀの取得終了"));
    endDownloads(app);
    g.Grp_No = QStringLiteral("01");
    core::Load_CH_Names(app);

    // No half hour named by an "EM" reply: the lines belong nowhere.
    const int slot = g.EM_Value;
    if (slot < 0 || slot > 47) return;

    const auto lines = app.files.readLines(kJigen2File);
    if (!lines) return;
    const QDate today = app.clock.now().date();
    for (qsizetype i = 0; i < lines->size(); ++i) {
        const QString& line = lines->at(i);
        if (line.left(4) == QLatin1String("****")) continue;
        if (i >= static_cast<qsizetype>(g.Channel_Map.size()) || !snapshotLayout(line)) continue;
        const core::ChannelMapRow& row = g.Channel_Map[static_cast<size_t>(i)];
        if (row.group < 1 || row.group > 99) continue;
        const LogPlace place{LogFamily::Aircon, core::two(row.group), today.year() % 100, today.month(), row.channel};
        const QString month = monthFolderCopy(place, today.day());
        const QString day = dayFolderCopy(place, today.day());
        if (month.isEmpty() || day.isEmpty()) continue;
        // The separators out: the record as the slave sent it, without a fan current.
        const QString body = u'M' + line.mid(0, 4) + line.mid(5, 4) + line.mid(10, 4) + line.mid(15, 4);
        const QString record = Koki_Log_Record(today.day(), slot, correctedRecord(body, row.coef, 0));
        for (const QString& file : {month, day}) {
            if (slot == 0) app.files.appendLine(file, today.toString(QStringLiteral("yyyy/MM/dd")));
            app.files.appendLine(file, record);
        }
    }
}

}  // namespace download
