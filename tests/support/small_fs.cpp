#include "small_fs.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace testkit {

namespace {
bool mountTmpfs(const QByteArray& dir, int kib) {
    const QByteArray opts = "size=" + QByteArray::number(kib) + "k";
    return ::mount("tmpfs", dir.constData(), "tmpfs", 0, opts.constData()) == 0;
}
}  // namespace

SmallFs::SmallFs(const QString& dir, int kib) : dir_(dir) {
    const QByteArray path = dir.toLocal8Bit();
    if (mountTmpfs(path, kib)) {
        mounted_ = true;
        return;
    }
    const int first = errno;
    // Not root: a namespace of our own lets a user mount a tmpfs where the kernel allows it.
    if (first == EPERM && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && mountTmpfs(path, kib)) {
        mounted_ = true;
        return;
    }
    reason_ = QStringLiteral("cannot mount a tmpfs on %1: %2").arg(dir, QString::fromLocal8Bit(std::strerror(first)));
}

SmallFs::~SmallFs() {
    if (mounted_) ::umount2(dir_.toLocal8Bit().constData(), MNT_DETACH);
}

void SmallFs::fill(int leaveKiB) {
    const QByteArray path = (dir_ + QStringLiteral("/ballast")).toLocal8Bit();
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return;
    const QByteArray block(4096, 'x');
    while (::write(fd, block.constData(), block.size()) > 0) {
    }
    // Then byte by byte into the last partial page.
    while (::write(fd, "x", 1) > 0) {
    }
    if (leaveKiB > 0) {
        struct stat st {};
        if (::fstat(fd, &st) == 0 && ::ftruncate(fd, std::max<off_t>(0, st.st_size - leaveKiB * 1024)) != 0) {
            // The ballast stays whole: the disk is simply full.
        }
    }
    ::close(fd);
}

void SmallFs::emptyBallast() { ::unlink((dir_ + QStringLiteral("/ballast")).toLocal8Bit().constData()); }

bool SmallFs::setReadOnly(bool readOnly) {
    const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
    return mounted_ && ::mount(nullptr, dir_.toLocal8Bit().constData(), nullptr, flags, nullptr) == 0;
}

}  // namespace testkit
