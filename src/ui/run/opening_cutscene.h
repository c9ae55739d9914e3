// OpeningCutscene: the short title sequence between a new game and the first
// room. Two narration lines over the city, then the room; a tap or the
// cancel action skips it. It asks nothing and records nothing.
#pragma once

#include <functional>

#include "kit/view.h"
#include "ui/common/ctx.h"

namespace dl {

class CoverPicture;
class Label;

class OpeningCutscene : public View {
    Q_OBJECT
  public:
    static const char* const LINES[2];

    explicit OpeningCutscene(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("opening_cutscene"); }
    bool unhandled_key(QKeyEvent* e) override;
    bool is_done() const { return _done; }
    Label* line_label() const { return line_; }
    // Holds the first line in full view, the timeline stopped (screenshots).
    void pose_first_line();

  signals:
    void finished();

  protected:
    void build() override;
    void relayout() override;
    void mousePressEvent(QGraphicsSceneMouseEvent* e) override;

  private:
    Ctx ctx_;
    void _finish();
    // Runs fn at t seconds after the start unless the opening is done by then.
    void at(double t, std::function<void()> fn);
    void fade(QGraphicsObject* o, double to, double seconds);

    bool _done = false;
    CoverPicture* city_ = nullptr;
    CoverPicture* room_ = nullptr;
    Widget* column_ = nullptr;
    Label* line_ = nullptr;
    Widget* hint_ = nullptr;
};

}  // namespace dl
