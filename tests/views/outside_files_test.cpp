// Saved files the operator opens from outside the data root (a copy on a
// stick): the power day view and the history viewer show such a copy as they
// show the archived file, and read the slave and page from the path's
// positions as they always do.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <sys/stat.h>

#include "core/services.h"
#include "link/services.h"
#include "views/day_log_table.h"
#include "views/history_window.h"
#include "views/power_day_view.h"
#include "views_support.h"

namespace {

using views::Form27;
using views::Form45;

class OutsideFiles : public testkit::AppTest {
protected:
    void SetUp() override {
        t.setNow(QDateTime(QDate(2026, 3, 5), QTime(9, 0)));
        mlink::Use_Memory_Port(app());
        ASSERT_TRUE(stick.isValid());
    }
    // The archived file, and its copy on the stick under `name`.
    QString copied(const QString& archived, const QByteArray& bytes, const QString& name) {
        t.writeRaw(archived, bytes);
        const QString out = stick.path() + u'/' + name;
        QFile f(out);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return out;
    }
    static QStringList cells(const ui::Grid& grid) {
        QStringList out;
        for (int r = 0; r < grid.Rows(); ++r)
            for (int c = 0; c < grid.Cols(); ++c) out << grid.TextMatrix(r, c);
        return out;
    }
    QTemporaryDir stick;
};

TEST_F(OutsideFiles, PowerDayViewShowsTheCopyAsTheArchivedDay) {
    QStringList lines{QStringLiteral("25/11/20")};
    for (int n = 0; n < 48; ++n) lines << QStringLiteral("20\t%1\t%2\t0000\t0000\t0000").arg(n).arg(1000 + n * 7);
    const QString archived = QStringLiteral("C:\\GRP01\\ZR2\\Y2025\\DAY\\CH07\\m11d20.TXT");
    const QString copy = copied(archived, viewtest::crlf(lines), QStringLiteral("m11d20.TXT"));

    t.dialogs().files = {archived, copy};
    views::Open_Pwr_Day_Log(app());
    Form45& w = *app().forms.find<Form45>();
    const QStringList fromArchive = cells(w.MSFlexGrid1);
    ASSERT_EQ(w.Text2.Text(), QStringLiteral("機械番号 ： 07"));

    views::Open_Pwr_Day_Log(app());
    EXPECT_EQ(g().Pwr_Log_File, copy);
    EXPECT_EQ(cells(w.MSFlexGrid1), fromArchive);
    EXPECT_EQ(w.Text1.Text(), QStringLiteral("25年11月20日"));
    // The slave number stands at positions 26 and 27 of whatever path was chosen.
    EXPECT_EQ(w.Text2.Text(), QStringLiteral("機械番号 ： ") + copy.mid(25, 2));
    EXPECT_EQ(viewtest::missingDayBoxes(t.dialogs()), 0);
}

TEST_F(OutsideFiles, HistoryViewerShowsTheCopyAsTheArchivedPage) {
    const QByteArray page = "02405121030OF\r\n02405121031ON\r\n02405130800OF\r\n";
    const QString archived = QStringLiteral("C:\\ZRDMLOG\\RIREKI\\PWR_Rireki_07.TXT");
    const QString copy = copied(archived, page, QStringLiteral("PWR_Rireki_07.TXT"));
    g().Rireki_Kind = QStringLiteral("1");
    g().Rireki_Name = QStringLiteral("停電履歴");
    Form27& w = app().forms.show<Form27>();

    t.dialogs().files = {archived, copy};
    w.Command3.click();
    const QStringList fromArchive = cells(w.MSFlexGrid1);
    ASSERT_EQ(w.MSFlexGrid1.TextMatrix(3, 2), QStringLiteral("停電 発生"));

    w.Command3.click();
    EXPECT_EQ(g().Rireki_File, copy);
    EXPECT_EQ(cells(w.MSFlexGrid1), fromArchive);
    // The page stands at positions 30 and 31 of whatever path was chosen.
    EXPECT_EQ(w.Label1.Caption(), QStringLiteral("PAGE_") + copy.mid(29, 2));
}

// Only a plain file is read: a pipe waits for a writer and a device may never
// end, and either would hold the window.
TEST_F(OutsideFiles, APipeOrADevicePickedIsNoDataAndHoldsNothing) {
    const QString pipe = QStringLiteral("C:\\GRP01\\ZR1\\Y2024\\DAY\\CH07\\m05d17.TXT");
    t.writeRaw(pipe, "");
    const QString real = app().files.map(pipe).value();
    QFile::remove(real);
    ASSERT_EQ(::mkfifo(QFile::encodeName(real).constData(), 0600), 0);
    g().Form_No = 13;
    g().Dl_YY = QStringLiteral("24");
    t.dialogs().files = {pipe, QStringLiteral("/dev/zero")};
    for (const char* picked : {"pipe", "device"}) {
        SCOPED_TRACE(picked);
        app().entries.call("Open_Day_Log");
        ASSERT_NE(app().forms.find<views::Form15>(), nullptr);
        EXPECT_EQ(app().forms.find<views::Form15>()->MSFlexGrid1.TextMatrix(1, 1), QString());
    }
    EXPECT_EQ(viewtest::missingDayBoxes(t.dialogs()), 2);
}

}  // namespace
