#pragma once
// A console with its main window open on a memory line, a stand-in for the
// download windows that shows what a transfer writes there, and helpers to
// play the master unit's side of a slave-log transfer by hand.
#include <QString>

#include "download/services.h"
#include "mainwin/status_test_support.h"
#include "ui/window.h"

namespace logtest {

// What a download window shows of a transfer: panel 2 and the progress bar.
template <int N>
class ShownLog : public ui::Window, public download::LogProgressView {
public:
    static constexpr int Number = N;
    explicit ShownLog(core::App&) : ui::Window(N, QStringLiteral("log")) {}
    void setLogStatus(const QString& text) override { status = text; }
    int logProgress() const override { return progress; }
    void setLogProgress(int value) override { progress = value; }
    QString status;
    int progress = 0;
};
using Form13View = ShownLog<13>;
using Form42View = ShownLog<42>;
using Form49View = ShownLog<49>;

class LogTest : public statustest::StatusTest {
protected:
    core::Form1& open(const QDateTime& now) {
        t.setNow(now);
        mlink::Use_Memory_Port(app());
        core::Form1& f = app().forms.show<core::Form1>();
        // No daily job unless a test starts one.
        f.Timer9.setEnabled(false);
        masterClock(now);
        port().clearWritten();
        return f;
    }
    // The master clock of the last "D" frame.
    void masterClock(const QDateTime& now) {
        auto& g = this->g();
        g.Now_YY = now.toString(QStringLiteral("yy"));
        g.Now_MM = now.toString(QStringLiteral("MM"));
        g.Now_DD = now.toString(QStringLiteral("dd"));
        g.Now_HH = now.toString(QStringLiteral("HH"));
        g.Now_MN = now.toString(QStringLiteral("mm"));
    }
    mlink::MemoryCommPort& port() { return *dynamic_cast<mlink::MemoryCommPort*>(app().port.get()); }
    core::Form1& form1() { return *app().form1(); }
    QByteArray lastFrame() { return port().written().isEmpty() ? QByteArray() : port().written().back(); }
    // Requests and "FN" written since the last call (polling left out).
    QList<QByteArray> frames() {
        QList<QByteArray> out;
        for (const QByteArray& f : port().written())
            if (f.startsWith('\xFF') || f == fn()) out << f;
        port().clearWritten();
        return out;
    }
    static QByteArray req(const char* body) { return QByteArray("\xFF\x02") + body + "\x03"; }
    static QByteArray fn() { return QByteArray("\x02" "FN\x03"); }

    // A day as the master unit sends it: header and `n` records of `body`.
    void sendDay(int day, int n, const QString& body, const QString& kind = QStringLiteral("D")) {
        receive(QStringLiteral("Y00") + kind + core::two(day));
        for (int i = 0; i < n; ++i) receive(body);
    }
    QStringList lines(const QString& logical) { return app().files.readLines(logical).value_or(QStringList{}); }
    // n record lines of day `day` from slot 0 with the fields written.
    static QStringList recordLines(int day, int n, const QString& fields, int from = 0) {
        QStringList out;
        for (int s = from; s < from + n; ++s) out << core::two(day) + u'\t' + download::halfHourLabel(s) + u'\t' + fields;
        return out;
    }
};

}  // namespace logtest
