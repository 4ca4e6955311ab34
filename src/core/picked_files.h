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

// The real path of a pick; nothing for a path that is neither kind.
std::optional<QString> pickedPath(const Files& files, const QString& picked);
// The bytes of a picked plain file (a pipe or a device would hold the
// window); nothing when it is not one or cannot be read.
std::optional<QByteArray> readPickedBytes(const Files& files, const QString& picked);
// Its lines, as Files::readLines gives them.
std::optional<QStringList> readPicked(const Files& files, const QString& picked);
// CP932 text split into lines at CR LF, CR or LF.
QStringList textLines(const QByteArray& bytes);

}  // namespace core
