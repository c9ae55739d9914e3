// The model's Port on Qt: files through QFile/QSaveFile, the per-user folder
// from QStandardPaths, Qt logging, and the canvas forwarded to the window.
#pragma once

#include <QString>
#include <functional>

#include "model/port.h"

namespace dl {

class QtPort : public Port {
  public:
    QtPort();

    std::optional<std::string> read_text(const std::string& path) override;
    bool write_text_atomic(const std::string& path, const std::string& text) override;
    bool exists(const std::string& path) override;
    bool make_dirs(const std::string& path) override;
    bool copy_file(const std::string& from, const std::string& to) override;
    bool remove_file(const std::string& path) override;
    bool rename_file(const std::string& from, const std::string& to) override;

    std::string res_dir() override { return res_dir_; }
    std::string data_dir() override { return data_dir_.empty() ? res_dir_ + "/data" : data_dir_; }
    void set_data_dir(const std::string& dir) { data_dir_ = dir; }
    std::string user_data_dir() override;
    double unix_time() override;
    void log_error(const std::string& msg) override;
    void log_warning(const std::string& msg) override;
    std::string os_name() override;
    bool has_feature(const std::string& f) override;
    bool touch_available() override;
    bool has_window() override { return bool(canvas_sink_); }
    void apply_canvas(const CanvasSettings& c) override;

    // The window registers here once it exists; until then the model has no window.
    void set_canvas_sink(std::function<void(const CanvasSettings&)> sink) {
        canvas_sink_ = std::move(sink);
    }
    // Screenshot and bench runs keep their save away from the player's.
    void set_user_dir(const std::string& dir) { user_dir_ = dir; }
    // A repeatable run: Unix time starts here and moves with the frame clock.
    void set_start_time(double unix_seconds) { start_time_ = unix_seconds; }

    // The folder holding data/ and assets/: DEADLINE_RES_DIR, else the installed
    // share/deadline beside the executable's bin/, else the first folder upward
    // from the executable that has both (the build folder).
    static std::string find_res_dir();

  private:
    std::string res_dir_;
    std::string user_dir_;
    std::string data_dir_;
    double start_time_ = -1;
    std::function<void(const CanvasSettings&)> canvas_sink_;
};

}  // namespace dl
