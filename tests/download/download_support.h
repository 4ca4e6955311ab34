#pragma once
// A console with its main window open on a memory line, for the download tests.
#include <QDateTime>
#include <QString>

#include "core/services.h"
#include "download/services.h"
#include "fuzz/transfer_starts.h"
#include "link/services.h"
#include "sim/services.h"
#include "support/test_app.h"

namespace dltest {

// A reading begun by a resend counts once the line has stayed quiet of
// records and day ends this long after its end.
constexpr int kPastAloneMs = 3100;
// The line stays quiet that long when the reading that just ended waits for
// it (a first reading is judged at its end).
inline void quietAfterReading(testkit::TestApp& t) {
    if (t.g().Xfer.confirming) t.advance(kPastAloneMs);
}

// Alarm conditions with the automatic download switch on (or "OFF").
inline QByteArray mokuPwr(const char* autoMode = "ON ") {
    return QByteArray("\"01500018000200015202400ON ") + autoMode + "\"\r\n";
}

class DownloadTest : public testkit::AppTest {
protected:
    // Opens the main window at `now`; the port is open unless told otherwise.
    core::Form1& start(const QDateTime& now, const char* autoMode = "ON ") {
        t.writeRaw(core::kMokuPwrFile, mokuPwr(autoMode));
        t.setNow(now);
        port = &mlink::Use_Memory_Port(app());
        core::Form1& f = app().forms.show<core::Form1>();
        f.Timer8.setEnabled(false);  // the live demand requests are not what these tests look at
        port->clearWritten();
        return f;
    }
    core::Form1& form() { return *app().form1(); }
    // The console as the fuzzers' transfer starts expect it (2023/03/10
    // 10:05, no daily check), with the simulated master unit on its line.
    void startWithMaster(sim::MasterSim& master) {
        const QDateTime now(QDate(2023, 3, 10), QTime(10, 5));
        start(now);
        form().Timer9.setEnabled(false);
        fuzzkit::Console_Setup(app());
        sim::installAll(master);
        master.setClock(now);
        sim::attach(*port, master);
    }
    // No transfer, no job and no job step pending.
    bool idle() {
        const auto& g = app().g;
        return g.Dl_State == 0 && g.Auto_Seq.isEmpty() && !g.Xfer.running() && !form().Timer3.Enabled();
    }
    void receive(const QString& body) { mlink::MSCport_Receive(app(), mlink::Master_Frame(body)); }
    // Frames written since the last look, as text ("DMM0240401", "FN"),
    // without the status polling ("E101RS01") that runs between transfers.
    QStringList sent() {
        QStringList out;
        for (const QByteArray& f : port->written()) {
            const QString body = QString::fromLatin1(f.mid(1, f.size() - 2));
            if (!(body.size() == 8 && body.startsWith(u'E'))) out << body;
        }
        port->clearWritten();
        return out;
    }
    QStringList lines(const QString& logical) const {
        return QString::fromLatin1(t.readRaw(logical)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    mlink::MemoryCommPort* port = nullptr;
};

// The maxima of a month as the maximum demand view asks for them.
inline bool startMaxima(core::App& app, int yy, int mm) {
    download::TransferStart s;
    s.xfer.kind = core::TransferKind::MaxDemand;
    s.xfer.yy = yy;
    s.xfer.mm = mm;
    s.xfer.days = download::Month_Days(app, yy, mm);
    download::Set_Stop_Point(app, s.xfer);
    s.frame = download::Max_Dmnd_Req(yy, mm);
    return download::Begin_Transfer(app, s);
}

// "MD" record of two values and an alarm digit.
inline QString md(const QString& first, const QString& second, const QString& alarm) {
    return QStringLiteral("MD0") + first + second + alarm;
}

}  // namespace dltest
