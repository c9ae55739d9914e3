// The staged scene the talk, the date and the arc scenes share: her place's
// picture dimmed under scene effects, her portrait at the lower left with a
// heading beside it, and a talk panel across the bottom holding a head row,
// a scrolling body of lines and a column of choices.
#pragma once

#include <QPointer>
#include <vector>

#include "kit/view.h"
#include "ui/common/ctx.h"

class QPropertyAnimation;

namespace dl {

class PortraitFrame;

struct StageLook {
    QString picture;  // resource path of the backdrop
    double dim = 0.46;
    double vignette = 0.4;
    int bokeh = 5;
    qreal bars = 0;  // letterbox height; 0: none
    bool badge = false;
    double portrait_delay = 0.02, portrait_from = 0.965;
    double panel_delay = 0.06, panel_from = 0.99;
    bool heading_top = false;  // the heading at the top, not over the panel
};

class StageView : public View {
    Q_OBJECT
  public:
    explicit StageView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    // The phone arrangement: larger text, a taller panel.
    bool mobile() const;

  protected:
    // Builds the layers; the subclass then fills the heading, head row, body
    // and choices, and calls CinemaFx::fade_in last.
    void build_stage(const QString& cid, const QString& face, const StageLook& look);
    void relayout() override;

    // The head row: items from left to right; a stretch sits before `right`.
    void set_head(std::vector<QGraphicsWidget*> left, QGraphicsWidget* right = nullptr);
    // A line under the hairline (the talk's memory line), or null.
    void set_note(Label* note);
    // Body lines, top to bottom; the body scrolls when they run long.
    Label* add_line(const QString& text, int size, const QColor& color, bool bold = false);
    void clear_body();
    void refit_body(bool to_end = false);
    // The choices column, top to bottom.
    Button* add_choice(const QString& text, bool primary = false);
    void add_choice_item(QGraphicsWidget* w);
    void clear_choices();
    const std::vector<QGraphicsWidget*>& choice_items() const { return choice_items_; }
    // Redraws her portrait in a face and springs it.
    void set_face(const QString& face);
    // Where gains float up, beside the portrait.
    QPointF float_point() const;
    // Width the body's wrapped lines take.
    qreal body_width() const;
    // A tap on the body when it scrolls (it takes the press then).
    virtual void tapped_text() {}

    Ctx ctx_;
    QString face_;
    PortraitFrame* portrait_ = nullptr;
    Label* tag_ = nullptr;    // small, rose, over the title
    Label* title_ = nullptr;  // large, bold
    Panel* panel_ = nullptr;
    Rule* rule_ = nullptr;
    ScrollArea* scroll_ = nullptr;
    Widget* body_ = nullptr;
    QGraphicsLinearLayout* body_col_ = nullptr;
    qreal bars_ = 0;
    qreal choices_h_ = 0;  // the least the answers need, for the panel's height
    bool heading_top_ = false;

  private:
    void place_head(const QRectF& inner);
    QRectF panel_rect() const;
    // The answers' column: its width, and its height at its least rows and gaps.
    qreal choice_width() const;
    qreal least_choices_height(qreal cw) const;
    QRectF portrait_rect() const;

    std::vector<QGraphicsWidget*> head_left_;
    QGraphicsWidget* head_right_ = nullptr;
    Label* note_ = nullptr;
    std::vector<QGraphicsWidget*> choice_items_;
    Widget* heading_ = nullptr;
    QPointer<QPropertyAnimation> spring_;
};

// The backdrop of a character's scene: her place's picture for the time of
// day, else her own scene picture, else the room.
QString scene_picture(const Game& g, const std::string& cid);

}  // namespace dl
