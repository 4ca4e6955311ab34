// The line has no parity and no checksum: a record damaged on the way is
// never filed as data. A byte lost or added, a non-digit, a noise byte 0xFF
// or a record run on past its length breaks the day: the answer is stopped
// with "FN", and once the line is quiet the request goes again; the clean
// answer is then filed. The positions a layout does not read as digits take
// anything, and the record is filed; an end code is its first two characters.
#include <gtest/gtest.h>

#include "download/slave_log_records.h"
#include "download/slave_log_transfer.h"
#include "download_support.h"
#include "slave_log_support.h"

namespace {

// Longer than the quiet wait after "FN", shorter than a reply time-out.
constexpr int kPastQuietMs = 2100;

// A record of `good` changed at 0-based `pos` (in the body).
enum class Damage { Lost, Added, Letter, Blank, NoiseFF, OverLong, None };
struct Row {
    const char* what;
    Damage damage;
    int pos;
    bool filed;  // the layout takes anything there
};

QByteArray damaged(const QByteArray& good, const Row& r) {
    QByteArray b = good;
    switch (r.damage) {
        case Damage::Lost:
            b.remove(r.pos, 1);
            break;
        case Damage::Added:
            b.insert(r.pos, '5');
            break;
        case Damage::Letter:
            b[r.pos] = 'A';
            break;
        case Damage::Blank:
            b[r.pos] = ' ';
            break;
        case Damage::NoiseFF:
            b[r.pos] = '\xFF';
            break;
        case Damage::OverLong:
            b += "0000";
            break;
        case Damage::None:
            break;
    }
    return b;
}

void receiveRaw(core::App& app, const QByteArray& body) { mlink::MSCport_Receive(app, "\x02" + body + "\x03"); }

// "MD": 16 characters; position 3 is not read (any character), 4-15 are
// digits, the alarm at 16 takes any character (stored as "0" unless 0-7).
const Row kMdRows[] = {
    {"one byte lost", Damage::Lost, 6, false},
    {"one byte added", Damage::Added, 6, false},
    {"a letter in the first value", Damage::Letter, 5, false},
    {"a blank in the second value", Damage::Blank, 12, false},
    {"0xFF in the first value", Damage::NoiseFF, 8, false},
    {"run on past its end", Damage::OverLong, 0, false},
    {"blank at position 3 (not read)", Damage::Blank, 2, true},
    {"blank as the alarm digit", Damage::Blank, 15, true},
    {"0xFF as the alarm digit", Damage::NoiseFF, 15, true},
};
// "MX": 15 characters; position 3 and the two last are not used, 4-13 are
// digits (hour, minute, value).
const Row kMxRows[] = {
    {"one byte lost", Damage::Lost, 4, false},
    {"one byte added", Damage::Added, 4, false},
    {"a letter in the minute", Damage::Letter, 6, false},
    {"a blank in the value", Damage::Blank, 9, false},
    {"0xFF in the hour", Damage::NoiseFF, 4, false},
    {"run on past its end", Damage::OverLong, 0, false},
    {"blank at position 3 (not read)", Damage::Blank, 2, true},
    {"blank in the last two (not used)", Damage::Blank, 14, true},
};
// "M": "M" and 16 digits; "B": "B" and 5 digits. No position takes a sign or a blank.
const Row kLogRows[] = {
    {"one byte lost", Damage::Lost, 3, false},
    {"one byte added", Damage::Added, 3, false},
    {"a letter", Damage::Letter, 2, false},
    {"a blank", Damage::Blank, 4, false},
    {"a sign", Damage::None, 0, false},
    {"0xFF", Damage::NoiseFF, 5, false},
    {"run on past its end", Damage::OverLong, 0, false},
};
// "DK", "OK", "R5" with more after them: only the first two are read.
const QByteArray kJunkEnds[] = {"DK0", "DK ", QByteArray("DK\xFF", 3), "DKDK"};

class DamagedDemand : public dltest::DownloadTest {
protected:
    void SetUp() override {
        start(QDateTime(QDate(2023, 3, 10), QTime(10, 5))).Timer9.setEnabled(false);
        g().Now_YY = QStringLiteral("23");
        g().Now_MM = QStringLiteral("03");
        g().Now_DD = QStringLiteral("10");
        g().Now_HH = QStringLiteral("10");
        g().Now_MN = QStringLiteral("05");
    }
    static QByteArray md(int slot) {
        return "MD0" + QByteArray::number(1000 + slot).rightJustified(6, '0') + "0005002";
    }
    static QByteArray mx(int day) { return "MX01230" + QByteArray::number(500 + day).rightJustified(6, '0') + "00"; }
    void dayStart() {
        g().Dl_YY = QStringLiteral("23");
        g().Dl_MM = QStringLiteral("03");
        g().Dl_DD = QStringLiteral("05");
        ASSERT_TRUE(download::Start_Dmnd_Day_Get(app()));
        EXPECT_EQ(sent(), QStringList{QStringLiteral("DMD1230305")});
    }
    // The day with record `at` replaced by `bad`, then its "DK" (or `end`).
    void day(int at = -1, const QByteArray& bad = {}, const QByteArray& end = "DK") {
        for (int s = 0; s < 48; ++s) receiveRaw(app(), s == at ? bad : md(s));
        receiveRaw(app(), end);
    }
    void maximaStart() {
        download::TransferStart s;
        s.xfer.kind = core::TransferKind::MaxDemand;
        s.xfer.yy = 23;
        s.xfer.mm = 2;
        s.xfer.days = 28;
        s.frame = download::Max_Dmnd_Req(23, 2);
        ASSERT_TRUE(download::Begin_Transfer(app(), s));
        EXPECT_EQ(sent(), QStringList{QStringLiteral("MXD02302")});
    }
    void maxima(int at = -1, const QByteArray& bad = {}, const QByteArray& end = "DK") {
        for (int d = 1; d <= 28; ++d) receiveRaw(app(), d == at ? bad : mx(d));
        receiveRaw(app(), end);
    }
    // Broken: nothing filed, "FN" at once, the request again once the line is quiet.
    void expectAskedAgain(const QString& file, const QString& request) {
        EXPECT_FALSE(QFile::exists(t.real(file)));
        EXPECT_EQ(sent(), QStringList{QStringLiteral("FN")});
        t.advance(kPastQuietMs);
        EXPECT_EQ(sent(), QStringList{request});
    }
    const QString dayFile = download::Dmday_Archive(23, 3, 5);
    const QString maxFile = download::MaxDmnd_Archive(23, 2);
};

TEST_F(DamagedDemand, ADamagedHalfHourRecordBreaksTheDay) {
    for (const Row& r : kMdRows) {
        SCOPED_TRACE(r.what);
        dayStart();
        day(20, damaged(md(20), r));
        if (r.filed) {
            const QStringList got = lines(dayFile);
            ASSERT_EQ(got.size(), 48);
            // Position 3 is not read; a blank or 0xFF alarm digit is stored as "0".
            EXPECT_EQ(got[20],
                      r.pos == 2 ? QStringLiteral("20\t001020\t000500\t2") : QStringLiteral("20\t001020\t000500\t0"));
        } else {
            expectAskedAgain(dayFile, QStringLiteral("DMD1230305"));
            day();
            t.advance(dltest::kPastAloneMs);
            EXPECT_EQ(lines(dayFile).size(), 48);
            EXPECT_EQ(lines(dayFile)[20], QStringLiteral("20\t001020\t000500\t2"));
        }
        EXPECT_EQ(g().Dl_State, 0);
        EXPECT_TRUE(t.dialogs().prompts.empty());
        QFile::remove(t.real(dayFile));
        t.advance(3000);
        sent();
    }
}

TEST_F(DamagedDemand, ADayEndWithMoreAfterItEndsTheDay) {
    for (const QByteArray& end : kJunkEnds) {
        SCOPED_TRACE(end.toStdString());
        dayStart();
        day(-1, {}, end);
        EXPECT_EQ(lines(dayFile).size(), 48);
        EXPECT_TRUE(sent().isEmpty());
        EXPECT_EQ(g().Dl_State, 0);
        QFile::remove(t.real(dayFile));
        t.advance(3000);
        sent();
    }
}

TEST_F(DamagedDemand, ADamagedMaximumBreaksTheMonthOfMaxima) {
    for (const Row& r : kMxRows) {
        SCOPED_TRACE(r.what);
        maximaStart();
        maxima(10, damaged(mx(10), r));
        if (r.filed) {
            EXPECT_EQ(sent(), QStringList{QStringLiteral("FN")});
        } else {
            expectAskedAgain(maxFile, QStringLiteral("MXD02302"));
            maxima();
            EXPECT_EQ(sent(), QStringList{QStringLiteral("FN")});
            t.advance(dltest::kPastAloneMs);
        }
        const QStringList got = lines(maxFile);
        ASSERT_EQ(got.size(), 28);
        EXPECT_EQ(got[9], QStringLiteral("23/02/10\t12:30\t000510"));
        EXPECT_EQ(g().Dl_State, 0);
        QFile::remove(t.real(maxFile));
        t.advance(11000);
        sent();
    }
    SCOPED_TRACE("DK with more after it");
    maximaStart();
    maxima(-1, {}, "DK0");  // only its first two characters are read
    EXPECT_EQ(sent(), QStringList{QStringLiteral("FN")});
    EXPECT_EQ(lines(maxFile).size(), 28);
    EXPECT_EQ(g().Dl_State, 0);
}

class DamagedLog : public logtest::LogTest {
protected:
    void SetUp() override {
        open(QDateTime(QDate(2023, 3, 10), QTime(10, 5)));
        channel(1, QStringLiteral("AC1"), QString(), QStringLiteral("1000"), QStringLiteral("0"));
        g().Max_Ch_Aircon = QStringLiteral("01");
    }
    void dayStart(core::LogFamily family) {
        download::LogStart s;
        s.family = family;
        s.date = QDate(2023, 2, 5);
        ASSERT_TRUE(download::startLogByHand(app(), s));
        EXPECT_EQ(frames(), QList<QByteArray>{request(family)});
    }
    static QByteArray request(core::LogFamily family) {
        return family == core::LogFamily::Power ? req("E201GP010205BB23") : req("E101GL010205BB23");
    }
    static QString file(core::LogFamily family) {
        return download::dayFolderCopy({family, QStringLiteral("01"), 23, 2, 1}, 5);
    }
    void day(const QByteArray& good, int at = -1, const QByteArray& bad = {}, const QByteArray& end = "OK") {
        receive(QStringLiteral("Y00D05"));
        for (int s = 0; s < 48; ++s) receiveRaw(app(), s == at ? bad : good);
        receiveRaw(app(), end);
    }
    void expectWhole(core::LogFamily family, const QString& fields) {
        const QStringList got = lines(file(family));
        ASSERT_EQ(got.size(), 49);
        EXPECT_EQ(got[21], recordLines(5, 1, fields, 20).first());
        EXPECT_EQ(g().Dl_State, 0);
    }
    // Broken: nothing filed, "FN" at once, the request again once the line is
    // quiet, and the clean answer filed.
    void expectAskedAgain(core::LogFamily family, const QByteArray& good, const QString& fields) {
        EXPECT_FALSE(QFile::exists(t.real(file(family))));
        EXPECT_EQ(frames(), QList<QByteArray>{fn()});
        t.advance(kPastQuietMs);
        EXPECT_EQ(frames(), QList<QByteArray>{request(family)});
        day(good);
        expectWhole(family, fields);
        QFile::remove(t.real(file(family)));
        t.dialogs().prompts.clear();
        t.advance(4000);
        frames();
    }
};

TEST_F(DamagedLog, ADamagedRecordBreaksTheDayOfEveryFamily) {
    const struct {
        core::LogFamily family;
        QByteArray good;
        QByteArray signedRecord;
        QString fields;
    } families[] = {
        {core::LogFamily::Aircon, "M0100005006001200", "M-100005006001200", QStringLiteral("0100\t0050\t0600\t1200")},
        {core::LogFamily::Power, "B01234", "B-1234", QStringLiteral("0123\t0000\t0000\t0000")},
    };
    for (const auto& f : families) {
        for (const Row& r : kLogRows) {
            SCOPED_TRACE(std::string(f.good.constData()) + ": " + r.what);
            dayStart(f.family);
            day(f.good, 20, r.damage == Damage::None ? f.signedRecord : damaged(f.good, r));
            expectAskedAgain(f.family, f.good, f.fields);
        }
    }
}

TEST_F(DamagedLog, AnEndWithMoreAfterItEndsTheDay) {
    const QByteArray good = "M0100005006001200";
    for (const QByteArray& end : {QByteArray("OK0"), QByteArray("OK "), QByteArray("R5\xFF", 3), QByteArray("OKOK")}) {
        SCOPED_TRACE(end.toStdString());
        dayStart(core::LogFamily::Aircon);
        day(good, -1, {}, end);
        expectWhole(core::LogFamily::Aircon, QStringLiteral("0100\t0050\t0600\t1200"));
        EXPECT_TRUE(frames().isEmpty());
        QFile::remove(t.real(file(core::LogFamily::Aircon)));
        t.advance(4000);
    }
}

}  // namespace
