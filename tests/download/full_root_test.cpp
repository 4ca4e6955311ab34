// The data root on a small file system that fills up, or turns read-only,
// in the middle of a month's download: the transfer ends as given up with
// the file named, nothing filed before is touched, and with the disk back
// the same download completes the archive byte for byte.
#include <gtest/gtest.h>

#include <QDir>
#include <memory>

#include "download_support.h"
#include "fuzz/transfer_starts.h"
#include "sim/demand.h"
#include "sim/services.h"
#include "sim_model.h"
#include "support/small_fs.h"

namespace {

const QString kMonth = QStringLiteral("C:\\ZRDMLOG\\DMD2302.TXT");
QString dayFile(int d) { return QStringLiteral("C:\\ZRDMDAY\\Y2023\\M02\\DMDAY%1.TXT").arg(d, 2, 10, QLatin1Char('0')); }

class FullRootTest : public dltest::DownloadTest {
protected:
    void SetUp() override {
        fs = std::make_unique<testkit::SmallFs>(t.root());
        if (!fs->mounted()) GTEST_SKIP() << fs->reason().toStdString();
        QDir(t.root()).mkpath(QStringLiteral("ZRDAT/BASE"));
        QDir(t.root()).mkpath(QStringLiteral("ZRDAT/TEMP"));
        start(QDateTime(QDate(2023, 3, 10), QTime(10, 5))).Timer9.setEnabled(false);
        fuzzkit::Console_Setup(app());
        sim::installAll(master);
        master.setClock(QDateTime(QDate(2023, 3, 10), QTime(10, 5)));
        sim::attach(*port, master);
        // What was filed before: it must come through whole.
        t.writeRaw(download::kLogDay, "2023/03/09\r\n");
        t.writeRaw(kMonth, "23/02/01\t00:00\t000001\t000001\t0\r\n");
        before = {{core::kMokuPwrFile, t.readRaw(core::kMokuPwrFile)},
                  {download::kLogDay, t.readRaw(download::kLogDay)},
                  {kMonth, t.readRaw(kMonth)}};
    }
    void TearDown() override { fs.reset(); }
    void step(int ms) {
        t.advance(ms);
        master.advance(ms);
    }
    void runToIdle() {
        for (int ms = 0; ms < 120000 && download::Is_Busy(app()); ms += 10) step(10);
        step(2000);
    }
    bool month() {
        g().Dl_YY = QStringLiteral("23");
        g().Dl_MM = QStringLiteral("02");
        return download::Start_Dmnd_Month_Get(app());
    }
    // Given up: FN on the line, the file named in the box and the status,
    // idle with polling back, the earlier files as they were, and every day
    // file that is there whole.
    void expectGivenUp() {
        EXPECT_FALSE(download::Is_Busy(app()));
        EXPECT_TRUE(form().Timer5.Enabled());
        EXPECT_EQ(master.requests().back().body, QByteArray("FN"));
        ASSERT_EQ(t.dialogs().prompts.size(), 1u);
        const QString text = t.dialogs().prompts[0].text;
        EXPECT_TRUE(text.contains(QStringLiteral(".TXT"))) << text.toStdString();
        EXPECT_EQ(g().Status_Msg, text);
        for (const auto& [file, bytes] : before) EXPECT_EQ(t.readRaw(file), bytes) << file.toStdString();
        for (int d = 1; d <= 28; ++d) {
            if (QFile::exists(t.real(dayFile(d)))) {
                EXPECT_EQ(t.readRaw(dayFile(d)), simmodel::demandDayFile(QDate(2023, 2, d), 48, sim::kDefaultTargets));
            }
        }
        QDir temp(t.real(QStringLiteral("C:\\ZRDAT\\TEMP")));
        for (const QString& n : temp.entryList(QDir::Files)) EXPECT_FALSE(n.contains(QLatin1Char('~'))) << n.toStdString();
    }
    void expectComplete() {
        EXPECT_FALSE(download::Is_Busy(app()));
        for (int d = 1; d <= 28; ++d)
            ASSERT_EQ(t.readRaw(dayFile(d)), simmodel::demandDayFile(QDate(2023, 2, d), 48, sim::kDefaultTargets)) << d;
        EXPECT_EQ(t.readRaw(kMonth), simmodel::demandMonthFile(2023, 2, 28, 48, sim::kDefaultTargets));
        EXPECT_TRUE(t.dialogs().prompts.empty());
    }
    std::unique_ptr<testkit::SmallFs> fs;
    sim::MasterSim master;
    std::vector<std::pair<QString, QByteArray>> before;
};

TEST_F(FullRootTest, DiskFullMidMonthGivesUpAndTheRepeatCompletes) {
    fs->fill(40);
    ASSERT_TRUE(month());
    runToIdle();
    expectGivenUp();
    EXPECT_FALSE(QFile::exists(t.real(dayFile(28))));

    fs->emptyBallast();
    t.dialogs().prompts.clear();
    ASSERT_TRUE(month());
    runToIdle();
    expectComplete();
}

TEST_F(FullRootTest, ReadOnlyMidMonthGivesUpAndTheRepeatCompletes) {
    ASSERT_TRUE(month());
    // Day 3 is in; days are filed only when the reading ends, so the work
    // files are the first writes to fail.
    for (int ms = 0; ms < 60000 && g().Dmnd_DD < 4; ms += 10) step(10);
    ASSERT_EQ(g().Dmnd_DD, 4);
    if (!fs->setReadOnly(true)) GTEST_SKIP() << "remounting read-only refused";
    runToIdle();
    expectGivenUp();
    EXPECT_FALSE(QFile::exists(t.real(dayFile(4))));

    ASSERT_TRUE(fs->setReadOnly(false));
    t.dialogs().prompts.clear();
    ASSERT_TRUE(month());
    runToIdle();
    expectComplete();
}

}  // namespace
