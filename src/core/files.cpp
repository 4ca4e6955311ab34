#include "core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <cerrno>

#include "core/picked_files.h"
#include "core/sjis.h"

namespace core {

namespace {
// The whole line in one write, or false: a line written in two pieces could
// be left half written by a crash between them. A write cut by a signal
// before it wrote anything goes again.
bool writeOnce(int fd, const QByteArray& bytes) {
    ssize_t n;
    do {
        n = ::write(fd, bytes.constData(), static_cast<size_t>(bytes.size()));
    } while (n < 0 && errno == EINTR);
    return n == bytes.size();
}
}  // namespace

Files::Files(QString root) : root_(std::move(root)) {}

std::optional<QString> Files::map(const QString& logical) const {
    if (root_.isEmpty()) return std::nullopt;
    if (logical.size() < 3 || logical.left(3).compare(QLatin1String("C:\\"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    const QStringList pieces = logical.mid(3).split(u'\\');
    QString out = root_;
    for (const QString& p : pieces) {
        if (p.isEmpty()) continue;
        if (p == QLatin1String(".") || p == QLatin1String("..") || p.contains(u'/') || p.contains(QChar(0)))
            return std::nullopt;
        out += u'/' + p;
    }
    return out;
}

bool Files::fail(const QString& what, const QString& logical) {
    if (onFailure) onFailure(what + QStringLiteral(": ") + logical);
    return false;
}

bool Files::exists(const QString& logical) const {
    const auto p = map(logical);
    return p && QFileInfo::exists(*p);
}

bool Files::isDir(const QString& logical) const {
    const auto p = map(logical);
    return p && QFileInfo(*p).isDir();
}

bool Files::makeDir(const QString& logical) {
    const auto p = map(logical);
    if (!p) return fail(QStringLiteral("フォルダを作成できません"), logical);
    if (QFileInfo::exists(*p)) return true;
    QFileInfo fi(*p);
    if (!QDir(fi.path()).exists() || !QDir(fi.path()).mkdir(fi.fileName()))
        return fail(QStringLiteral("フォルダを作成できません"), logical);
    return true;
}

bool Files::remove(const QString& logical) {
    const auto p = map(logical);
    if (!p) return fail(QStringLiteral("ファイルを削除できません"), logical);
    if (!QFileInfo::exists(*p)) return true;
    if (!QFile::remove(*p)) return fail(QStringLiteral("ファイルを削除できません"), logical);
    return true;
}

namespace {
QRegularExpression wildcard(const QString& pattern) {
    return QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern),
                              QRegularExpression::CaseInsensitiveOption);
}
}  // namespace

QStringList Files::list(const QString& logicalPattern) const {
    const int cut = logicalPattern.lastIndexOf(u'\\');
    if (cut < 0) return {};
    const auto dir = map(logicalPattern.left(cut));
    if (!dir) return {};
    const QRegularExpression re = wildcard(logicalPattern.mid(cut + 1));
    QStringList out;
    for (const QString& name : QDir(*dir).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (re.match(name).hasMatch()) out << name;
    return out;
}

bool Files::existsPattern(const QString& logicalPattern) const { return !list(logicalPattern).isEmpty(); }

bool Files::removePattern(const QString& logicalPattern) {
    const QString dir = logicalPattern.left(logicalPattern.lastIndexOf(u'\\'));
    bool ok = true;
    for (const QString& name : list(logicalPattern))
        if (!isDir(dir + u'\\' + name)) ok = remove(dir + u'\\' + name) && ok;
    return ok;
}

namespace {
// The data must be on the disk before the rename: a buffered write meets a
// full disk only at the flush, and the rename would then put an empty or
// short file in place of a good one.
bool flushedToDisk(QFileDevice& f) {
    if (!f.flush()) return false;
    // A file system that cannot sync says so with EINVAL or EROFS; that is no failure of ours.
    return ::fdatasync(f.handle()) == 0 || errno == EINVAL || errno == EROFS;
}
}  // namespace

// The rename lives in the folder: until the folder is on the disk, a power
// cut may bring back the old name, or none at all.
bool Files::folderSynced(const QString& path) {
    const int fd = ::open(QFile::encodeName(QFileInfo(path).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const int r = syncFolder ? syncFolder(fd) : ::fsync(fd);
    const bool ok = r == 0 || errno == EINVAL || errno == EROFS;
    ::close(fd);
    return ok;
}

bool Files::writeBytes(const QString& logical, const QByteArray& bytes) {
    const auto p = map(logical);
    if (!p) return fail(QStringLiteral("書き込みできません"), logical);
    return writeReal(*p, logical, bytes);
}

bool Files::writeReal(const QString& real, const QString& name, const QByteArray& bytes) {
    QSaveFile f(real);
    if (!f.open(QIODevice::WriteOnly)) return fail(QStringLiteral("書き込みできません"), name);
    bool whole = false;
    if (failNext_) {
        failNext_ = false;
        f.write(bytes.left(bytes.size() / 2));
    } else {
        whole = f.write(bytes) == bytes.size() && flushedToDisk(f);
    }
    if (!whole) {
        f.cancelWriting();  // the temp file goes, the old file stays whole
        f.commit();
        return fail(QStringLiteral("書き込みできません"), name);
    }
    if (beforeReplace) beforeReplace(name);
    if (!f.commit() || !folderSynced(real)) return fail(QStringLiteral("書き込みできません"), name);
    return true;
}

std::optional<QByteArray> Files::copySource(const QString& from) {
    const auto src = map(from);
    QFile f(src.value_or(QString()));
    if (!src || !f.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("コピーできません"), from);
        return std::nullopt;
    }
    return f.readAll();
}

bool Files::copy(const QString& from, const QString& to) {
    const auto bytes = copySource(from);
    return bytes && writeBytes(to, *bytes);
}

// Both ends were picked by the operator: either may lie outside the root.
bool Files::copyOut(const QString& from, const QString& to) {
    const auto bytes = readPickedBytes(*this, from);
    if (!bytes) return fail(QStringLiteral("コピーできません"), from);
    const auto target = pickedPath(*this, to);
    return target ? writeReal(*target, to, *bytes) : fail(QStringLiteral("書き込みできません"), to);
}

std::optional<QStringList> Files::readLines(const QString& logical) const {
    const auto p = map(logical);
    if (!p) return std::nullopt;
    QFile f(*p);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return textLines(f.readAll());
}

QStringList textLines(const QByteArray& bytes) {
    const QString text = fromSjis(bytes);
    QStringList lines;
    QString cur;
    bool any = false;
    // A line ends at CR LF, CR or LF, as a line input does.
    for (int i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch == u'\r' || ch == u'\n') {
            lines << cur;
            cur.clear();
            if (ch == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            any = false;
        } else {
            cur += ch;
            any = true;
        }
    }
    if (any) lines << cur;
    return lines;
}

QString Files::firstLine(const QString& logical) const {
    const auto lines = readLines(logical);
    return (lines && !lines->isEmpty()) ? lines->first() : QString();
}

namespace {
QByteArray textBytes(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& l : lines) bytes += toSjis(l) + "\r\n";
    return bytes;
}
}  // namespace

bool Files::writeLines(const QString& logical, const QStringList& lines) {
    return writeBytes(logical, textBytes(lines));
}

bool Files::appendLine(const QString& logical, const QString& line) {
    return appendBytes(logical, toSjis(line) + "\r\n");
}

bool Files::appendLines(const QString& logical, const QStringList& lines) {
    return lines.isEmpty() || appendBytes(logical, textBytes(lines));
}

bool Files::cutBack(const QString& logical, qint64 size) {
    const auto p = map(logical);
    const QFileInfo fi(p.value_or(QString()));
    if (!p || !fi.isFile() || fi.size() < size || !QFile::resize(*p, size))
        return fail(QStringLiteral("書き込みできません"), logical);
    return true;
}

bool Files::appendBytes(const QString& logical, const QByteArray& bytes) {
    const auto p = map(logical);
    if (!p) return fail(QStringLiteral("書き込みできません"), logical);
    // Plain descriptor calls: a download appends every record this way, and
    // open, size, write, close is all an append needs. Unbuffered, so a short
    // write is seen here, not later at the close.
    const int fd = ::open(QFile::encodeName(*p).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return fail(QStringLiteral("書き込みできません"), logical);
    struct stat st {};
    const off_t before = ::fstat(fd, &st) == 0 ? st.st_size : -1;
    bool whole = false;
    if (failNext_) {
        failNext_ = false;
        writeOnce(fd, bytes.left(bytes.size() / 2));
    } else {
        whole = before >= 0 && writeOnce(fd, bytes);
    }
    if (!whole) {
        // A piece of a line would glue the next append onto it: cut it off.
        if (before >= 0 && ::ftruncate(fd, before) != 0) {
            // Nothing more to do: the failure is reported below.
        }
        ::close(fd);
        return fail(QStringLiteral("書き込みできません"), logical);
    }
    return ::close(fd) == 0 || fail(QStringLiteral("書き込みできません"), logical);
}

bool Files::writeRecord(const QString& logical, const QString& record) { return writeLines(logical, {quoted(record)}); }

}  // namespace core
