// The design canvas, the platform queries views use to pick their layout,
// and the sound settings.
#include <cmath>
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

namespace {
// Phones render the canvas at its own size and scale the image; desktops draw
// at the window's resolution and keep their own aspect and frame-rate settings.
CanvasSettings canvas_for(const Game& g) {
    CanvasSettings c;
    std::tie(c.width, c.height) = g.phone_canvas_size();
    if (g.is_mobile_platform()) {
        c.viewport_stretch = true;
        c.expand_aspect = true;
        c.uncap_fps = true;
    }
    return c;
}
}  // namespace

int Game::ui_size_index() const {
    return s_.ui_scale < 0 ? 1 : std::clamp(s_.ui_scale, 0, 2);
}

std::pair<int, int> Game::phone_canvas_size() const {
    static const std::pair<int, int> sizes[] = {{1600, 900}, {1440, 810}, {1280, 720}};
    return sizes[ui_size_index()];
}

void Game::apply_ui_scale(bool /*full_ui*/, bool force) {
    if (!port_.has_window()) return;
    if (s_.ui_scale_pending && !force) return;
    port_.apply_canvas(canvas_for(*this));
    s_.ui_scale_pending = false;
}

}  // namespace dl

namespace dl {

void Game::begin_phone_ui() {
    if (!port_.has_window() || s_.ui_scale_pending) return;
    port_.apply_canvas(canvas_for(*this));
}

void Game::end_phone_ui() {
    apply_ui_scale();
}

void Game::set_ui_scale(int v) {
    v = std::clamp(v, 0, 2);
    if (v == ui_size_index()) return;
    s_.ui_scale = v;
    s_.ui_scale_pending = true;
    commit();
}

Record Game::safe_insets() const {
    return Record{{"left", 0}, {"top", 0}, {"right", 0}, {"bottom", 0}};
}

double Game::ui_multiplier() const {
    static const double m[] = {1.0, 1.15, 1.3};
    return m[std::clamp(effective_ui_scale(), 0, 2)];
}

double Game::content_ui_multiplier() const {
    return std::min(ui_multiplier(), 1.15);
}

}  // namespace dl

namespace dl {

// A NaN from a broken slider reads as silence, never as a volume.
void Game::set_music_vol(double v) {
    s_.music_vol = std::isnan(v) ? 0.0 : std::clamp(v, 0.0, 1.0);
}
void Game::set_sfx_vol(double v) {
    s_.sfx_vol = std::isnan(v) ? 0.0 : std::clamp(v, 0.0, 1.0);
}
void Game::set_music_choice(int track) {
    s_.music_choice = std::clamp(track, 0, 5);
}

}  // namespace dl
