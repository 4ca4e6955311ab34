/*
 * Remembers a folder tree in memory and later makes the disk match it again. take walks the tree
 * once and keeps every file's bytes and every folder's path. restore walks the disk, removes what
 * is unknown and rewrites files that differ, then makes missing folders and finally missing files.
 * Unchanged files are only read, which keeps the usual restore cheap.
 */
#include "fuzz/tree_snapshot.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>
#include <unordered_set>
#include <utility>

namespace fuzzkit {

namespace {

struct Entry {
    std::string path;
    bool dir;
};

// The entries of a folder, read whole before the caller changes anything in it.
std::vector<Entry> list(const std::string& dir) {
    std::vector<Entry> out;
    // A folder that can't be opened counts as empty, so callers need no error path.
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return out;
    alignas(8) char buf[8192];
    for (;;) {
        const long n = ::syscall(SYS_getdents64, fd, buf, sizeof buf);
        if (n <= 0) break;
        for (long off = 0; off < n;) {
            const auto* d = reinterpret_cast<const struct dirent64*>(buf + off);
            // Records vary in length, so the offset moves on before any continue; otherwise
            // skipping "." would loop for ever.
            off += d->d_reclen;
            const char* name = d->d_name;
            if (!std::strcmp(name, ".") || !std::strcmp(name, "..")) continue;
            std::string path = dir + '/' + name;
            bool isDir = d->d_type == DT_DIR;
            // Some file systems leave the type unknown, and then lstat decides. It does not follow
            // links, so a link to a folder counts as a file and is unlinked, not entered.
            if (d->d_type == DT_UNKNOWN) {
                struct stat st;
                isDir = ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
            }
            out.push_back({std::move(path), isDir});
        }
    }
    ::close(fd);
    return out;
}

void removeTree(const std::string& dir) {
    for (const Entry& e : list(dir)) {
        if (e.dir)
            removeTree(e.path);
        else
            ::unlink(e.path.c_str());
    }
    ::rmdir(dir.c_str());
}

// A file that ends early still counts as success; got tells the caller how much arrived.
bool readAll(int fd, char* to, std::size_t size, std::size_t& got) {
    got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, to + got, size - got);
        if (n < 0) return false;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

std::string readFile(const std::string& path) {
    std::string out;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return out;
    struct stat st;
    if (::fstat(fd, &st) == 0 && st.st_size > 0) {
        out.resize(static_cast<std::size_t>(st.st_size));
        std::size_t got = 0;
        readAll(fd, out.data(), out.size(), got);
        // Trims the text to what was read, in case the file shrank after fstat.
        out.resize(got);
    }
    ::close(fd);
    return out;
}

void writeFile(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

void walk(const std::string& dir, std::unordered_map<std::string, std::string>& files, std::set<std::string>& dirs) {
    for (const Entry& e : list(dir)) {
        if (e.dir) {
            dirs.insert(e.path);
            walk(e.path, files, dirs);
        } else {
            files[e.path] = readFile(e.path);
        }
    }
}

}  // namespace

void TreeSnapshot::take(const std::string& root) {
    root_ = root;
    files_.clear();
    dirs_.clear();
    walk(root_, files_, dirs_);
}

bool TreeSnapshot::sameContent(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // One byte more than expected shows a longer file.
    if (buf_.size() < bytes.size() + 1) buf_.resize(bytes.size() + 1);
    std::size_t got = 0;
    const bool ok = readAll(fd, buf_.data(), bytes.size() + 1, got);
    ::close(fd);
    // With "abc" kept and "abcd" on disk, four bytes are asked for and got is 4, not 3, so the
    // files differ.
    return ok && got == bytes.size() && std::memcmp(buf_.data(), bytes.data(), got) == 0;
}

void TreeSnapshot::restore() {
    std::unordered_set<std::string> seen;
    std::vector<std::string> pending{root_};
    while (!pending.empty()) {
        const std::string dir = std::move(pending.back());
        pending.pop_back();
        for (const Entry& e : list(dir)) {
            if (e.dir) {
                // A new folder goes with all it holds. A known file that has become a folder also
                // lands here and is written again at the end.
                if (dirs_.count(e.path))
                    pending.push_back(e.path);
                else
                    removeTree(e.path);
                continue;
            }
            const auto known = files_.find(e.path);
            if (known == files_.end()) {
                ::unlink(e.path.c_str());
                continue;
            }
            // Marked before the comparison, so that the last loop writes only files the walk did
            // not meet.
            seen.insert(e.path);
            if (!sameContent(e.path, known->second)) writeFile(e.path, known->second);
        }
    }
    // mkdir makes one level only, so parents must come first, as the sorted set ensures. On a
    // folder that exists it fails and changes nothing.
    for (const std::string& d : dirs_) {
        struct stat st;
        if (::lstat(d.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) ::unlink(d.c_str());
        ::mkdir(d.c_str(), 0755);
    }
    // Comes after the folders, because writeFile can't create a missing parent.
    for (const auto& [path, bytes] : files_)
        if (!seen.count(path)) writeFile(path, bytes);
}

}  // namespace fuzzkit
