// The three control-rate windows alike: their value lists, the order of the
// codes a write sends, the refusal of a cell without a code, and that a read
// followed by an unchanged write sends back what was read.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <functional>

#include "core/rate_code.h"
#include "settings_ac/services.h"
#include "support/settings_windows.h"

namespace {

using settings_ac::RateList;
using settings_ac::rateValueList;

TEST(RateValueLists, CountsAndItems) {
    // The lists share the percentages 10 to 59 and the 42 times. With two leading entries that
    // makes 2 + 50 + 42 = 94, and the eight short percentages of the forced-stop list bring it to
    // 102.
    struct Case {
        RateList which;
        int count;
        QStringList first;  // first three items
    };
    const Case cases[] = {
        {RateList::Control, 94, {QStringLiteral("休止"), QStringLiteral("連続"), QStringLiteral("10 _%")}},
        {RateList::ForcedStop, 102, {QStringLiteral("休止"), QStringLiteral("連続"), QStringLiteral("02 _%")}},
        {RateList::Weekday, 94, {QStringLiteral("00 _%"), QStringLiteral("99 _%"), QStringLiteral("10 _%")}},
    };
    for (const Case& c : cases) {
        const QStringList l = rateValueList(c.which);
        SCOPED_TRACE(c.count);
        EXPECT_EQ(l.size(), c.count);
        EXPECT_EQ(l.mid(0, 3), c.first);
        // The entry for 47 has its underscore and space the other way round. The list must keep
        // that form in place of the regular one, and at its normal position after 46.
        EXPECT_TRUE(l.contains(QStringLiteral("47_ %")));
        EXPECT_FALSE(l.contains(QStringLiteral("47 _%")));
        EXPECT_EQ(l[l.indexOf(QStringLiteral("46 _%")) + 1], QStringLiteral("47_ %"));
        // The 42 times: 1-9 s, 10-95 s by fives, 100 s, 110-175 s by fives.
        const QStringList times = l.mid(l.indexOf(QStringLiteral("59 _%")) + 1);
        // The size is asserted because the fixed indices below go up to 41. It adds up as 9 + 18 +
        // 1 + 14.
        ASSERT_EQ(times.size(), 42);
        EXPECT_EQ(times[0], QStringLiteral("01 _秒"));
        EXPECT_EQ(times[8], QStringLiteral("09 _秒"));
        EXPECT_EQ(times[9], QStringLiteral("10 _秒"));
        EXPECT_EQ(times[26], QStringLiteral("95 _秒"));
        EXPECT_EQ(times[27], QStringLiteral("100_秒"));
        // The list steps from 100 to 110 seconds; 105 is left out although the codes can express
        // it.
        EXPECT_EQ(times[28], QStringLiteral("110_秒"));
        EXPECT_EQ(times[41], QStringLiteral("175_秒"));
        EXPECT_FALSE(l.contains(QStringLiteral("105_秒")));
        // Counting the seconds sign over the whole list shows that no time stands before the
        // percentages.
        EXPECT_EQ(l.filter(QStringLiteral("秒")).size(), 42);
    }
}

TEST(RateValueLists, EveryItemEncodesAndReadsBackInItsTable) {
    struct Case {
        RateList which;
        // These two are passed straight to the decoder: the first selects the weekday reading of
        // 00 and 99, the second the percent column.
        bool weekday, percent;
        // What an item reads back as, where not as itself.
        std::function<QString(const QString&)> back;
    };
    // The code 47 has no memory of the odd spelling, so it decodes to the regular text.
    const auto fortySeven = [](const QString& item) {
        return item == QStringLiteral("47_ %") ? QStringLiteral("47 _%") : item;
    };
    // Only five-character texts that start with 0 change their unit: "05 _%" becomes "05 _秒". "10
    // _%" and the two-character words pass through unchanged.
    const auto shortOf = [](const QString& item, const QString& from, const QString& to) {
        QString s = item;
        if (s.size() == 5 && s.startsWith(u'0') && s.endsWith(from)) s.replace(4, 1, to);
        return s;
    };
    const Case cases[] = {
        {RateList::Control, false, false, fortySeven},
        {RateList::Weekday, true, false, fortySeven},
        // Outside the percent column "02 _%" .. "09 _%" are short times.
        {RateList::ForcedStop, false, false,
         [&](const QString& i) { return shortOf(fortySeven(i), QStringLiteral("%"), QStringLiteral("秒")); }},
        // In it the short times read as percentages; the rest as themselves.
        {RateList::ForcedStop, false, true,
         [&](const QString& i) { return shortOf(fortySeven(i), QStringLiteral("秒"), QStringLiteral("%")); }},
    };
    for (const Case& c : cases)
        for (const QString& item : rateValueList(c.which)) {
            const auto code = core::encodeContRate(item);
            // An entry without a code would leave nothing to dereference in the next step, so the
            // test stops here.
            ASSERT_TRUE(code.has_value()) << item.toStdString();
            const QString back = core::decodeContRate(*code, c.weekday, c.percent);
            EXPECT_EQ(back, c.back(item)) << item.toStdString() << " percent=" << c.percent;
            // The text may change on the way back, but its code may not: "05 _%" gives 05, decodes
            // to "05 _秒" in a normal column and encodes to 05 again.
            EXPECT_EQ(core::encodeContRate(back), code) << item.toStdString();
        }
}

// ---- the windows ----

struct RateWindow {
    // Everything that differs between the three windows is in this table, so each test below is
    // written once and loops over it.
    const char* opener;
    int number;
    // These are Qt object names, by which click() looks the buttons up.
    const char *read, *write;
    RateList list;
    // Both ends are inclusive and cover just the cells that carry a code, not the header or label
    // cells.
    int firstRow, lastRow, firstCol, lastCol;
    bool weekday;
    // Columns count from 1 wherever codes are kept, so 0 never matches a column and the percent
    // reading stays off.
    int percentCol;  // 0: none
    QString writeHead;
    // Nine characters of head plus two digits per cell: 9 + 2 * 32 = 73 for the first two windows,
    // 9 + 2 * 24 = 57 for the weekday one.
    int length;                             // of the write body
    std::function<int(int, int)> position;  // of a cell's code in the write body, from 1
    QString file;                           // of the first channel or block
};

// The position formulas hold three different orders. Control rates go row by row, so row 2, column
// 1 is at 14. Forced-stop rates go column by column, so row 1, column 3 is at 26. Weekday rates
// send columns 2 and 3 as pairs up to position 41, and column 4 follows from 42.
const RateWindow kWindows[] = {
    {"Toolbar1:3", 7, "Command3", "Command1", RateList::Control, 1, 16, 1, 2, false, 0, QStringLiteral("E101CNW01"), 73,
     [](int r, int c) { return 10 + 4 * (r - 1) + 2 * (c - 1); },
     QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\CONTROL1.TXT")},
    {"Toolbar1:5", 8, "Command2", "Command1", RateList::ForcedStop, 1, 8, 2, 5, false, 5, QStringLiteral("E101ACW01"),
     73, [](int r, int c) { return 10 + 16 * (c - 2) + 2 * (r - 1); },
     QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\ALRM_CONT1.TXT")},
    {"mnuholiday", 38, "Command2", "Command1", RateList::Weekday, 1, 8, 2, 4, true, 0, QStringLiteral("E101HCW01"), 57,
     [](int r, int c) { return c == 4 ? 42 + 2 * (r - 1) : 10 + 4 * (r - 1) + 2 * (c - 2); },
     QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\WEEK_CONT1.TXT")},
};

class RateWindows : public testkit::SettingsWindowTest {
protected:
    // The grid is reached through the common SettingsView interface, so the tests need not know
    // the concrete form. The window is found by its number after the opener has been chosen.
    ui::Grid& open(const RateWindow& w) {
        choose(w.opener);
        auto* view = dynamic_cast<core::SettingsView*>(app().forms.byNumber(w.number));
        EXPECT_NE(view, nullptr);
        return view->settingsGrid();
    }
    // The return type has to be void because ASSERT_NE leaves the function without a value. It
    // leaves this helper alone; the calling test goes on.
    void click(const RateWindow& w, const char* button) {
        auto* b = app().forms.byNumber(w.number)->widget()->findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr);
        b->click();
    }
    // Decoding uses the same two flags as the window's own columns, so a given code becomes the
    // text that belongs in that column.
    QString text(const RateWindow& w, int col, const QString& code) {
        return core::decodeContRate(code, w.weekday, col == w.percentCol);
    }
    // A distinct code for every cell, spread over the whole range (00, 99,
    // times of two and three digits); cell texts as a read would show them.
    std::map<std::pair<int, int>, QString> fillDistinct(const RateWindow& w, ui::Grid& grid) {
        std::map<std::pair<int, int>, QString> codes;
        int i = 0;
        for (int r = w.firstRow; r <= w.lastRow; ++r)
            for (int c = w.firstCol; c <= w.lastCol; ++c) {
                // The steps of 37 give 00, 37, 74, 11 and so on. As 37 and 100 have no common
                // factor, a code repeats after 100 cells at the earliest, and the largest grid
                // here has 32. Two swapped cells therefore always show.
                const QString code = core::two(i++ * 37 % 100);
                codes[{r, c}] = code;
                grid.setTextMatrix(r, c, text(w, c, code));
            }
        return codes;
    }
};

TEST_F(RateWindows, WriteSendsEveryCodeAtItsPlaceAndStoresTheTexts) {
    for (const RateWindow& w : kWindows) {
        SCOPED_TRACE(w.number);
        ui::Grid& grid = open(w);
        auto* list = app().forms.byNumber(w.number)->widget()->findChild<QListWidget*>(QStringLiteral("List1"));
        ASSERT_NE(list, nullptr);
        QStringList items;
        for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
        // The list on the screen must match the shared value list in both content and order, since
        // picks are made by index.
        EXPECT_EQ(items, rateValueList(w.list));

        const auto codes = fillDistinct(w, grid);
        click(w, w.write);
        // If nothing was sent, value(0) gives an empty string and the length check below reports
        // it.
        const QString body = sent().value(0);
        ASSERT_EQ(body.size(), w.length);
        EXPECT_TRUE(body.startsWith(w.writeHead));
        // The position counts from 1 and mid() from 0, hence the minus one.
        for (const auto& [rc, code] : codes)
            EXPECT_EQ(body.mid(w.position(rc.first, rc.second) - 1, 2), code) << rc.first << "," << rc.second;

        QByteArray file;
        // The file goes row by row for the three windows, whatever the order of the codes in the
        // frame.
        for (int r = w.firstRow; r <= w.lastRow; ++r) {
            QStringList cells;
            for (int c = w.firstCol; c <= w.lastCol; ++c) cells << text(w, c, codes.at({r, c}));
            file += core::toSjis(cells.join(u'\t')) + "\r\n";
        }
        EXPECT_EQ(t.readRaw(w.file), file);
        EXPECT_TRUE(t.dialogs().prompts.empty());
    }
}

TEST_F(RateWindows, ACellWithoutACodeIsRefusedBeforeAnythingIsStoredOrSent) {
    struct Bad {
        int window;
        QString text;
        QString named;  // the cell, as the message names it
    };
    // The bad text goes into row 3 of the last column, so the names below are that cell's: its row
    // label, then its column title. The texts cover an empty cell, a word, a unit that does not
    // fit the number and a wrong width.
    const Bad cases[] = {
        {7, QString(), QStringLiteral("第一季節_第三時間帯 第二回制御")},
        {7, QStringLiteral("abc"), QStringLiteral("第一季節_第三時間帯 第二回制御")},
        {8, QString(), QStringLiteral("CH_03 増加")},
        {8, QStringLiteral("100_%"), QStringLiteral("CH_03 増加")},
        {38, QString(), QStringLiteral("CH_03 警報制御")},
        // Read back by position, a four-character text would shift the line.
        {38, QStringLiteral("5 _%"), QStringLiteral("CH_03 警報制御")},
    };
    const QByteArray before = "kept as it was\r\n";
    for (const Bad& b : cases) {
        SCOPED_TRACE(b.text.toStdString());
        // The result is dereferenced without a check against the end, so a window number used in
        // the cases must also be in kWindows.
        const RateWindow& w = *std::find_if(std::begin(kWindows), std::end(kWindows),
                                            [&](const RateWindow& x) { return x.number == b.window; });
        ui::Grid& grid = open(w);
        // A value that is valid in every column fills the grid first, which leaves one cell as the
        // sole reason for a refusal.
        for (int r = w.firstRow; r <= w.lastRow; ++r)
            for (int c = w.firstCol; c <= w.lastCol; ++c) grid.setTextMatrix(r, c, QStringLiteral("10 _%"));
        grid.setTextMatrix(3, w.lastCol, b.text);
        // The file is written after the window has opened, so its contents never reach the grid
        // and any later change to it must come from the write.
        t.writeRaw(w.file, before);
        // Prompts collect over the rounds, so they are emptied before the click to make the count
        // of one meaningful.
        t.dialogs().prompts.clear();
        click(w, w.write);
        ASSERT_EQ(t.dialogs().prompts.size(), 1u);
        EXPECT_TRUE(t.dialogs().prompts[0].text.startsWith(b.named + QStringLiteral(" は ")))
            << t.dialogs().prompts[0].text.toStdString();
        // The status line repeats the whole message, and the order of checks then shows that the
        // file and the line stayed untouched.
        EXPECT_EQ(g().Status_Msg, t.dialogs().prompts[0].text);
        EXPECT_EQ(t.readRaw(w.file), before);
        EXPECT_TRUE(sent().isEmpty());
    }
}

TEST_F(RateWindows, AReadFollowedByAnUnchangedWriteSendsBackWhatWasRead) {
    for (const RateWindow& w : kWindows) {
        SCOPED_TRACE(w.number);
        open(w);
        click(w, w.read);
        const QString readBody = sent().value(0);
        // The request is nine characters, for example E101CNR01; the slices below rely on that
        // length.
        ASSERT_EQ(readBody.size(), 9);
        // Every code 00..99 in turn; 79 is a time no list offers.
        QString data;
        // The loop adds two digits per cell, starting with 79, then 16 and 53, until the data has
        // the length a write body has after its head.
        for (int i = 0; i < w.length - 9; i += 2) data += core::two((i / 2 * 37 + 79) % 100);
        // "E101", the sub-code (the read code without its R), the echo, the codes.
        reply(("E101" + readBody.mid(4, 2) + readBody.mid(7, 2) + data).toLatin1());
        // Without a completed read the grid would hold other cells and the comparison below would
        // mean nothing, so the test stops here.
        ASSERT_EQ(g().Status_Msg, QStringLiteral("  読み取り完了"));
        click(w, w.write);
        // The replayed codes must come back digit for digit, including 79. This holds although 47
        // changes its spelling and short codes change their unit on the screen.
        EXPECT_EQ(sent(), QStringList{w.writeHead + data});
    }
}

}  // namespace
