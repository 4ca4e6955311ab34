#pragma once
// Frames of the master unit's live demand and period end, as they arrive on
// the line, and a console with its main window open to receive them.
#include <QString>

#include "core/services.h"
#include "link/services.h"
#include "support/test_app.h"

namespace demandtest {

struct DFrame {
    QString act = QStringLiteral("001000");
    QString pred = QStringLiteral("002000");
    QString yy = QStringLiteral("26"), mm = QStringLiteral("12"), dd = QStringLiteral("17");
    QString hh = QStringLiteral("09"), mn = QStringLiteral("10"), ss = QStringLiteral("15");
    QString weekday = QStringLiteral("3");
    QString code = QStringLiteral("zz");
    QString grp = QStringLiteral("1");
    QString exec = QStringLiteral("000");  // caution, warning, limit control running
    QString level = QStringLiteral("0");
    QString body() const {
        return QStringLiteral("D") + act + pred + yy + mm + dd + hh + mn + ss + weekday + code + grp + exec + level;
    }
};

struct SFrame {
    QString yy = QStringLiteral("26"), mm = QStringLiteral("12"), dd = QStringLiteral("17");
    QString hh = QStringLiteral("10"), mn = QStringLiteral("00");
    QString energy = QStringLiteral("00012345");
    QString dmnd = QStringLiteral("004560");
    QString body() const {
        return QStringLiteral("S") + QStringLiteral("000000") + QStringLiteral("000000") + yy + mm + dd + hh + mn +
               energy + dmnd + QStringLiteral("000000") + QStringLiteral("00000000");
    }
};

class DemandTest : public testkit::AppTest {
protected:
    // Opens the main window as start-up does; MAXPWR.TXT holds the scale index.
    core::Form1& start(const QByteArray& scale = "12", bool keepFrame = false) {
        t.writeRaw(core::kMaxPwrFile, scale + "\r\n");
        t.setNow(QDateTime(QDate(2026, 12, 17), QTime(9, 0, 0)));
        mlink::Use_Memory_Port(app());
        core::Form1& f = app().forms.show<core::Form1>();
        if (!keepFrame) f.Pict_1.Cls();  // tests look at what the frames draw, not the graph's frame
        return f;
    }
    void receive(const QString& body) { mlink::MSCport_Receive(app(), mlink::Master_Frame(body)); }
    void receive(const DFrame& d) { receive(d.body()); }
    void receive(const SFrame& s) { receive(s.body()); }
};

}  // namespace demandtest
