// Saved files the operator opens from outside the data root (a copy on a
// stick): the power day view and the history viewer show such a copy as they
// show the archived file, and read the slave and page from the path's
// positions as they always do. A pick that cannot be read is told alike in
// every window.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <functional>

#include "core/services.h"
#include "link/services.h"
#include "views/day_log_table.h"
#include "views/history_window.h"
#include "views/log_dialogs.h"
#include "views/month_log_table.h"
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

template <class W>
const ui::Grid* gridOf(core::App& app) {
    const W* w = app.forms.find<W>();
    return w ? &w->MSFlexGrid1 : nullptr;
}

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

// What cannot be shown is "no data" in every window that opens a pick, at
// once, and nothing of the file shown before stays under the new name. Only a
// plain file is read (a pipe waits for a writer, a device may never end), and
// none larger than any log: the tables read no further than they show, but a
// file of 17 MB is no log of the console's.
TEST_F(OutsideFiles, APickThatCannotBeReadIsNoDataInEveryWindow) {
    const QString pipe = stick.path() + QStringLiteral("/pipe.TXT");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString gone = stick.path() + QStringLiteral("/gone.TXT");
    const QString big = stick.path() + QStringLiteral("/big.TXT");
    {
        // Records all through, as a log would hold them: nothing but its size refuses it.
        QByteArray bytes = "26/03/05\r\n";
        const QByteArray record = "05\t00:00\t1234\t0045\t0120\t0300\r\n";
        while (bytes.size() <= 17 * 1024 * 1024) bytes += record;
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QStringList dayLines{QStringLiteral("26/03/05")};
    for (int n = 0; n < 48; ++n) dayLines << QStringLiteral("05\t00:00\t1234\t0045\t0120\t0300");
    const QString dayLog = copied(QStringLiteral("C:\\GRP01\\ZR1\\Y2026\\DAY\\CH07\\m03d05.TXT"),
                                  viewtest::crlf(dayLines), QStringLiteral("m03d05.TXT"));
    const QString page = copied(QStringLiteral("C:\\ZRDMLOG\\RIREKI\\PWR_Rireki_01.TXT"), "02603051030OF\r\n",
                                QStringLiteral("PWR_Rireki_01.TXT"));
    g().Rireki_Kind = QStringLiteral("1");
    g().Rireki_Name = QStringLiteral("停電履歴");
    g().Dl_YY = QStringLiteral("26");

    // Each window: opens a pick through its dialog; its grid and a cell a
    // good file fills.
    struct Window {
        const char* name;
        std::function<void()> open;
        const ui::Grid* (*grid)(core::App&);
        int row, col;
    };
    const Window windows[] = {
        {"month table", [&] { views::Open_Month_Log(app()); }, gridOf<views::Form14>, 1, 1},
        {"day table", [&] { views::Open_Day_Log(app()); }, gridOf<views::Form15>, 1, 1},
        {"power day view", [&] { views::Open_Pwr_Day_Log(app()); }, gridOf<Form45>, 1, 1},
        {"history", [&] { app().forms.show<Form27>().Command3.click(); }, gridOf<Form27>, 1, 2},
    };
    g().Form_No = 13;  // the log dialogs' caller
    for (const Window& w : windows) {
        const QString good = w.name == std::string("history") ? page : dayLog;
        for (const QString& bad : {pipe, QStringLiteral("/dev/zero"), gone, big}) {
            SCOPED_TRACE(std::string(w.name) + " " + bad.toStdString());
            t.dialogs().files = {good};
            w.open();
            ASSERT_NE(w.grid(app()), nullptr);
            ASSERT_FALSE(w.grid(app())->TextMatrix(w.row, w.col).isEmpty());
            const int boxes = viewtest::missingDayBoxes(t.dialogs());

            t.dialogs().files = {bad};
            QElapsedTimer took;
            took.start();
            w.open();
            EXPECT_LT(took.elapsed(), 2000);
            EXPECT_EQ(viewtest::missingDayBoxes(t.dialogs()), boxes + 1);
            ASSERT_NE(w.grid(app()), nullptr);
            EXPECT_EQ(w.grid(app())->TextMatrix(w.row, w.col), QString());
        }
    }
}

}  // namespace
