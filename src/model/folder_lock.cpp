#include "model/folder_lock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <optional>

namespace dl {

namespace {

// A lock's text is three short lines; Qt adds two more.
constexpr size_t kLockCap = 4096;

std::string host_name() {
    char buf[256] = {};
    if (::gethostname(buf, sizeof buf - 1) != 0) return "";
    return buf;
}

std::string program_name() {
    char buf[PATH_MAX] = {};
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return "deadline";
    const std::string exe(buf, size_t(n));
    return exe.substr(exe.find_last_of('/') + 1);
}

struct Owner {
    long pid = 0;
    std::string host;
};

// "pid\nprogram\nhost\n...": anything else is a damaged lock.
std::optional<Owner> parse_owner(const std::string& text) {
    const size_t a = text.find('\n');
    const size_t b = a == std::string::npos ? a : text.find('\n', a + 1);
    if (b == std::string::npos || a == 0 || a > 10 || b == a + 1) return std::nullopt;
    Owner o;
    for (size_t i = 0; i < a; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        o.pid = o.pid * 10 + (text[i] - '0');
    }
    if (o.pid <= 0 || o.pid > INT_MAX) return std::nullopt;
    const size_t c = text.find('\n', b + 1);
    o.host = text.substr(b + 1, c == std::string::npos ? std::string::npos : c - b - 1);
    for (unsigned char ch : text.substr(0, c))
        if (ch < 0x20 && ch != '\n') return std::nullopt;
    return o;
}

enum class Native { Got, Held, Unsupported };

// Qt's lock files hold both kinds of lock, the second for network folders.
Native native_lock(int fd) {
    bool got = false;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        got = true;
    else if (errno == EWOULDBLOCK)
        return Native::Held;
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    if (::fcntl(fd, F_SETLK, &fl) == 0)
        got = true;
    else if (errno == EAGAIN || errno == EACCES)
        return Native::Held;
    return got ? Native::Got : Native::Unsupported;
}

std::string read_capped(int fd) {
    std::string text(kLockCap, '\0');
    size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::pread(fd, text.data() + got, text.size() - got, off_t(got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += size_t(n);
    }
    text.resize(got);
    return text;
}

bool same_file(const std::string& path, int fd) {
    struct stat a {
    }, b{};
    return ::lstat(path.c_str(), &a) == 0 && ::fstat(fd, &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

// The lock appears whole, its text written and its native lock held, so no
// other start can find it empty and take it for a damaged one: it is made
// under a name of its own and linked into place. -1 with errno EEXIST when a
// lock is there already.
int make_whole(const std::string& path) {
    const std::string text = FolderLock::own_text();
    // Made in place, as Qt makes its locks: where no hard link can be made.
    auto in_place = [&]() {
        const int fd =
            ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) return -1;
        native_lock(fd);
        if (::write(fd, text.data(), text.size()) == ssize_t(text.size())) return fd;
        ::unlink(path.c_str());
        ::close(fd);
        errno = EIO;
        return -1;
    };
    const std::string own = path + "." + std::to_string(::getpid()) + ".new";
    ::unlink(own.c_str());
    const int fd = ::open(own.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return in_place();
    native_lock(fd);
    int err = EIO;
    if (::write(fd, text.data(), text.size()) == ssize_t(text.size()))
        err = ::link(own.c_str(), path.c_str()) == 0 ? 0 : errno;
    ::unlink(own.c_str());
    if (err == 0) return fd;
    ::close(fd);
    if (err == EEXIST) {
        errno = err;
        return -1;
    }
    return in_place();
}

}  // namespace

FolderLock::FolderLock(std::string path) : path_(std::move(path)) {}

FolderLock::~FolderLock() {
    if (fd_ < 0) return;
    if (same_file(path_, fd_)) ::unlink(path_.c_str());
    ::close(fd_);
}

std::string FolderLock::own_text() {
    return std::to_string(::getpid()) + "\n" + program_name() + "\n" + host_name() + "\n";
}

bool FolderLock::keep_aside() {
    const size_t slash = path_.find_last_of('/');
    const std::string dir = slash == std::string::npos ? "." : path_.substr(0, slash);
    for (int n = 1; n < 100000; ++n) {
        const std::string aside = dir + "/save_lock_damaged_" + std::to_string(n);
        struct stat st {};
        if (::lstat(aside.c_str(), &st) == 0 || errno != ENOENT) continue;
        if (::rename(path_.c_str(), aside.c_str()) != 0) return false;
        kept_aside_ = aside;
        return true;
    }
    return false;
}

FolderLock::Result FolderLock::take() {
    if (fd_ >= 0) return Result::Taken;
    kept_aside_.clear();
    const std::string host = host_name();
    // A few rounds: a lock taken over is gone before the next round makes ours.
    for (int round = 0; round < 4; ++round) {
        const int fd = make_whole(path_);
        if (fd >= 0) {
            fd_ = fd;
            return Result::Taken;
        }
        if (errno != EEXIST) return Result::Unavailable;
        struct stat st {};
        if (::lstat(path_.c_str(), &st) != 0) {
            if (errno == ENOENT) continue;
            return Result::Unavailable;
        }
        // A folder, a link, a FIFO or a device: never opened (a FIFO would hang
        // the open, the zero device never end a read).
        if (!S_ISREG(st.st_mode)) {
            if (!keep_aside()) return Result::Unavailable;
            continue;
        }
        const int old = ::open(path_.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (old < 0) {
            if (errno == ENOENT || errno == ELOOP) continue;
            return Result::Unavailable;
        }
        struct stat ost {};
        if (::fstat(old, &ost) != 0 || !S_ISREG(ost.st_mode)) {
            ::close(old);
            continue;
        }
        const Native native = native_lock(old);
        const std::optional<Owner> owner = parse_owner(read_capped(old));
        bool live = native == Native::Held;
        // Without native locks, only a process of this host can be asked.
        if (native == Native::Unsupported && owner && owner->host == host)
            live =
                owner->pid != ::getpid() && (::kill(pid_t(owner->pid), 0) == 0 || errno == EPERM);
        if (live) {
            ::close(old);
            return Result::HeldByLiveGame;
        }
        bool gone = true;
        if (same_file(path_, old)) gone = owner ? ::unlink(path_.c_str()) == 0 : keep_aside();
        ::close(old);
        if (!gone) return Result::Unavailable;
    }
    return Result::Unavailable;
}

}  // namespace dl
