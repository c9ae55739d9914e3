// The kit's scene widgets: labels, boxed panels, buttons, rules and a clipped
// vertical scroll area. Views get them from Style's factories.
#pragma once

#include <QFont>
#include <QGraphicsLinearLayout>
#include <QGraphicsWidget>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <functional>

#include "kit/box_style.h"

namespace dl {

// Base of every kit widget: hover notices for the motion effects, and the
// pointer policy (ignore: events go to what lies beneath; stop: taken here).
class Widget : public QGraphicsWidget {
    Q_OBJECT
  public:
    explicit Widget(QGraphicsItem* parent = nullptr);
    void set_ignore_pointer(bool ignore);
    void set_stop_pointer(bool stop);
    bool ignores_pointer() const { return acceptedMouseButtons() == Qt::NoButton; }

  signals:
    void hover_entered();
    void hover_left();

  protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* e) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* e) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* e) override;
};

// Text in one font and colour; optional wrapping (at word boundaries, which
// for Chinese is between any two characters, never putting closing
// punctuation at a line start) and an outline stroked around the glyphs.
class Label : public Widget {
    Q_OBJECT
  public:
    enum class Wrap { None, Anywhere };
    explicit Label(const QString& text = {}, QGraphicsItem* parent = nullptr);

    void set_text(const QString& t);
    QString text() const { return text_; }
    void set_font(const QFont& f);
    QFont text_font() const { return font_value_; }
    int font_size() const { return font_value_.pixelSize(); }
    void set_color(const QColor& c);
    QColor color() const { return color_; }
    void set_wrap(Wrap w);
    Wrap wrap() const { return wrap_; }
    // Width the text wraps at before the label has a geometry of its own.
    void set_wrap_width(qreal w);
    void set_align(Qt::Alignment a);
    Qt::Alignment align() const { return align_; }
    void set_outline(const QColor& c, qreal width);
    qreal outline_width() const { return outline_w_; }
    QColor outline_color() const { return outline_color_; }
    // Characters shown (code points); -1 shows all. The typewriter drives it.
    void set_visible_chars(int n);
    int visible_chars() const { return visible_; }
    // The text as far as it is shown (whole code points).
    QString shown_text() const;
    int char_count() const;
    // The lines as laid out at the given width (tests read the breaks).
    QStringList lines_at(qreal width) const;
    qreal line_spacing() const;
    // How far down the shown text reaches at the label's width (the typewriter's
    // progress, for a scroll area that follows it).
    qreal shown_bottom() const;

  signals:
    void shown_changed();

  public:
    QRectF boundingRect() const override;
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;

  protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint) const override;
    void resizeEvent(QGraphicsSceneResizeEvent* e) override;

  private:
    struct Line {
        QString text;
        qreal width;
    };
    std::vector<Line> layout_lines(qreal width) const;
    // The lines at the current width, laid out again only when it changes.
    const std::vector<Line>& laid_lines() const;
    void relayout();

    QString text_;
    QFont font_value_;
    QColor color_{Qt::black};
    Wrap wrap_ = Wrap::None;
    qreal wrap_width_ = -1;
    Qt::Alignment align_ = Qt::AlignLeft | Qt::AlignTop;
    QColor outline_color_;
    qreal outline_w_ = 0;
    int visible_ = -1;
    mutable std::vector<Line> lines_;
    mutable qreal laid_width_ = -2;
};

// A box drawn behind a vertical stack of content inside the box's margins.
class Panel : public Widget {
    Q_OBJECT
  public:
    explicit Panel(const BoxStyle& box = {}, QGraphicsItem* parent = nullptr);
    void set_box(const BoxStyle& b);
    const BoxStyle& box() const { return box_; }
    // Adds content to the stack (the panel takes ownership).
    void add(QGraphicsLayoutItem* item, Qt::Alignment a = {});
    QGraphicsLinearLayout* stack() const { return stack_; }
    // Shrinks to its content instead of filling what it is given.
    void set_shrink(bool shrink);

    QRectF boundingRect() const override;
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;

  private:
    BoxStyle box_;
    QGraphicsLinearLayout* stack_;
};

// A 1 px rule along its length.
class Rule : public Widget {
    Q_OBJECT
  public:
    Rule(bool vertical, const QColor& color, QGraphicsItem* parent = nullptr);
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;

  private:
    QColor color_;
};

// A picture scaled smoothly into the widget's box; decoration, so it ignores
// the pointer. With a side given it keeps that fixed square size.
class Picture : public Widget {
    Q_OBJECT
  public:
    explicit Picture(QPixmap pm, qreal side = 0, QGraphicsItem* parent = nullptr);
    // A file's picture, read at the size it is drawn at (the shared picture
    // cache) when first painted; a missing file draws nothing.
    explicit Picture(const QString& file, qreal side = 0, QGraphicsItem* parent = nullptr);
    const QPixmap& pixmap() const { return pm_; }
    // The picture's own size (the file's, before any scaling).
    QSize natural_size() const { return natural_; }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;

  private:
    void set_side(qreal side);
    QPixmap pm_;
    QString file_;
    QSize natural_;
    QSize asked_;  // the device size pm_ was read for
};

// A push button with a box per state. It reports `clicked` when a press is
// released over it, unless a drag-scroll holds it (click lock: no greying).
class Button : public Widget {
    Q_OBJECT
  public:
    enum State { Normal, Hover, Pressed, Disabled, StateCount };
    explicit Button(const QString& text = {}, QGraphicsItem* parent = nullptr);

    void set_text(const QString& t);
    QString text() const { return text_; }
    void set_font(const QFont& f);
    QFont text_font() const { return font_value_; }
    int font_size() const { return font_value_.pixelSize(); }
    void set_box(State s, const BoxStyle& b);
    const BoxStyle& box(State s) const { return boxes_[s]; }
    BoxStyle& focus_box() { return focus_box_; }
    void set_text_color(State s, const QColor& c) { text_colors_[s] = c, update(); }
    QColor text_color(State s) const { return text_colors_[s]; }
    void set_disabled(bool d) { setEnabled(!d); }
    bool is_disabled() const { return !isEnabled(); }
    // A held (toggled-on) button draws pressed and ignores hover feedback.
    void set_toggle_mode(bool t) { toggle_mode_ = t; }
    void set_held(bool h) { held_ = h, update(); }
    bool held() const { return held_; }
    bool is_down() const { return down_; }
    bool is_hovered() const { return hovered_; }
    State state() const;
    // Picture beside the caption (the ad icon), at most max_w wide.
    void set_icon(const QPixmap& pm, int max_w);
    QPixmap icon() const { return icon_; }
    // The glyph of an icon button, inset on every side.
    void set_glyph(const QPixmap& pm, qreal inset);
    QPixmap glyph() const { return glyph_; }
    qreal glyph_inset() const { return glyph_inset_; }
    // Drag-scrolling holds clicks without changing the look.
    void set_click_locked(bool l) { click_locked_ = l; }
    bool click_locked() const { return click_locked_; }
    // Ends a press without reporting it (a drag took the pointer).
    void cancel_press();
    // The last pointer position of a press, in the button's space.
    QPointF press_pos() const { return press_pos_; }
    // Presses the button as a pointer would, for tests and the keyboard.
    void click();
    // Draws one state whatever the pointer does (the kit sheet shows them all).
    void set_preview_state(int s) { preview_ = s, update(); }
    // Keeps every size a view sets at least touch_min_side() on both sides.
    void updateGeometry() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;

  signals:
    void clicked();
    void down();
    void up();
    void focus_gained();
    void focus_lost();

  protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint) const override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* e) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* e) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* e) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

  private:
    QString text_;
    QFont font_value_;
    BoxStyle boxes_[StateCount];
    BoxStyle focus_box_;
    QColor text_colors_[StateCount];
    QPixmap icon_;
    int icon_max_w_ = 0;
    QPixmap glyph_;
    qreal glyph_inset_ = 0;
    bool down_ = false, hovered_ = false, focused_ = false;
    bool toggle_mode_ = false, held_ = false, click_locked_ = false;
    QPointF press_pos_;
    int preview_ = -1;
};

// The least short side of a button in the current arrangement (0 on the
// desktop); a button's own size hints never fall below it.
qreal touch_min_side();

// A vertical scroll area: clips its one content widget, which fills its width.
// While more lies below, the cut edge fades and a small ▼ shows (a fade at the
// top too once scrolled); both go at the end. The cue is drawn by one child
// item, repainted only when the scroll or the size changes.
class ScrollArea : public Widget {
    Q_OBJECT
    // True while the ▼ shows: the content goes on below the visible part (a ▲
    // and the top fade show while it is scrolled down from the top).
    Q_PROPERTY(bool scroll_cue READ scroll_cue NOTIFY scroll_cue_changed)
  public:
    // The fade's depth and the ▼'s width, in canvas units; how far a press
    // moves before it drags.
    static constexpr qreal FADE = 36, ARROW_W = 16, DRAG_AFTER = 10;
    explicit ScrollArea(QGraphicsItem* parent = nullptr);
    void set_content(QGraphicsWidget* w);
    QGraphicsWidget* content() const { return content_; }
    qreal scroll_y() const { return scroll_; }
    void set_scroll_y(qreal y);
    qreal max_scroll() const;
    // Re-reads the content's height (after its text or children change).
    void refit();
    bool scroll_cue() const { return cue_below_; }
    // Scrolled down from the top: the top edge fades.
    bool top_fade() const { return cue_above_; }
    // The colour the content fades into; by default the nearest opaque panel's,
    // none over a picture (the ▼ then shows on a plate, with no fade).
    void set_cue_color(const QColor& c);
    QColor cue_color() const;

  signals:
    void scroll_cue_changed(bool shown);
    // A press and release on the area itself that did not drag it.
    void tapped();

  protected:
    void resizeEvent(QGraphicsSceneResizeEvent* e) override;
    void wheelEvent(QGraphicsSceneWheelEvent* e) override;
    // A finger (or the mouse) dragging on the area scrolls it; with nothing
    // to scroll, presses pass to what lies beneath.
    void mousePressEvent(QGraphicsSceneMouseEvent* e) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* e) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* e) override;

  private:
    void update_cue();

    QPointer<QGraphicsWidget> content_;
    qreal scroll_ = 0;
    QGraphicsItem* cue_ = nullptr;
    QColor cue_color_;
    qreal drag_y_ = 0, press_y_ = 0;
    bool dragged_ = false;
    bool cue_below_ = false, cue_above_ = false;
};

// Layout helpers: a vertical or horizontal stack with a spacing and no margins.
QGraphicsLinearLayout* vbox(qreal spacing = 0);
QGraphicsLinearLayout* hbox(qreal spacing = 0);
// A plain widget holding a layout (a row, a column, a centring box).
Widget* holder(QGraphicsLayout* layout, QGraphicsItem* parent = nullptr);
// Gives w the width and the height its content needs at that width: wrapped
// labels learn their width from the layout, so it measures until stable.
qreal fit_height(QGraphicsWidget* w, qreal width);
// An expanding gap for layouts.
Widget* spacer(qreal w = 0, qreal h = 0);
// An invisible layer that takes presses of the given buttons and reports where
// (in its parent's coordinates), so nothing beneath it reacts.
class TapCatcher : public Widget {
    Q_OBJECT
  public:
    TapCatcher(QGraphicsItem* parent, std::function<void(QPointF)> fn,
               Qt::MouseButtons buttons = Qt::LeftButton);
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

  protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* e) override;

  private:
    std::function<void(QPointF)> fn_;
    Qt::MouseButtons buttons_;
};

// A particle's sprite centred on pos at size s, turned by angle degrees.
void draw_sprite(QPainter* p, const QPixmap& sprite, QPointF pos, QSizeF s, qreal angle = 0);
// What draw_sprite may cover at any angle (a square on the diagonal), for
// updating only where particles move.
QRectF sprite_reach(QPointF pos, QSizeF s);
// Paints item and everything under it from one picture that is drawn again
// only when something under it changes: for big still cards over moving scenes.
void cache_subtree(QGraphicsItem* item);
// A gap of a fixed size (a plain spacer expands); a width of 0 lets it take any width.
Widget* fixed_spacer(qreal w, qreal h);

}  // namespace dl
