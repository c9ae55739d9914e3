// The end of a run before its time: broke, evicted or given up.
#pragma once

#include <string>

#include "kit/view.h"
#include "ui/common/ctx.h"

namespace dl {

class Button;
struct Tables;

// The card's texts for a kind. "broke", "giveup" and "evict" have their own;
// any other kind takes the give-up head over the eviction's body and stat line.
struct GameOverTexts {
    std::string head, body, stat;
    const char* badge;  // "evict" or "giveup"
};
GameOverTexts gameover_texts(const Tables& t, const std::string& kind);
// The stat line with the day and the balance filled in.
std::string gameover_stat(const std::string& pattern, int day, int money);

class GameOverScreen : public View {
    Q_OBJECT
  public:
    explicit GameOverScreen(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("gameover_screen"); }
    void setup(const QString& kind = QStringLiteral("evict"));
    const QString& kind() const { return kind_; }
    Button* restart_button() const { return restart_; }

  signals:
    void restart_pressed();

  protected:
    void build() override;
    void relayout() override;

  private:
    Ctx ctx_;
    QString kind_ = QStringLiteral("evict");
    Widget* card_ = nullptr;
    Button* restart_ = nullptr;
};

}  // namespace dl
