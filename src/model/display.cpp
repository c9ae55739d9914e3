// The design canvas and the platform queries views use to pick their layout.
#include "model/game.h"

namespace dl {

bool Game::is_mobile_platform() const {
    const std::string os = port_.os_name();
    if (os == "Android" || os == "iOS" || port_.has_feature("mobile")) return true;
    return os == "Web" && port_.touch_available();
}

bool Game::is_desktop_platform() const {
    const std::string os = port_.os_name();
    return os == "Windows" || os == "macOS" || os == "Linux";
}

int Game::ui_size_index() const { return s_.ui_scale < 0 ? 1 : std::clamp(s_.ui_scale, 0, 2); }

std::pair<int, int> Game::phone_canvas_size() const {
    static const std::pair<int, int> sizes[] = {{1600, 900}, {1440, 810}, {1280, 720}};
    return sizes[ui_size_index()];
}

void Game::apply_ui_scale(bool /*full_ui*/, bool force) {
    if (!port_.has_window()) return;
    if (s_.ui_scale_pending && !force) return;
    CanvasSettings c;
    std::tie(c.width, c.height) = phone_canvas_size();
    if (is_mobile_platform()) {
        c.viewport_stretch = true;
        c.expand_aspect = true;
        c.uncap_fps = true;
    }
    port_.apply_canvas(c);
    s_.ui_scale_pending = false;
}

}  // namespace dl
