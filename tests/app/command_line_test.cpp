// The command line and the data root of a first start.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/console.h"

namespace {

// An option's value may be its own argument or be joined by an equals sign. In the joined port
// form the first equals sign ends the option's name and the second parts number from device, so
// --port=3=/dev/ttyUSB0 lands under key 3.
TEST(CommandLineTest, RootAndPortMappings) {
    const auto cl = app::parseCommandLine({QStringLiteral("pradnex"), QStringLiteral("--root"), QStringLiteral("/tmp/r"),
                                           QStringLiteral("--port"), QStringLiteral("2=/dev/pts/7"),
                                           QStringLiteral("--port=3=/dev/ttyUSB0")});
    EXPECT_TRUE(cl.error.isEmpty()) << cl.error.toStdString();
    EXPECT_EQ(cl.root, QStringLiteral("/tmp/r"));
    EXPECT_EQ(cl.portDevices.at(2), QStringLiteral("/dev/pts/7"));
    EXPECT_EQ(cl.portDevices.at(3), QStringLiteral("/dev/ttyUSB0"));
}

TEST(CommandLineTest, BadOptionsAreRefused) {
    // 0 and 31 are refused as port numbers, "a" is not a number, "2=" names no device and --bogus
    // is no option.
    for (const char* bad : {"--port=0=/dev/x", "--port=31=/dev/x", "--port=a=/dev/x", "--port=2=", "--bogus"})
        EXPECT_FALSE(app::parseCommandLine({QStringLiteral("pradnex"), QString::fromLatin1(bad)}).error.isEmpty())
            << bad;
    EXPECT_FALSE(app::parseCommandLine({QStringLiteral("pradnex"), QStringLiteral("--root")}).error.isEmpty());
}

TEST(CommandLineTest, DefaultRootFollowsXdgDataHome) {
    qputenv("XDG_DATA_HOME", "/tmp/xdg");
    EXPECT_EQ(app::parseCommandLine({QStringLiteral("pradnex")}).root, QStringLiteral("/tmp/xdg/pradnex"));
    // The next check needs the variable unset to reach the fallback under the home folder; left
    // set, it would also reach later tests in this process.
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(app::defaultRoot(), QDir::homePath() + QStringLiteral("/.local/share/pradnex"));
}

TEST(DataRootTest, FirstStartCreatesTheFoldersAndSecondStartNothing) {
    QTemporaryDir tmp;
    const QString root = tmp.path() + QStringLiteral("/data");
    QString err;
    const QStringList made = app::prepareDataRoot(root, &err);
    EXPECT_TRUE(err.isEmpty());
    EXPECT_EQ(made.size(), 4);
    EXPECT_TRUE(QDir(root + QStringLiteral("/ZRDAT/BASE")).exists());
    EXPECT_TRUE(QDir(root + QStringLiteral("/ZRDAT/TEMP")).exists());
    // The returned list holds only folders made by this call, so it is empty once they exist.
    EXPECT_TRUE(app::prepareDataRoot(root, &err).isEmpty());
    EXPECT_TRUE(err.isEmpty());
}

TEST(DataRootTest, ARootThatCannotBeMadeIsNamed) {
    QTemporaryDir tmp;
    // A plain file where a parent folder is needed makes creation fail whatever rights the test
    // runs with.
    QFile f(tmp.path() + QStringLiteral("/file"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QString err;
    app::prepareDataRoot(tmp.path() + QStringLiteral("/file/data"), &err);
    EXPECT_EQ(err, tmp.path() + QStringLiteral("/file/data"));
}

}  // namespace
