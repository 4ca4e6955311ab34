#include "core/picked_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "core/files.h"

namespace core {

std::optional<QString> pickedPath(const Files& files, const QString& picked) {
    if (picked.startsWith(QLatin1String("C:\\"), Qt::CaseInsensitive)) return files.map(picked);
    if (!QDir::isAbsolutePath(picked) || picked.contains(QChar(0))) return std::nullopt;
    return QDir::cleanPath(picked);
}

namespace {

// A picked plain file opened for reading, or nothing. The type is looked at
// before the open (opening a serial device raises its lines) and again on
// what was opened, which may have been swapped for a pipe in between; the
// open itself never waits for a pipe's writer.
class PickedFile {
public:
    PickedFile(const Files& files, const QString& picked) {
        const auto real = pickedPath(files, picked);
        if (!real || !QFileInfo(*real).isFile()) return;
        const int fd = ::open(QFile::encodeName(*real).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return;
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxPickedBytes ||
            !file_.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            return;
        }
        ok_ = true;
    }
    bool ok() const { return ok_; }
    // Up to `limit` bytes from where the last read stopped; nothing on a read error.
    std::optional<QByteArray> read(qint64 limit) {
        QByteArray out(limit, Qt::Uninitialized);
        const qint64 n = file_.read(out.data(), limit);
        if (n < 0) return std::nullopt;
        out.truncate(n);
        return out;
    }

private:
    QFile file_;
    bool ok_ = false;
};

// Counts the line ends of a file read piece by piece, up to a wanted
// number. CR and LF are never a second byte of a CP932 character, so a cut
// after a line end never splits one.
class LineEnds {
public:
    explicit LineEnds(int wanted) : left_(wanted) {}
    // Scans what `bytes` gained since the last call; true once the wanted
    // lines are whole, and `bytes` then ends after the last of them.
    bool scan(QByteArray& bytes, bool atEnd) {
        for (; at_ < bytes.size(); ++at_) {
            const char ch = bytes[at_];
            if (ch != '\r' && ch != '\n') continue;
            if (ch == '\r') {
                // A CR at the end of a piece may be the first half of a CR LF.
                if (at_ + 1 == bytes.size() && !atEnd) return false;
                if (at_ + 1 < bytes.size() && bytes[at_ + 1] == '\n') ++at_;
            }
            if (--left_ == 0) {
                bytes.truncate(at_ + 1);
                return true;
            }
        }
        return false;
    }

private:
    int left_;
    qsizetype at_ = 0;
};

// The longest head of `bytes` of at most `limit` bytes that ends between
// two CP932 characters.
QByteArray wholeCharacters(const QByteArray& bytes, qint64 limit) {
    qsizetype at = 0;
    while (at < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[at]);
        const qsizetype width = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC) ? 2 : 1;
        if (at + width > limit) break;
        at += width;
    }
    return bytes.left(at);
}

}  // namespace

std::optional<QByteArray> readPickedBytes(const Files& files, const QString& picked) {
    PickedFile f(files, picked);
    if (!f.ok()) return std::nullopt;
    // One more than the cap: a file that grew since it was looked at is refused too.
    auto bytes = f.read(kMaxPickedBytes + 1);
    if (!bytes || bytes->size() > kMaxPickedBytes) return std::nullopt;
    return bytes;
}

std::optional<QStringList> readPicked(const Files& files, const QString& picked, int maxLines, qint64 maxBytes) {
    PickedFile f(files, picked);
    if (!f.ok()) return std::nullopt;
    constexpr qint64 kChunk = 64 * 1024;
    maxBytes = std::min(maxBytes, kMaxPickedBytes);
    QByteArray bytes;
    LineEnds ends(maxLines);
    while (maxLines > 0) {
        // One byte past the bound tells a file that goes on from one that ends there.
        const auto more = f.read(std::min(kChunk, maxBytes + 1 - bytes.size()));
        if (!more) return std::nullopt;
        bytes += *more;
        if (ends.scan(bytes, more->isEmpty()) || more->isEmpty()) break;
        if (bytes.size() > maxBytes) {
            // A file that grew past the cap since it was looked at is refused;
            // one that merely goes on further than wanted is cut.
            if (maxBytes == kMaxPickedBytes) return std::nullopt;
            bytes = wholeCharacters(bytes, maxBytes);
            break;
        }
    }
    return textLines(bytes);
}

}  // namespace core
