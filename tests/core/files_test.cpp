// Path mapping, Shift_JIS text files and atomic replace.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <memory>
#include <vector>

#include "core/files.h"
#include "core/sjis.h"
#include "support/small_fs.h"

namespace {

// Runs core::Files against a fresh temporary folder that plays drive C: of the console. Tests pass
// console paths to Files and then look at the disk through raw(), which reads with plain QFile, so
// a mistake made the same way in writing and reading still shows. Failures come from
// failNextWrite() and the syncFolder hook here, and from a file system that is really full in
// FullDiskTest. Files makes one folder level at a time, so a test makes C:\ZRDAT before it writes
// there.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override { files.setRoot(dir.path()); }
    // A file that is missing or cannot be opened gives the same empty result as an empty file.
    // Comparing with non-empty bytes therefore also proves that the file is there.
    QByteArray raw(const QString& rel) {
        QFile f(dir.path() + u'/' + rel);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Declared before files, so it is destroyed after it: the folder outlives the object that
    // works in it.
    QTemporaryDir dir;
    core::Files files;
};

TEST_F(FilesTest, ConsolePathsMapUnderTheRootAndNothingLeavesIt) {
    // The drive becomes the root and backslashes become slashes, while the case of the names stays
    // as given.
    EXPECT_EQ(files.map(QStringLiteral("C:\\ZRDAT\\BASE\\MOKUPWR.TXT")).value(),
              dir.path() + QStringLiteral("/ZRDAT/BASE/MOKUPWR.TXT"));
    // A small drive letter is accepted too, and the space before the dot belongs to the name and
    // must survive.
    EXPECT_EQ(files.map(QStringLiteral("c:\\GRP01\\ZR1\\TEMPCH .TXT")).value(),
              dir.path() + QStringLiteral("/GRP01/ZR1/TEMPCH .TXT"));
    // Refused are parent steps, another drive, a path without a drive and a parent step hidden
    // behind forward slashes. The last entry would still end inside the root, so a dot component
    // is refused for itself and not for where it leads.
    for (const char* bad : {"C:\\..\\etc\\passwd", "C:\\ZRDAT\\..\\..\\x", "D:\\ZRDAT\\A.TXT", "/etc/passwd",
                            "C:\\ZRDAT\\a/../../b", "ZRDAT\\A.TXT", "C:\\ZRDAT\\."})
        EXPECT_FALSE(files.map(QString::fromLatin1(bad)).has_value()) << bad;
    EXPECT_FALSE(files.writeLines(QStringLiteral("C:\\..\\escape.txt"), {QStringLiteral("x")}));
    // This is where the file would land, beside the temporary folder, if the parent step were
    // followed.
    EXPECT_FALSE(QFile::exists(QFileInfo(dir.path()).path() + QStringLiteral("/escape.txt")));
}

TEST_F(FilesTest, ShiftJisRoundTripWithCrLf) {
    // The empty third line is deliberate: it becomes a bare CR LF and must come back as a third
    // entry, while the CR LF that ends it must not add a fourth.
    const QStringList lines = {QStringLiteral("空調機制御子機\tｶﾞｲﾁｭｳ\t25.5℃"), QStringLiteral("ＯＮ\tＯＦＦ"),
                               QStringLiteral("")};
    ASSERT_TRUE(files.makeDir(QStringLiteral("C:\\ZRDAT")));
    ASSERT_TRUE(files.writeLines(QStringLiteral("C:\\ZRDAT\\N.TXT"), lines));
    const QByteArray bytes = raw(QStringLiteral("ZRDAT/N.TXT"));
    // 空 = 0x8BF3, half-width ｶ = 0xB6, ℃ = 0x818E, Ｏ = 0x826E, lines end in CR LF.
    EXPECT_TRUE(bytes.startsWith(QByteArray("\x8B\xF3", 2)));
    // The voiced ｶﾞ is two half-width characters, so two bytes follow the TAB: 0xB6 and the sound
    // mark 0xDE.
    EXPECT_TRUE(bytes.contains(QByteArray("\t\xB6\xDE", 3)));
    EXPECT_TRUE(bytes.contains(QByteArray("\x81\x8E\r\n", 4)));
    EXPECT_TRUE(bytes.contains(QByteArray("\x82\x6E\x82\x6D\t", 5)));
    // The first CR LF ends the second line, the next one is the whole of the empty third line.
    EXPECT_TRUE(bytes.endsWith("\r\n\r\n"));
    EXPECT_EQ(files.readLines(QStringLiteral("C:\\ZRDAT\\N.TXT")).value(), lines);
    // The converters alone, without a file between them, on half-width and full-width text mixed.
    EXPECT_EQ(core::fromSjis(core::toSjis(QStringLiteral("ﾃﾞｰﾀ取得中"))), QStringLiteral("ﾃﾞｰﾀ取得中"));
}

TEST_F(FilesTest, LinesEndAtCrLfCrOrLfAndAMissingFileIsNothing) {
    QDir(dir.path()).mkpath(QStringLiteral("ZRDAT"));
    QFile f(dir.path() + QStringLiteral("/ZRDAT/M.TXT"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // All three line ends in one file. CR LF has to count as one end, or an empty line would
    // appear between a and b; d has no end at all and is still a line.
    f.write("a\r\nb\nc\rd");
    f.close();
    EXPECT_EQ(files.readLines(QStringLiteral("C:\\ZRDAT\\M.TXT")).value(),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}));
    // readLines tells a missing file from an empty one by returning no value. firstLine has no
    // such signal: a missing file gives an empty string there.
    EXPECT_FALSE(files.readLines(QStringLiteral("C:\\ZRDAT\\NONE.TXT")).has_value());
    EXPECT_EQ(files.firstLine(QStringLiteral("C:\\ZRDAT\\NONE.TXT")), QString());
}

TEST_F(FilesTest, AppendAndQuotedRecord) {
    ASSERT_TRUE(files.makeDir(QStringLiteral("C:\\ZRDAT")));
    // The file does not exist yet, so the first append has to create it.
    ASSERT_TRUE(files.appendLine(QStringLiteral("C:\\ZRDAT\\LOG.TXT"), QStringLiteral("1")));
    ASSERT_TRUE(files.appendLine(QStringLiteral("C:\\ZRDAT\\LOG.TXT"), QStringLiteral("停電")));
    // The second append leaves the first line alone and is converted to Shift_JIS as well: 停 is
    // 0x92E2 and 電 is 0x9364.
    EXPECT_EQ(raw(QStringLiteral("ZRDAT/LOG.TXT")), QByteArray("1\r\n\x92\xE2\x93\x64\r\n"));
    // A record is put between double quotes on its way to the file; the caller passes the bare
    // text.
    ASSERT_TRUE(files.writeRecord(QStringLiteral("C:\\ZRDAT\\MAX_CH.TXT"), QStringLiteral("1005000800")));
    EXPECT_EQ(raw(QStringLiteral("ZRDAT/MAX_CH.TXT")), QByteArray("\"1005000800\"\r\n"));
}

TEST_F(FilesTest, FailedWriteLeavesTheOldFileWholeAndIsReported) {
    QStringList reported;
    files.onFailure = [&](const QString& m) { reported << m; };
    ASSERT_TRUE(files.makeDir(QStringLiteral("C:\\ZRDAT")));
    ASSERT_TRUE(files.writeLines(QStringLiteral("C:\\ZRDAT\\A.TXT"), {QStringLiteral("old line one"),
                                                                       QStringLiteral("old line two")}));
    // Arms one failure only. In the append test below, the call after the failed one succeeds
    // without any reset.
    files.failNextWrite();
    EXPECT_FALSE(files.writeLines(QStringLiteral("C:\\ZRDAT\\A.TXT"), {QStringLiteral("new")}));
    EXPECT_EQ(raw(QStringLiteral("ZRDAT/A.TXT")), QByteArray("old line one\r\nold line two\r\n"));
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported[0].contains(QStringLiteral("A.TXT")));
    // The listing shows A.TXT alone, so the failed attempt left no second file beside it.
    EXPECT_EQ(QDir(dir.path() + QStringLiteral("/ZRDAT")).entryList(QDir::Files), QStringList{QStringLiteral("A.TXT")});
}

// After the rename the folder itself goes to the disk (a power cut may
// otherwise bring back the old file); a folder that cannot be synced is a
// failed write, reported, for a copy as for a write.
TEST_F(FilesTest, ReplacedFileHasItsFolderSyncedAfterTheRename) {
    QStringList reported;
    files.onFailure = [&](const QString& m) { reported << m; };
    ASSERT_TRUE(files.makeDir(QStringLiteral("C:\\ZRDAT")));
    ASSERT_TRUE(files.writeLines(QStringLiteral("C:\\ZRDAT\\A.TXT"), {QStringLiteral("old")}));
    // One entry for each folder sync: which folder it was, and what A.TXT held at that moment. The
    // second field is what proves the order of rename and sync.
    struct Sync {
        QString folder;
        QByteArray fileThen;
    };
    std::vector<Sync> syncs;
    int result = 0;
    // Set only after the old file is written, so that first write is not counted in syncs.
    files.syncFolder = [&](int fd) {
        // The hook receives just a descriptor. Its link under /proc/self/fd, a Linux feature,
        // gives the path back.
        const QString folder = QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd)).symLinkTarget();
        syncs.push_back({folder, raw(QStringLiteral("ZRDAT/A.TXT"))});
        if (result != 0) {
            // A real fsync that fails sets errno besides returning -1, so the hook does both.
            errno = EIO;
            return -1;
        }
        return ::fsync(fd);
    };
    // The link under /proc shows a path with symbolic links resolved, so the expected one must be
    // canonical to compare equal.
    const QString folder = QDir(dir.path() + QStringLiteral("/ZRDAT")).canonicalPath();
    ASSERT_TRUE(files.writeLines(QStringLiteral("C:\\ZRDAT\\A.TXT"), {QStringLiteral("new")}));
    ASSERT_EQ(syncs.size(), 1u);
    EXPECT_EQ(syncs[0].folder, folder);
    EXPECT_EQ(syncs[0].fileThen, QByteArray("new\r\n"));  // the rename came first
    EXPECT_TRUE(reported.isEmpty());

    // The hook holds result by reference, so from here on each sync fails.
    result = -1;
    EXPECT_FALSE(files.writeLines(QStringLiteral("C:\\ZRDAT\\A.TXT"), {QStringLiteral("newer")}));
    EXPECT_FALSE(files.copy(QStringLiteral("C:\\ZRDAT\\A.TXT"), QStringLiteral("C:\\ZRDAT\\B.TXT")));
    // One sync from the good write, one from the failed write and one from the failed copy: a
    // failed sync is not tried again.
    EXPECT_EQ(syncs.size(), 3u);
    ASSERT_EQ(reported.size(), 2);
    // Messages carry the console path and not the real one on the disk, and a failed copy names
    // its target.
    EXPECT_EQ(reported[0], QStringLiteral("書き込みできません: C:\\ZRDAT\\A.TXT"));
    EXPECT_EQ(reported[1], QStringLiteral("書き込みできません: C:\\ZRDAT\\B.TXT"));
}

TEST_F(FilesTest, FailedAppendLeavesOnlyWholeLines) {
    QStringList reported;
    files.onFailure = [&](const QString& m) { reported << m; };
    ASSERT_TRUE(files.makeDir(QStringLiteral("C:\\ZRDAT")));
    ASSERT_TRUE(files.appendLine(QStringLiteral("C:\\ZRDAT\\ZR1_01.TXT"), QStringLiteral("0101000100020003")));
    files.failNextWrite();
    EXPECT_FALSE(files.appendLine(QStringLiteral("C:\\ZRDAT\\ZR1_01.TXT"), QStringLiteral("0102000100020003")));
    EXPECT_EQ(reported.size(), 1);
    ASSERT_TRUE(files.appendLine(QStringLiteral("C:\\ZRDAT\\ZR1_01.TXT"), QStringLiteral("0103000100020003")));
    // Record 0102 is missing altogether and 0103 starts right after a CR LF. A leftover piece of
    // 0102 would have run into it.
    EXPECT_EQ(raw(QStringLiteral("ZRDAT/ZR1_01.TXT")), QByteArray("0101000100020003\r\n0103000100020003\r\n"));
    // Several lines in one write: all of them or none.
    const QStringList two{QStringLiteral("04"), QStringLiteral("0105000100020003")};
    files.failNextWrite();
    EXPECT_FALSE(files.appendLines(QStringLiteral("C:\\ZRDAT\\ZR1_01.TXT"), two));
    EXPECT_EQ(reported.size(), 2);
    ASSERT_TRUE(files.appendLines(QStringLiteral("C:\\ZRDAT\\ZR1_01.TXT"), two));
    // An empty list counts as success, although no file comes of it.
    ASSERT_TRUE(files.appendLines(QStringLiteral("C:\\ZRDAT\\NEW.TXT"), {}));
    EXPECT_EQ(raw(QStringLiteral("ZRDAT/ZR1_01.TXT")),
              QByteArray("0101000100020003\r\n0103000100020003\r\n04\r\n0105000100020003\r\n"));
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/ZRDAT/NEW.TXT")));  // nothing to write, nothing made
}

// On a real full file system: the kernel refuses the bytes, not a seam.
class FullDiskTest : public FilesTest {
protected:
    // Does not call the base SetUp: the root is the mounted folder here, which has to exist before
    // SmallFs gets it. Where mounting does not work, the tests are skipped and not failed.
    void SetUp() override {
        QDir(dir.path()).mkdir(QStringLiteral("fs"));
        fs = std::make_unique<testkit::SmallFs>(dir.path() + QStringLiteral("/fs"));
        if (!fs->mounted()) GTEST_SKIP() << fs->reason().toStdString();
        files.setRoot(dir.path() + QStringLiteral("/fs"));
        files.onFailure = [this](const QString& m) { reported << m; };
        ASSERT_TRUE(files.makeDir(QStringLiteral("C:\\ZRDAT")));
    }
    // Releases the file system while dir still exists, before QTemporaryDir deletes the tree. It
    // also runs after a skip in SetUp.
    void TearDown() override { fs.reset(); }
    QByteArray onFs(const QString& rel) { return raw(QStringLiteral("fs/") + rel); }
    std::unique_ptr<testkit::SmallFs> fs;
    QStringList reported;
};

TEST_F(FullDiskTest, WholeFileWriteKeepsTheOldFileAndSaysSo) {
    const QByteArray old = "\"01500018000200015202400ON OFF\"\r\n";
    ASSERT_TRUE(files.writeRecord(QStringLiteral("C:\\ZRDAT\\MOKUPWR.TXT"), QStringLiteral("01500018000200015202400ON OFF")));
    ASSERT_EQ(onFs(QStringLiteral("ZRDAT/MOKUPWR.TXT")), old);
    fs->fill();
    // The new record is as long as the old one, yet it fails. The old bytes must stay until the
    // new ones are complete, so they cannot lend their space.
    EXPECT_FALSE(files.writeRecord(QStringLiteral("C:\\ZRDAT\\MOKUPWR.TXT"), QStringLiteral("02500030000350005101525ON OFF")));
    EXPECT_EQ(onFs(QStringLiteral("ZRDAT/MOKUPWR.TXT")), old);
    EXPECT_FALSE(files.copy(QStringLiteral("C:\\ZRDAT\\MOKUPWR.TXT"), QStringLiteral("C:\\ZRDAT\\COPY.TXT")));
    // A failed copy must not leave an empty or half-filled target that looks like a real file.
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/fs/ZRDAT/COPY.TXT")));
    ASSERT_EQ(reported.size(), 2);
    EXPECT_TRUE(reported[0].contains(QStringLiteral("MOKUPWR.TXT")));
    EXPECT_TRUE(reported[1].contains(QStringLiteral("COPY.TXT")));
    // No temp file is left behind to take the space.
    EXPECT_EQ(QDir(dir.path() + QStringLiteral("/fs/ZRDAT")).entryList(QDir::Files), QStringList{QStringLiteral("MOKUPWR.TXT")});
}

TEST_F(FullDiskTest, AppendAcrossTheLastFreeByteIsCutBack) {
    // 4086 bytes leave ten free in the file's page: a 16-character record
    // gets its first ten bytes written before the disk is full.
    const QString path = QStringLiteral("C:\\ZRDAT\\ZR1_01.TXT");
    const QString rec = QStringLiteral("0101000100020003");
    // Each line takes 16 characters and CR LF, 18 bytes. 226 lines make 4068 bytes and the next
    // one brings the file to 4086.
    for (int i = 0; i < 226; ++i) ASSERT_TRUE(files.appendLine(path, rec));
    // Ends differently from the other records, so the last check can tell exactly what the retried
    // record follows.
    ASSERT_TRUE(files.appendLine(path, QStringLiteral("0123456789ABCDEF")));
    const QByteArray before = onFs(QStringLiteral("ZRDAT/ZR1_01.TXT"));
    // Guards the sum above: with another size the record would not be split by the end of the
    // page, and the test would prove nothing.
    ASSERT_EQ(before.size(), 4086);
    fs->fill();
    EXPECT_FALSE(files.appendLine(path, rec));
    // Without the cut back, the file would end in 0101000100, the ten bytes that still fitted.
    EXPECT_EQ(onFs(QStringLiteral("ZRDAT/ZR1_01.TXT")), before);
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported[0].contains(QStringLiteral("ZR1_01.TXT")));
    // Room again: the retried record stands on a line of its own.
    QFile::remove(dir.path() + QStringLiteral("/fs/ballast"));
    ASSERT_TRUE(files.appendLine(path, rec));
    EXPECT_TRUE(onFs(QStringLiteral("ZRDAT/ZR1_01.TXT")).endsWith("CDEF\r\n0101000100020003\r\n"));
}

TEST_F(FilesTest, MakeDirIsOneLevelAndPatternsExistAndDelete) {
    EXPECT_FALSE(files.makeDir(QStringLiteral("C:\\GRP01\\ZR1")));  // parent missing
    EXPECT_TRUE(files.makeDir(QStringLiteral("C:\\GRP01")));
    EXPECT_TRUE(files.makeDir(QStringLiteral("C:\\GRP01\\ZR1")));
    EXPECT_TRUE(files.isDir(QStringLiteral("C:\\GRP01\\ZR1")));
    for (const char* n : {"C:\\GRP01\\D01.TXT", "C:\\GRP01\\D02.txt", "C:\\GRP01\\X.DAT"})
        ASSERT_TRUE(files.writeLines(QString::fromLatin1(n), {QStringLiteral("x")}));
    // D01.TXT alone satisfies this. That case is ignored is shown further down, where *.TXT also
    // removes D02.txt.
    EXPECT_TRUE(files.existsPattern(QStringLiteral("C:\\GRP01\\D*.TXT")));
    EXPECT_FALSE(files.existsPattern(QStringLiteral("C:\\GRP01\\Q*.TXT")));
    EXPECT_TRUE(files.removePattern(QStringLiteral("C:\\GRP01\\*.TXT")));
    EXPECT_FALSE(files.exists(QStringLiteral("C:\\GRP01\\D02.txt")));
    EXPECT_TRUE(files.exists(QStringLiteral("C:\\GRP01\\X.DAT")));
    // Removing by pattern leaves the subfolder in place, and the copy below needs it.
    EXPECT_TRUE(files.isDir(QStringLiteral("C:\\GRP01\\ZR1")));
    EXPECT_TRUE(files.copy(QStringLiteral("C:\\GRP01\\X.DAT"), QStringLiteral("C:\\GRP01\\ZR1\\Y.DAT")));
    EXPECT_EQ(raw(QStringLiteral("GRP01/ZR1/Y.DAT")), QByteArray("x\r\n"));
}

}  // namespace
