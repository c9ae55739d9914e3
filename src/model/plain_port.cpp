#include "model/plain_port.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace fs = std::filesystem;

namespace dl {

PlainPort::PlainPort(std::string res_dir, std::string user_dir)
    : res_dir_(std::move(res_dir)), user_dir_(std::move(user_dir)) {}

std::optional<std::string> PlainPort::read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

bool PlainPort::write_text_atomic(const std::string& path, const std::string& text) {
    if (fail_writes) return false;
    std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        if (!out) {
            std::error_code ec;
            fs::remove(tmp, ec);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(tmp, path, ec);
    if (ec) fs::remove(tmp, ec);
    return !ec;
}

bool PlainPort::exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool PlainPort::make_dirs(const std::string& path) {
    if (fail_writes) return false;
    std::error_code ec;
    fs::create_directories(path, ec);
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
    return fs::remove(path, ec) && !ec;
}

bool PlainPort::rename_file(const std::string& from, const std::string& to) {
    if (fail_writes) return false;
    std::error_code ec;
    fs::rename(from, to, ec);
    return !ec;
}

double PlainPort::unix_time() {
    if (clock >= 0) return clock;
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

void PlainPort::log_error(const std::string& msg) {
    errors.push_back(msg);
    if (!quiet) std::cerr << "ERROR: " << msg << '\n';
}

void PlainPort::log_warning(const std::string& msg) {
    warnings.push_back(msg);
    if (!quiet) std::cerr << "WARNING: " << msg << '\n';
}

bool PlainPort::has_feature(const std::string& f) {
    for (const auto& x : features)
        if (x == f) return true;
    return false;
}

}  // namespace dl
