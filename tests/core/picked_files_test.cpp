// Picked files are read only as far as a window shows, and only when they
// are plain files no larger than any log.
#include "core/picked_files.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/files.h"

namespace {

class PickedFilesTest : public ::testing::Test {
protected:
    void SetUp() override { files.setRoot(dir.path() + QStringLiteral("/root")); }
    QString put(const QByteArray& bytes) {
        const QString p = dir.path() + QStringLiteral("/picked.TXT");
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return p;
    }
    QTemporaryDir dir;
    core::Files files;
};

// The lines wanted and no more, cut at any line end, also where the file is
// read in pieces (64 KB) and a CR LF falls across two of them; within a
// bound of bytes, a line that goes on past it is cut between characters.
TEST_F(PickedFilesTest, ReadsTheLinesAskedForWhereverTheyEnd) {
    const QByteArray longLine(64 * 1024 - 1, 'x');
    struct Case {
        const char* name;
        QByteArray bytes;
        int maxLines;
        QStringList want;
        qint64 maxBytes = core::kMaxPickedBytes;
    };
    const Case cases[] = {
        {"mixed ends", "a\r\nb\rc\nd", 3, {"a", "b", "c"}},
        {"fewer than asked", "a\r\nb\rc\nd", 10, {"a", "b", "c", "d"}},
        {"empty lines count", "\r\n\r\nx\r\n", 2, {"", ""}},
        {"CP932", "\x82\xa0\x82\xa2\r\nz\r\n", 1, {QStringLiteral("あい")}},
        {"CR LF across pieces", longLine + "\r\ny\r\nz\r\n", 2, {QString::fromLatin1(longLine), "y"}},
        {"CR at the end of a piece", longLine + "\rw\r\n", 3, {QString::fromLatin1(longLine), "w"}},
        {"lines within the bound", "a\r\nb\r\n", 5, {"a", "b"}, 6},
        {"cut inside a character", "x\x82\xa0\x82\xa2\r\n", 5, {QStringLiteral("xあ")}, 4},
        {"cut before a line end", "ab\r\ncd\r\n", 5, {"ab"}, 2},
        {"a line without end", longLine + longLine, 1, {QString(4096, u'x')}, 4096},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto lines = core::readPicked(files, put(c.bytes), c.maxLines, c.maxBytes);
        ASSERT_TRUE(lines.has_value());
        EXPECT_EQ(*lines, c.want);
    }
}

TEST_F(PickedFilesTest, AFileLargerThanAnyLogIsRefused) {
    QFile f(put({}));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.resize(core::kMaxPickedBytes));
    EXPECT_TRUE(core::readPicked(files, f.fileName(), 1).has_value());
    EXPECT_EQ(core::readPickedBytes(files, f.fileName()).value_or(QByteArray()).size(), core::kMaxPickedBytes);
    ASSERT_TRUE(f.resize(core::kMaxPickedBytes + 1));
    EXPECT_FALSE(core::readPicked(files, f.fileName(), 1).has_value());
    EXPECT_FALSE(core::readPickedBytes(files, f.fileName()).has_value());
}

}  // namespace
