#pragma once
// Files the operator picks in a dialog. A pick is a console path (C:\...)
// inside the data root, or the real path of a place outside it (a stick, a
// home folder) taken as it stands. Such a path is read, or copied from and
// to (Files::copyOut), and nothing else: no other path is built from it.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace core {

class Files;

// The largest archive file is a month log of some 45 KB: a pick beyond this
// is no log of the console's, and reading it would hold the window.
inline constexpr qint64 kMaxPickedBytes = 16 * 1024 * 1024;

// The real path of a pick; nothing for a path that is neither kind.
std::optional<QString> pickedPath(const Files& files, const QString& picked);
// The bytes of a picked plain file of at most kMaxPickedBytes; nothing for
// anything else (a pipe or a device would hold the window) or a file that
// cannot be read.
std::optional<QByteArray> readPickedBytes(const Files& files, const QString& picked);
// Its first `maxLines` lines, as Files::readLines gives them, within its
// first `maxBytes` bytes (cut between characters): a window reads no further
// than it shows.
std::optional<QStringList> readPicked(const Files& files, const QString& picked, int maxLines,
                                      qint64 maxBytes = kMaxPickedBytes);
// CP932 text split into lines at CR LF, CR or LF.
QStringList textLines(const QByteArray& bytes);

}  // namespace core
