/*
 * Implements the Port calls with POSIX descriptors for reading and writing text and
 * std::filesystem for the rest. A text write goes from write_text_atomic to write_file_atomic,
 * which fills a temporary file and renames it over the target, so a failed write leaves the old
 * content in place. File errors come back as false or nullopt, and the caller decides whether to
 * log them. The fail switches are tested before the disk is touched.
 */
#include "model/plain_port.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <random>

namespace fs = std::filesystem;

namespace dl {

PlainPort::PlainPort(std::string res_dir, std::string user_dir)
    : res_dir_(std::move(res_dir)), user_dir_(std::move(user_dir)) {}

namespace {

// Nothing the game reads is anywhere near this big.
constexpr off_t kReadCap = 64 << 20;

// A single write may take only part of the text, so done marks where the next one starts. A signal
// is retried; a return of 0 counts as failure, or the loop could spin forever. Empty text succeeds
// without a write.
bool write_all(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Best effort: by now the rename has already happened, so a failure here is not reported.
void sync_dir(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// "a/b.txt" gives "a", "/b.txt" gives "/" and a bare "b.txt" gives ".".
std::string dir_of(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

// Only a regular file is read (opened without blocking, so a FIFO cannot hang
// the start), and only up to the cap.
std::optional<std::string> PlainPort::read_text(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    // Checks the open descriptor, not the path, so the file examined is the one read even if the
    // path is swapped meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kReadCap) {
        ::close(fd);
        return std::nullopt;
    }
    std::string out;
    out.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
        // The file may grow after fstat, so the cap is checked again on the bytes really read.
        if (out.size() > static_cast<size_t>(kReadCap)) {
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    return out;
}

// A fresh temporary file beside the target, created exclusively (so a link or
// a file planted under its name is never followed or reused), synced, renamed
// over the target (a link there is replaced, never written through), then the
// folder synced so the rename itself is kept.
bool write_file_atomic(const std::string& path, const std::string& text, bool durable) {
    static std::atomic<unsigned> counter{0};
    std::random_device rd;
    std::string tmp;
    int fd = -1;
    // Only a name already taken is worth another try; any other error, such as a missing folder,
    // ends at once.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        char suffix[64];
        std::snprintf(suffix, sizeof suffix, ".%d.%u.%08x.tmp", static_cast<int>(::getpid()),
                      counter.fetch_add(1), rd());
        tmp = path + suffix;
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    // The data must reach the disk before the rename, or a crash could leave the target name on an
    // incomplete file.
    bool ok = write_all(fd, text) && (!durable || ::fsync(fd) == 0);
    // close comes first in the expression so the descriptor is released even after a failed write;
    // its own error also counts.
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = ::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    if (durable) sync_dir(dir_of(path));
    return true;
}

bool PlainPort::write_text_atomic(const std::string& path, const std::string& text) {
    return !fail_writes && !fail_file_writes && write_file_atomic(path, text, durable);
}

bool PlainPort::exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool PlainPort::make_dirs(const std::string& path) {
    if (fail_writes) return false;
    std::error_code ec;
    fs::create_directories(path, ec);
    // create_directories returns false for a folder that already exists, so success is judged by
    // what is there afterwards.
    return fs::is_directory(path, ec);
}

bool PlainPort::copy_file(const std::string& from, const std::string& to) {
    if (fail_writes) return false;
    std::error_code ec;
    return fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec) && !ec;
}

bool PlainPort::remove_file(const std::string& path) {
    if (fail_writes) return false;
    std::error_code ec;
    // False as well when nothing was there to remove.
    return fs::remove(path, ec) && !ec;
}

bool PlainPort::rename_file(const std::string& from, const std::string& to) {
    if (fail_writes) return false;
    std::error_code ec;
    fs::rename(from, to, ec);
    return !ec;
}

double PlainPort::unix_time() {
    // Zero is a valid set time.
    if (clock >= 0) return clock;
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

void PlainPort::log_error(const std::string& msg) {
    errors.push_back(msg);
    log.push_back("error: " + msg);
    if (!quiet) std::cerr << "ERROR: " << msg << '\n';
}

void PlainPort::log_warning(const std::string& msg) {
    warnings.push_back(msg);
    log.push_back("warning: " + msg);
    if (!quiet) std::cerr << "WARNING: " << msg << '\n';
}

bool PlainPort::has_feature(const std::string& f) {
    for (const auto& x : features)
        if (x == f) return true;
    return false;
}

}  // namespace dl
