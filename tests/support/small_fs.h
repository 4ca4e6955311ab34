#pragma once
// A real small file system (a tmpfs) mounted on a folder, to be filled up:
// a full disk as the kernel reports it, which no seam can imitate.
#include <QString>

namespace testkit {

class SmallFs {
public:
    // Mounts a tmpfs of `kib` KiB on `dir`; when the machine refuses,
    // mounted() is false and reason() says why.
    explicit SmallFs(const QString& dir, int kib = 256);
    ~SmallFs();
    SmallFs(const SmallFs&) = delete;
    SmallFs& operator=(const SmallFs&) = delete;

    bool mounted() const { return mounted_; }
    const QString& reason() const { return reason_; }
    // Takes every free block with a ballast file but `leaveKiB`: the writes
    // after those meet ENOSPC. Removing the ballast gives the space back.
    void fill(int leaveKiB = 0);
    void emptyBallast();
    // Remounts read-only (or writable again); false when refused.
    bool setReadOnly(bool readOnly);

private:
    QString dir_;
    bool mounted_ = false;
    QString reason_;
};

}  // namespace testkit
