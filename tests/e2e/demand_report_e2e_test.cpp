// One day's demand over a real line, from the demand download window to the
// printed daily report: the request leaves byte for byte, the day file holds
// what the master's model gives, the report shows it and prints it.
#include <gtest/gtest.h>

#include <QFile>

#include "core/services.h"
#include "download/services.h"
#include "mainwin/menus.h"
#include "support/pty_sim.h"
#include "views/daily_report_window.h"

namespace {

using testkit::waitFor;

class DemandReportE2E : public testkit::PtySimTest {};

TEST_F(DemandReportE2E, DayDownloadFillsAndPrintsTheReport) {
    const QDateTime now(QDate(2024, 5, 15), QTime(10, 5));
    t.writeRaw(core::kMokuPwrFile, "\"01500018000200015202400ON ON \"\r\n");
    t.setNow(now);
    master.setClock(now);
    master.command(QStringLiteral("dl-pace 0"));
    auto& f = app().forms.show<core::Form1>();
    f.Timer8.setEnabled(false);
    f.Timer9.setEnabled(false);

    mainwin::menusOf(f)->mnuDEMAND.click();
    auto* w = app().forms.find<download::Form5>();
    ASSERT_NE(w, nullptr);
    w->MonthView1.click(QDate(2024, 5, 12));
    w->Toolbar1.click(4);
    const QByteArray request(
        "\x02"
        "DMD0240512\x03");
    ASSERT_TRUE(waitFor([&] { return raw.contains(request); }));
    ASSERT_TRUE(waitFor([&] { return g().Dl_State == 0; }, 20000));

    // The day file and the report, both from the master's model.
    const QByteArray targets = master.store["MPW"];
    QByteArray day;
    long long total = 0, pending = 0, maximum = 0;
    auto* r = app().forms.find<views::Form11>();
    ASSERT_NE(r, nullptr);
    for (int s = 0; s < 48; ++s) {
        const sim::DemandRecord rec = sim::demandRecord(QDate(2024, 5, 12), s, targets);
        day += core::two(s).toLatin1() + '\t' + QByteArray::number(rec.demand).rightJustified(6, '0') + '\t' +
               QByteArray::number(rec.energy).rightJustified(6, '0') + '\t' + rec.alarm + "\r\n";
        const long long shown = s % 2 ? 2 * rec.demand - pending : rec.demand;
        EXPECT_EQ(r->MSFlexGrid1.TextMatrix(s + 1, 2), core::format(shown / 10.0, QStringLiteral("###0.0")) + "_kw")
            << s;
        if (s % 2) total += rec.demand;
        pending = s % 2 ? 0 : rec.demand;
        maximum = std::max(maximum, shown);
    }
    EXPECT_EQ(t.readRaw(download::Dmday_Archive(24, 5, 12)), day);
    EXPECT_EQ(r->Label2.Caption(), u' ' + core::format(total / 10.0, QStringLiteral("###0.0")) + "_kwh");
    EXPECT_EQ(r->Label3.Caption(), u' ' + core::format(maximum / 10.0, QStringLiteral("###0.0")) + "_kw");

    // OK to print: a PDF and the printer's record of the page.
    t.dialogs().answers.push_back(core::Answer::OK);
    r->Command2.click();
    const auto& lines = app().printer.lines();
    ASSERT_EQ(lines.size(), 4u + 2u + 2u + 49u);
    ASSERT_EQ(lines[4].pieces.size(), 2u);
    EXPECT_EQ(lines[4].pieces[1].text, QStringLiteral(" 2024年05月12日"));
    for (std::size_t i = 8; i < lines.size(); ++i) EXPECT_FALSE(lines[i].pieces.empty()) << i;
    QFile pdf(t.root() + QStringLiteral("/printout.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
}

}  // namespace
