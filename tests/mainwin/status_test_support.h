#pragma once
// A console with its main window open, the slave replies as the master unit
// sends them, and name files that the status windows load.
#include <QString>

#include "core/services.h"
#include "link/services.h"
#include "support/test_app.h"

namespace statustest {

// Five-character status fields and two-character mode pairs, padded out
// to a whole slave with "no data" fields.
inline QString fields(QStringList f, const QString& filler = QStringLiteral("F0000")) {
    while (f.size() < 10) f << filler;
    return f.join(QString());
}

class StatusTest : public testkit::AppTest {
protected:
    core::Form1& start() {
        t.setNow(QDateTime(QDate(2026, 12, 17), QTime(9, 0, 0)));
        mlink::Use_Memory_Port(app());
        return app().forms.show<core::Form1>();
    }
    void receive(const QString& body) { mlink::MSCport_Receive(app(), mlink::Master_Frame(body)); }

    // The record of an air-conditioner channel in the channel store, also
    // written to its name file so that a window's reload keeps it.
    void channel(int ch, const QString& name, const QString& sensor, const QString& corr, const QString& fan) {
        auto& s = g().Form19;
        s.setCell(ch, core::Aircon_Channel_Record::Name, name);
        s.setCell(ch, core::Aircon_Channel_Record::TempSensorNo, sensor);
        s.setCell(ch, core::Aircon_Channel_Record::Correction, corr);
        s.setCell(ch, core::Aircon_Channel_Record::FanCurrent, fan);
        const int page = (ch - 1) / 10 + 1;
        QStringList lines;
        for (int r = page * 10 - 9; r <= page * 10; ++r) lines << s.line(r);
        app().files.writeLines(core::chNameFile(g().Grp_No, page), lines);
    }
    void load(int n, const QString& name, const QString& corr) {
        auto& s = g().Form31;
        s.setCell(n, core::Load_Channel_Record::Name, name);
        s.setCell(n, core::Load_Channel_Record::Correction, corr);
        const int block = (n - 1) / 8 + 1;
        QStringList lines;
        for (int r = block * 8 - 7; r <= block * 8; ++r) lines << s.line(r);
        app().files.writeLines(core::lhNameFile(block), lines);
    }
    void meter(int n, const QString& name) {
        auto& s = g().Form40;
        s.setCell(n, core::Power_Channel_Record::Name, name);
        const int block = (n - 1) / 10 + 1;
        QStringList lines;
        for (int r = block * 10 - 9; r <= block * 10; ++r) lines << s.line(r);
        app().files.writeLines(core::trNameFile(block), lines);
    }
};

}  // namespace statustest
