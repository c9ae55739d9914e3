// MenuOverlay: the pause menu over the current screen: back to the game, the
// album, the title or quitting, and the sound settings (music and sound
// volumes, the music track), which take effect at once and are saved by the
// menu itself.
#pragma once

#include <vector>

#include "kit/view.h"
#include "ui/common/ctx.h"

namespace dl {

class Button;
class Label;
class Panel;
class ValueSlider;

class MenuOverlay : public View {
    Q_OBJECT
  public:
    explicit MenuOverlay(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("menu_overlay"); }
    bool unhandled_key(QKeyEvent* e) override;

    ValueSlider* music_slider() const { return music_; }
    ValueSlider* sound_slider() const { return sound_; }
    Label* music_value() const { return music_text_; }
    Label* sound_value() const { return sound_text_; }
    const std::vector<Button*>& track_buttons() const { return tracks_; }
    Label* now_playing() const { return now_; }
    Label* day_line() const { return day_; }
    Button* button(int i) const { return actions_[size_t(i)]; }  // 继续, 成就, 标题, 退出

  signals:
    void resume_pressed();
    void album_pressed();
    void title_pressed();
    void memory_pressed();  // declared, never emitted
    void help_pressed();    // declared, never emitted

  protected:
    void build() override;
    void relayout() override;

  private:
    Ctx ctx_;
    Widget* left_column();
    Widget* right_column();
    Widget* slider_row(const QString& icon, const QString& caption, double value, bool music);
    void pick_track(int i);
    void show_tracks();

    Widget* dim_ = nullptr;
    Widget* scroll_ = nullptr;
    Panel* card_ = nullptr;
    ValueSlider* music_ = nullptr;
    ValueSlider* sound_ = nullptr;
    Label* music_text_ = nullptr;
    Label* sound_text_ = nullptr;
    Label* now_ = nullptr;
    Label* day_ = nullptr;
    std::vector<Button*> tracks_;
    std::vector<Button*> actions_;
};

}  // namespace dl
