#pragma once
// Every file the console touches is named as the console names it
// (C:\ZRDAT\BASE\MOKUPWR.TXT) and mapped here, in one place, under the data
// root. Text files are CP932 with CR LF; whole-file writes replace atomically.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace core {

class Files {
public:
    explicit Files(QString root = {});
    const QString& root() const { return root_; }
    void setRoot(const QString& root) { root_ = root; }

    // The real path of a console path, or nothing when the path is not a
    // C:\ path or tries to leave the root.
    std::optional<QString> map(const QString& logical) const;

    bool exists(const QString& logical) const;  // file or folder
    bool isDir(const QString& logical) const;
    // One level: the parent must exist. Something of that name already there: nothing to do.
    bool makeDir(const QString& logical);
    bool remove(const QString& logical);
    // A wildcard pattern (* and ?) in the last piece of the path.
    bool existsPattern(const QString& logicalPattern) const;
    bool removePattern(const QString& logicalPattern);
    // Copies replace the target atomically.
    bool copy(const QString& from, const QString& to);
    // A copy from a picked file to a picked place (either a console path or
    // a real path outside the root: core/picked_files.h); replaced atomically.
    bool copyOut(const QString& from, const QString& realTarget);
    // Names (not paths) in a folder matching a wildcard, sorted.
    QStringList list(const QString& logicalPattern) const;

    // Lines without their CR LF; nothing when the file is missing or unreadable.
    std::optional<QStringList> readLines(const QString& logical) const;
    // First line, or empty when the file is missing or empty.
    QString firstLine(const QString& logical) const;
    // Whole-file write: temp file beside the target, flushed, renamed over it,
    // then the folder synced, so the new file outlives a power cut.
    bool writeLines(const QString& logical, const QStringList& lines);
    // Whole-file write of bytes as they are, replaced as writeLines does.
    bool writeBytes(const QString& logical, const QByteArray& bytes);
    // Cuts a file back to its first `size` bytes; a file missing or shorter
    // than that has lost what it held, and fails.
    bool cutBack(const QString& logical, qint64 size);
    // One line at the end; a line that cannot be written whole is cut off
    // again, so the file keeps only whole lines.
    bool appendLine(const QString& logical, const QString& line);
    // Several lines at the end with one write: all of them, or none.
    bool appendLines(const QString& logical, const QStringList& lines);
    // The one-line record of the BASE files: the text between double quotes.
    bool writeRecord(const QString& logical, const QString& record);
    static QString quoted(const QString& record) { return QLatin1Char('"') + record + QLatin1Char('"'); }

    // Every failed write or delete is reported here (the App shows it).
    std::function<void(const QString& message)> onFailure;
    // Test seam: the next write (whole file or append) stops half way, as on a full disk.
    void failNextWrite() { failNext_ = true; }
    // Test seam: runs once a whole-file write's temp file holds all its bytes,
    // just before it replaces the target (the crash tests end the process there).
    std::function<void(const QString& logical)> beforeReplace;
    // Test seam: the sync of the folder that received a replaced file (fsync
    // by default); it returns what fsync would.
    std::function<int(int fd)> syncFolder;

private:
    bool fail(const QString& what, const QString& logical);
    // The bytes of a file to copy; a failure reported.
    std::optional<QByteArray> copySource(const QString& from);
    // `name` is how a failure names the target.
    bool writeReal(const QString& real, const QString& name, const QByteArray& bytes);
    bool appendBytes(const QString& logical, const QByteArray& bytes);
    bool folderSynced(const QString& path);
    QString root_;
    bool failNext_ = false;
};

}  // namespace core
