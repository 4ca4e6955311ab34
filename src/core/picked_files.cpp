#include "core/picked_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/files.h"

namespace core {

std::optional<QString> pickedPath(const Files& files, const QString& picked) {
    if (picked.startsWith(QLatin1String("C:\\"), Qt::CaseInsensitive)) return files.map(picked);
    if (!QDir::isAbsolutePath(picked) || picked.contains(QChar(0))) return std::nullopt;
    return QDir::cleanPath(picked);
}

std::optional<QByteArray> readPickedBytes(const Files& files, const QString& picked) {
    const auto real = pickedPath(files, picked);
    if (!real || !QFileInfo(*real).isFile()) return std::nullopt;
    QFile f(*real);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return f.readAll();
}

std::optional<QStringList> readPicked(const Files& files, const QString& picked) {
    const auto bytes = readPickedBytes(files, picked);
    if (!bytes) return std::nullopt;
    return textLines(*bytes);
}

}  // namespace core
