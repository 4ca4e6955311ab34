#pragma once
// Files on disk are in the Windows Japanese code page (CP932); inside the
// console every text is a QString.
#include <QByteArray>
#include <QString>

namespace core {
QString fromSjis(const QByteArray& bytes);
QByteArray toSjis(const QString& text);
}  // namespace core
