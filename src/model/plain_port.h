// A Port on the standard library: real files under chosen folders, a settable
// clock, logs kept in memory. Used by tests and the headless driver.
#pragma once

#include <string>
#include <vector>

#include "model/port.h"

namespace dl {

// Writes through a fresh temporary file and a rename, never following a link at
// the path; shared with the Qt port on Unix.
bool write_file_atomic(const std::string& path, const std::string& text, bool durable);

class PlainPort : public Port {
  public:
    PlainPort(std::string res_dir, std::string user_dir);

    std::optional<std::string> read_text(const std::string& path) override;
    bool write_text_atomic(const std::string& path, const std::string& text) override;
    bool exists(const std::string& path) override;
    bool make_dirs(const std::string& path) override;
    bool copy_file(const std::string& from, const std::string& to) override;
    bool remove_file(const std::string& path) override;
    bool rename_file(const std::string& from, const std::string& to) override;

    std::string res_dir() override { return res_dir_; }
    std::string data_dir() override { return data_dir_.empty() ? res_dir_ + "/data" : data_dir_; }
    void set_data_dir(std::string d) { data_dir_ = std::move(d); }
    std::string user_data_dir() override { return user_dir_; }
    bool in_editor() override { return in_editor_; }
    double unix_time() override;
    void log_error(const std::string& msg) override;
    void log_warning(const std::string& msg) override;
    std::string os_name() override { return os_name_; }
    bool has_feature(const std::string& f) override;
    bool touch_available() override { return touch_; }
    bool has_window() override { return window_; }
    void apply_canvas(const CanvasSettings& c) override { canvas = c, ++canvas_applies; }

    // Test knobs.
    double clock = -1;  // negative: the real clock
    bool in_editor_ = false;
    std::string os_name_ = "Linux";
    std::vector<std::string> features;
    bool touch_ = false;
    bool window_ = false;
    bool quiet = false;             // keep logs off stderr
    bool fail_writes = false;       // every write and copy fails
    bool fail_file_writes = false;  // writing a file's text fails; renames still work
    // Writes are synced to the disk; tests that play long runs turn it off for speed.
    bool durable = true;
    CanvasSettings canvas;
    int canvas_applies = 0;
    std::vector<std::string> errors, warnings;
    // Both, in the order they came, each line marked "error: " or "warning: ".
    std::vector<std::string> log;

  private:
    std::string res_dir_, user_dir_, data_dir_;
};

}  // namespace dl
