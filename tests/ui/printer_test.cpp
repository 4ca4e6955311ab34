// The printer keeps every line it printed and writes the page to a PDF.
#include "ui/printer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using Piece = ui::Printer::Piece;

int pages(const QByteArray& pdf) {
    return static_cast<int>(QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

TEST(PrinterTest, RecordsLinesWithTabStopsPositionsAndSizes) {
    QTemporaryDir dir;
    ui::Printer p(dir.filePath(QStringLiteral("out.pdf")));
    p.setFontSize(18);
    p.Print(QStringLiteral("\r\n"));  // a break ends the line: one blank line
    p.NewLine();                      // and an ended line again: a second one
    p.Print(QStringLiteral("\t\t題\t"));
    p.Print(QStringLiteral("右"));
    p.NewLine();
    p.setFontSize(12);
    p.setCurrentX(1200);
    p.Print(QStringLiteral("00:00"));
    p.setCurrentX(4100);
    p.Print(QStringLiteral("　　"));
    p.NewLine();

    const auto& l = p.lines();
    ASSERT_EQ(l.size(), 4u);
    EXPECT_TRUE(l[0].pieces.empty());
    EXPECT_TRUE(l[1].pieces.empty());
    EXPECT_EQ(l[1].fontSize, 18);
    EXPECT_EQ(l[2].fontSize, 18);
    ASSERT_EQ(l[2].pieces.size(), 2u);
    EXPECT_EQ(l[2].pieces[0], (Piece{1440, QStringLiteral("題")}));
    // The tab after the title moves to the next stop past the title's end.
    const int end = 1440 + ui::Printer::textWidth(QStringLiteral("題"), 18);
    EXPECT_GT(end, 1440);
    EXPECT_EQ(l[2].pieces[1].x, (end / 720 + 1) * 720);
    EXPECT_EQ(l[3].fontSize, 12);
    EXPECT_EQ(l[3].pieces, (std::vector<Piece>{{1200, QStringLiteral("00:00")}, {4100, QStringLiteral("　　")}}));
    EXPECT_EQ(l[3].text(), QStringLiteral("00:00　　"));

    ASSERT_TRUE(p.EndDoc()) << p.Error().toStdString();
    EXPECT_EQ(p.documentsEnded(), 1);
    EXPECT_EQ(p.lines().size(), 4u);  // still readable after the end
    QFile f(p.pdfOutput());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pages(pdf), 1);

    // The next document starts empty.
    p.Print(QStringLiteral("次"));
    ASSERT_EQ(p.lines().size(), 1u);
    EXPECT_EQ(p.lines()[0].pieces, (std::vector<Piece>{{0, QStringLiteral("次")}}));
}

TEST(PrinterTest, TallDocumentStaysOnOnePageAndAFailedOutputIsReported) {
    QTemporaryDir dir;
    ui::Printer p(dir.filePath(QStringLiteral("tall.pdf")));
    p.setFontSize(12);
    for (int i = 0; i < 90; ++i) {
        p.Print(QString::number(i));
        p.NewLine();
    }
    ASSERT_TRUE(p.EndDoc());
    QFile f(p.pdfOutput());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(pages(f.readAll()), 1);

    ui::Printer bad(dir.filePath(QStringLiteral("no/such/folder/x.pdf")));
    bad.Print(QStringLiteral("x"));
    EXPECT_FALSE(bad.EndDoc());
    EXPECT_FALSE(bad.Error().isEmpty());
}

}  // namespace
