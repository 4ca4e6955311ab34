// The demo option and the sample data root it seeds.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/console.h"
#include "app/demo.h"

namespace {

// A file that cannot be opened reads as empty, so a missing one fails the comparison with its
// expected content.
QByteArray bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(DemoOptionTest, ParsedAndListedInTheUsage) {
    const auto cl = app::parseCommandLine({QStringLiteral("pradnex"), QStringLiteral("--demo")});
    EXPECT_TRUE(cl.demo);
    EXPECT_TRUE(cl.error.isEmpty());
    EXPECT_FALSE(app::parseCommandLine({QStringLiteral("pradnex")}).demo);
    EXPECT_TRUE(app::usage().contains(QStringLiteral("--demo")));
}

// Compares raw bytes, so quotes and CRLF line ends count, as does the space in the name "TEMPCH
// .TXT". The expected name is split before "01" because a hex escape would otherwise take in the
// digits that follow it.
TEST(DemoOptionTest, SeededRootHoldsBaseFilesAndNamesAsTheConsoleReadsThem) {
    QTemporaryDir dir;
    const QString r = dir.path();
    // Both folders are made before the seeding, as prepareDataRoot makes them on a first start.
    QDir(r).mkpath(QStringLiteral("ZRDAT/BASE"));
    QDir(r).mkpath(QStringLiteral("ZRDAT/TEMP"));
    QString why;
    ASSERT_TRUE(app::seedDemoRoot(r, &why)) << why.toStdString();
    EXPECT_EQ(bytes(r + QStringLiteral("/ZRDAT/BASE/MAX_CH.TXT")), QByteArray("\"2510201600\"\r\n"));
    EXPECT_EQ(bytes(r + QStringLiteral("/ZRDAT/BASE/COMPORT2.TXT")), QByteArray("\"00\"\r\n"));
    EXPECT_EQ(bytes(r + QStringLiteral("/ZRDAT/BASE/MAXPWR.TXT")), QByteArray("12\r\n"));
    EXPECT_EQ(bytes(r + QStringLiteral("/ZRDAT/ZR1/GRP01/TEMPCH .TXT")), QByteArray("01ON\r\n"));
    // Names in Shift_JIS: "空調01号機" then TAB.
    EXPECT_TRUE(bytes(r + QStringLiteral("/GRP01/CHNAME/CHNAME1.TXT"))
                    .startsWith("\x8B\xF3\x92\xB2"
                                "01\x8D\x86\x8B\x40\t"));
    // Counts CRLF pairs, so a line ended by a bare LF would be missing from the ten.
    EXPECT_EQ(bytes(r + QStringLiteral("/GRP01/ZR2/CHNAME/CHNAME2.TXT")).count("\r\n"), 10);
}

}  // namespace
