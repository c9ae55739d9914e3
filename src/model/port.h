// The model's one way out to files, clock, logging, OS queries and the window.
// The frame implements it on Qt; tests and the driver use PlainPort.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace dl {

struct CanvasSettings {
    int width = 1440;
    int height = 810;
    bool viewport_stretch = false;  // false: canvas items drawn at window resolution
    bool expand_aspect = false;     // only forced on mobile; desktops keep their own
    bool uncap_fps = false;
};

class Port {
  public:
    virtual ~Port() = default;

    // Files. Paths are plain UTF-8 paths; the model builds them itself.
    virtual std::optional<std::string> read_text(const std::string& path) = 0;
    // Writes through a temporary file and a rename, so a cut write never
    // replaces a good file.
    virtual bool write_text_atomic(const std::string& path, const std::string& text) = 0;
    virtual bool exists(const std::string& path) = 0;
    // What lies at a path, without opening it: a FIFO or a device must never be
    // read (the read would hang or never end). A link counts as what it points to,
    // except that a link to anything but a regular file is reported as such.
    enum class FileKind { Missing, Regular, LinkToOther, Other };
    virtual FileKind file_kind(const std::string& path, uint64_t* size = nullptr) {
        namespace fs = std::filesystem;
        std::error_code ec;
        const fs::file_status own = fs::symlink_status(path, ec);
        if (ec || !fs::exists(own)) return FileKind::Missing;
        const fs::file_status target = fs::status(path, ec);
        if (!ec && fs::is_regular_file(target)) {
            if (size) *size = fs::file_size(path, ec);
            return ec ? FileKind::Other : FileKind::Regular;
        }
        return fs::is_symlink(own) ? FileKind::LinkToOther : FileKind::Other;
    }
    // The path itself is a symbolic link (to anything, or dangling). The save's
    // own files and folder are never used through one.
    virtual bool is_link(const std::string& path) {
        std::error_code ec;
        return std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec));
    }
    // The path itself is a folder (a link to one is not).
    virtual bool is_folder(const std::string& path) {
        std::error_code ec;
        return std::filesystem::is_directory(std::filesystem::symlink_status(path, ec));
    }
    // The names in a folder (not its sub-folders' contents); empty when unreadable.
    virtual std::vector<std::string> list_dir(const std::string& dir) {
        std::vector<std::string> out;
        std::error_code ec;
        for (auto it = std::filesystem::directory_iterator(dir, ec);
             !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
            out.push_back(it->path().filename().string());
        return out;
    }
    virtual bool make_dirs(const std::string& path) = 0;
    virtual bool copy_file(const std::string& from, const std::string& to) = 0;
    virtual bool remove_file(const std::string& path) = 0;
    // Moves the entry itself: a link is moved, never what it points to.
    virtual bool rename_file(const std::string& from, const std::string& to) = 0;

    // Where the game's data/ and assets/ live, and the per-user folder.
    virtual std::string res_dir() = 0;
    virtual std::string data_dir() { return res_dir() + "/data"; }
    virtual std::string user_data_dir() = 0;
    // Running from the development tree: the save lives in res_dir()/save.
    virtual bool in_editor() { return false; }

    virtual double unix_time() = 0;
    virtual void log_error(const std::string& msg) = 0;
    virtual void log_warning(const std::string& msg) = 0;

    // OS queries.
    virtual std::string os_name() { return "Linux"; }
    virtual bool has_feature(const std::string&) { return false; }
    virtual bool touch_available() { return false; }

    // Window and display; a port without a window ignores these.
    virtual bool has_window() { return false; }
    virtual void apply_canvas(const CanvasSettings&) {}
};

}  // namespace dl
