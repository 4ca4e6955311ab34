#include "core/sjis.h"

#include <iconv.h>

#include <QList>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace core {

namespace {
// Converts with iconv; a byte or character that has no counterpart becomes '?'
// rather than ending the conversion, so one odd byte never loses a whole line.
QByteArray convert(const char* to, const char* from, const QByteArray& in, const QByteArray& replacement) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return {};
    QByteArray out;
    out.resize(in.size() * 4 + 16);
    char* src = const_cast<char*>(in.constData());
    size_t srcLeft = in.size();
    char* dst = out.data();
    size_t dstLeft = out.size();
    while (srcLeft > 0) {
        size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        if (r != static_cast<size_t>(-1)) break;
        if (errno == E2BIG) {
            const auto used = dst - out.data();
            out.resize(out.size() * 2);
            dst = out.data() + used;
            dstLeft = out.size() - used;
            continue;
        }
        // EILSEQ / EINVAL: skip one input unit and put a replacement.
        const int skip = (from[0] == 'U') ? 4 : 1;
        src += std::min<size_t>(skip, srcLeft);
        srcLeft -= std::min<size_t>(skip, srcLeft);
        if (dstLeft < static_cast<size_t>(replacement.size())) {
            const auto used = dst - out.data();
            out.resize(out.size() * 2);
            dst = out.data() + used;
            dstLeft = out.size() - used;
        }
        memcpy(dst, replacement.constData(), replacement.size());
        dst += replacement.size();
        dstLeft -= replacement.size();
    }
    out.resize(dst - out.data());
    iconv_close(cd);
    return out;
}
}  // namespace

namespace {
// Plain ASCII is the same in both code pages: no converter is opened for it
// (record lines and most paths are ASCII, and they come one a frame).
bool ascii(const QByteArray& bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}
}  // namespace

QString fromSjis(const QByteArray& bytes) {
    if (ascii(bytes)) return QString::fromLatin1(bytes);
    const QByteArray u32 = convert("UTF-32LE", "CP932", bytes, QByteArray("?\0\0\0", 4));
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(u32.constData()), u32.size() / 4);
}

QByteArray toSjis(const QString& text) {
    // CP932 keeps ASCII as it is: most lines (every download record) need no table.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; })) return text.toLatin1();
    const QList<uint> ucs = text.toUcs4();
    QByteArray in(reinterpret_cast<const char*>(ucs.constData()), ucs.size() * 4);
    return convert("CP932", "UTF-32LE", in, QByteArray("?"));
}

}  // namespace core
