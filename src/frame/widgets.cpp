/*
 * Draws and lays out the basic interface pieces on a QGraphicsScene: text, boxes, rules, buttons
 * and a scrolling area, with small layout helpers. Setters store a value and then ask for a new
 * layout, a repaint or both, depending on what the value affects. Text breaks its own lines, and a
 * wrapping label's height hint depends on the width it already has. For that reason fit_height
 * resizes and measures in rounds, and the scroll area calls it whenever its size or its content's
 * layout changes. Button input ends up as down, up and clicked signals.
 */
#include "frame/widgets.h"

#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsSceneEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTextLayout>
#include <QTimer>
#include <cmath>

namespace dl {

// ---- Widget ----

Widget::Widget(QGraphicsItem* parent) : QGraphicsWidget(parent) {
    // With no accepted buttons, a press goes on to whatever lies beneath; subclasses that want the
    // mouse turn it on themselves.
    setAcceptedMouseButtons(Qt::NoButton);
}

void Widget::set_ignore_pointer(bool ignore) {
    setAcceptedMouseButtons(ignore ? Qt::NoButton : Qt::AllButtons);
    setAcceptHoverEvents(!ignore);
}

// Changes mouse buttons only and leaves hover as it was, unlike set_ignore_pointer, which switches
// both.
void Widget::set_stop_pointer(bool stop) {
    setAcceptedMouseButtons(stop ? Qt::AllButtons : Qt::NoButton);
}

void Widget::hoverEnterEvent(QGraphicsSceneHoverEvent* e) {
    Q_EMIT hover_entered();
    QGraphicsWidget::hoverEnterEvent(e);
}

void Widget::hoverLeaveEvent(QGraphicsSceneHoverEvent* e) {
    Q_EMIT hover_left();
    QGraphicsWidget::hoverLeaveEvent(e);
}

void Widget::mousePressEvent(QGraphicsSceneMouseEvent* e) {
    // A stopping widget swallows the press so nothing beneath reacts.
    e->setAccepted(acceptedMouseButtons() & e->button());
}

// ---- Label ----

namespace {

bool no_line_start(QChar c) {
    static const QString set = QStringLiteral("，。、；：？！）」』】》〉”’…—～·％,.;:?!)]}%");
    return set.contains(c);
}

bool no_line_end(QChar c) {
    static const QString set = QStringLiteral("（「『【《〈“‘([{");
    return set.contains(c);
}

// Counts a surrogate pair as one character: a letter, an emoji and a letter have size 4 but count
// as 3. A lone surrogate counts as one. Cutting by this count never splits an emoji.
int code_points(const QString& s) {
    int n = 0;
    for (int i = 0; i < s.size(); ++i) {
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) ++i;
        ++n;
    }
    return n;
}

// The index in s just past its first n code points.
int index_after(const QString& s, int n) {
    int i = 0;
    while (n-- > 0 && i < s.size()) {
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) ++i;
        ++i;
    }
    return i;
}

}  // namespace

Label::Label(const QString& text, QGraphicsItem* parent) : Widget(parent), text_(text) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Text is costly to draw and rarely changes: keep it as device pixels.
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
}

// The visible count is kept, so a partly revealed label stays cut at the same number of characters
// in the new text.
void Label::set_text(const QString& t) {
    if (t == text_) return;
    text_ = t;
    relayout();
}

void Label::set_font(const QFont& f) {
    font_value_ = f;
    relayout();
}

// Colour has no effect on line breaks or size, so a repaint is enough.
void Label::set_color(const QColor& c) {
    color_ = c;
    update();
}

void Label::set_wrap(Wrap w) {
    wrap_ = w;
    relayout();
}

void Label::set_wrap_width(qreal w) {
    wrap_width_ = w;
    relayout();
}

void Label::set_align(Qt::Alignment a) {
    align_ = a;
    update();
}

// The outline widens boundingRect, which the scene must be told about before the width changes.
// Negative widths become 0, meaning no outline.
void Label::set_outline(const QColor& c, qreal width) {
    prepareGeometryChange();
    outline_color_ = c;
    outline_w_ = std::max<qreal>(0, width);
    update();
}

// Counts code points; a negative value shows everything. Line breaks still come from the whole
// text, so words do not jump between lines as more of it appears.
void Label::set_visible_chars(int n) {
    if (n == visible_) return;
    visible_ = n;
    update();
}

int Label::char_count() const {
    return code_points(text_);
}

QString Label::shown_text() const {
    return visible_ < 0 ? text_ : text_.left(index_after(text_, visible_));
}

qreal Label::line_spacing() const {
    return QFontMetricsF(font_value_).height();
}

// Each newline starts a paragraph, and an empty paragraph still yields one empty line. With
// wrapping off or a width of 0 or less, a paragraph stays on one line; otherwise QTextLayout
// breaks it and the punctuation rules adjust the break.
std::vector<Label::Line> Label::layout_lines(qreal width) const {
    std::vector<Line> out;
    const QFontMetricsF fm(font_value_);
    const QStringList paras = text_.split(QLatin1Char('\n'));
    for (const QString& para : paras) {
        if (wrap_ == Wrap::None || width <= 0 || para.isEmpty()) {
            out.push_back({para, fm.horizontalAdvance(para)});
            continue;
        }
        QTextLayout tl(para, font_value_);
        QTextOption opt;
        opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        tl.setTextOption(opt);
        tl.beginLayout();
        for (;;) {
            QTextLine line = tl.createLine();
            if (!line.isValid()) break;
            line.setLineWidth(width);
            // Keep closing punctuation off a line start and opening marks off
            // a line end by carrying characters down.
            for (int guard = 0; guard < 4; ++guard) {
                // Works on the break between this line and the next. It has to be settled before
                // the next createLine, which starts where this line ends.
                const int start = line.textStart(), len = line.textLength();
                const int next = start + len;
                if (next >= para.size()) break;
                const bool bad_start = no_line_start(para[next]);
                const bool bad_end = no_line_end(para[next - 1]);
                if (!bad_start && !bad_end) break;
                // Each of the first three passes gives up one character. If a line holds 10 and
                // the 11th is a comma, it is cut to 9, so the 10th moves down and the comma no
                // longer starts a line. If every pass finds a bad break, 10 shrinks to 9, 8 and 7,
                // and the fourth pass stops cutting.
                if (len > 1 && guard < 3) {
                    line.setNumColumns(len - 1);
                    continue;
                }
                // Nothing left to carry: the marks hang past the edge instead.
                int run = 0;
                while (next + run < para.size() && no_line_start(para[next + run])) ++run;
                if (run > 0) line.setNumColumns(len + run);
                break;
            }
        }
        tl.endLayout();
        for (int i = 0; i < tl.lineCount(); ++i) {
            const QTextLine l = tl.lineAt(i);
            // Trailing spaces are dropped before measuring, or centred and right-aligned lines
            // would sit too far left.
            QString s = para.mid(l.textStart(), l.textLength());
            while (s.endsWith(QLatin1Char(' '))) s.chop(1);
            out.push_back({s, fm.horizontalAdvance(s)});
        }
    }
    return out;
}

// Uses the same breaking as paint, so callers see the breaks the label would draw at that width.
QStringList Label::lines_at(qreal width) const {
    QStringList r;
    for (const auto& l : layout_lines(width)) r << l.text;
    return r;
}

void Label::relayout() {
    // No real width equals -2, so the next paint is sure to break the lines again.
    laid_width_ = -2;
    prepareGeometryChange();
    updateGeometry();
    update();
}

// The preferred height is the line count times the font height. A wrapping label that is 200 wide,
// without an outline, and breaks into three lines of 20 gives 200 by 60.
QSizeF Label::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const {
    if (which == Qt::MaximumSize) return {1e6, 1e6};
    const QFontMetricsF fm(font_value_);
    qreal w = -1;
    (void)constraint;
    if (wrap_ == Wrap::Anywhere && which == Qt::MinimumSize) {
        // A wrapping label can narrow to two characters; its height follows.
        const qreal two = fm.horizontalAdvance(QStringLiteral("字字"));
        return {std::ceil(two + 2 * outline_w_), std::ceil(fm.height())};
    }
    // Layouts pass odd constraints to items without height-for-width; the
    // label's own width decides (fit_height measures until it settles).
    if (wrap_ == Wrap::Anywhere) {
        // The width given by the layout wins; wrap_width_ serves only until there is one. With
        // neither, w stays -1 and the text is measured unwrapped.
        if (geometry().width() > 1)
            w = geometry().width();
        else if (wrap_width_ > 0)
            w = wrap_width_;
    }
    const auto lines = layout_lines(w);
    qreal lw = 0;
    for (const auto& l : lines) lw = std::max(lw, l.width);
    if (wrap_ == Wrap::Anywhere && w > 0) lw = std::max(lw, w);
    const qreal h = fm.height() * qreal(std::max<size_t>(1, lines.size()));
    return {std::ceil(lw + 2 * outline_w_), std::ceil(h)};
}

// A new width can change the number of lines and so the height, and the parent layout has to ask
// again. Changes of height alone are skipped, since they move no line break.
void Label::resizeEvent(QGraphicsSceneResizeEvent* e) {
    Widget::resizeEvent(e);
    if (wrap_ == Wrap::Anywhere && std::abs(e->oldSize().width() - e->newSize().width()) > 0.5) {
        laid_width_ = -2;
        updateGeometry();
    }
}

QRectF Label::boundingRect() const {
    const qreal o = outline_w_ + 1;
    return QRectF(QPointF(0, 0), size()).adjusted(-o, -o, o, o);
}

void Label::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
    if (text_.isEmpty() || visible_ == 0) return;
    const qreal w = size().width();
    // Lines are broken lazily and kept until the width changes or relayout clears them; repainting
    // for colour or reveal reuses them.
    if (laid_width_ != w) {
        // Room for the outline is taken off both sides before wrapping; -1 turns wrapping off.
        lines_ = layout_lines(wrap_ == Wrap::Anywhere ? w - 2 * outline_w_ : -1);
        laid_width_ = w;
    }
    const QFontMetricsF fm(font_value_);
    const qreal lh = fm.height();
    const qreal total_h = lh * qreal(lines_.size());
    qreal y0 = outline_w_ * 0;
    if (align_ & Qt::AlignVCenter) y0 = (size().height() - total_h) / 2;
    if (align_ & Qt::AlignBottom) y0 = size().height() - total_h;
    // Characters still to be drawn, used up line by line. With visible_ at 5 and two lines of 4,
    // the first is drawn whole and leaves 1, the second shows one character, and the loop ends at
    // -3.
    int left = visible_ < 0 ? INT32_MAX : visible_;
    QPainterPath outline_path;
    p->setFont(font_value_);
    p->setPen(color_);
    p->setRenderHint(QPainter::Antialiasing);
    p->setRenderHint(QPainter::TextAntialiasing);
    for (size_t i = 0; i < lines_.size() && left > 0; ++i) {
        QString s = lines_[i].text;
        const int n = code_points(s);
        if (n > left) s = s.left(index_after(s, left));
        left -= n;
        qreal x = outline_w_;
        // Uses the width of the full line, not of the part shown, so centred or right-aligned text
        // stays in place while it is revealed.
        if (align_ & Qt::AlignHCenter) x = (w - lines_[i].width) / 2;
        if (align_ & Qt::AlignRight) x = w - lines_[i].width - outline_w_;
        const QPointF base(x, y0 + lh * qreal(i) + fm.ascent());
        // Outlined lines are gathered into one path and painted after the loop: all strokes first,
        // then all fills. The outline of one line therefore cannot cover the letters of another.
        if (outline_w_ > 0)
            outline_path.addText(base, font_value_, s);
        else
            p->drawText(base, s);
    }
    if (outline_w_ > 0) {
        // Stroke twice the width so the outside half shows, then fill on top.
        QPen pen(outline_color_, outline_w_ * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p->strokePath(outline_path, pen);
        p->fillPath(outline_path, color_);
    }
}

// ---- Panel ----

Panel::Panel(const BoxStyle& box, QGraphicsItem* parent) : Widget(parent), stack_(vbox(0)) {
    // The panel takes ownership of the layout. stack_ must exist before set_box, which writes the
    // box's margins into it.
    setLayout(stack_);
    set_box(box);
}

void Panel::set_box(const BoxStyle& b) {
    prepareGeometryChange();
    box_ = b;
    stack_->setContentsMargins(b.margins.left(), b.margins.top(), b.margins.right(),
                               b.margins.bottom());
    // An invisible box is a plain container: nothing to draw or cache.
    const bool empty = b.bg.alpha() == 0 && (b.border <= 0 || b.border_color.alpha() == 0) &&
                       !b.has_shadow() && b.ring <= 0 && b.patch.isNull();
    // Children are still drawn. A border of 2 in a fully transparent colour counts as empty too,
    // provided there is no background, shadow, ring or patch.
    setFlag(QGraphicsItem::ItemHasNoContents, empty);
    setCacheMode(empty ? QGraphicsItem::NoCache : QGraphicsItem::DeviceCoordinateCache);
    update();
}

void Panel::add(QGraphicsLayoutItem* item, Qt::Alignment a) {
    stack_->addItem(item);
    // Without an alignment the item fills its cell, and a label keeps the text alignment it
    // already had.
    if (!a) return;
    stack_->setAlignment(item, a);
    // Labels fill their row, so they align their own text.
    if (auto* l = dynamic_cast<Label*>(item)) l->set_align(a);
}

// Fixed holds the panel at its size hint in both directions; Preferred lets a layout stretch or
// squeeze it.
void Panel::set_shrink(bool shrink) {
    setSizePolicy(shrink ? QSizePolicy::Fixed : QSizePolicy::Preferred,
                  shrink ? QSizePolicy::Fixed : QSizePolicy::Preferred);
}

// Grown by what the box paints outside its edges; without this, those parts would be cut off or
// left behind on screen.
QRectF Panel::boundingRect() const {
    return QRectF(QPointF(0, 0), size()) + box_.overhang();
}

void Panel::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
    box_.paint(p, QRectF(QPointF(0, 0), size()));
}

// ---- Rule ----

Rule::Rule(bool vertical, const QColor& color, QGraphicsItem* parent)
    : Widget(parent), color_(color) {
    // Minimum and maximum are both 1 across the line, while the other direction expands to the
    // length the layout gives.
    if (vertical) {
        setMinimumWidth(1), setMaximumWidth(1);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    } else {
        setMinimumHeight(1), setMaximumHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
}

void Rule::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
    p->fillRect(QRectF(QPointF(0, 0), size()), color_);
}

// ---- Button ----

Button::Button(const QString& text, QGraphicsItem* parent) : Widget(parent), text_(text) {
    // Takes the left button and hover from the start, unlike a plain Widget. Because the drawing
    // is cached, each change of look has to call update.
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    setFocusPolicy(Qt::StrongFocus);
    setFlag(QGraphicsItem::ItemIsFocusable);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
}

void Button::set_text(const QString& t) {
    text_ = t;
    updateGeometry();
    update();
}

void Button::set_font(const QFont& f) {
    font_value_ = f;
    updateGeometry();
    update();
}

void Button::set_box(State s, const BoxStyle& b) {
    // boundingRect covers the boxes of every state, so changing even one that is not showing can
    // alter it.
    prepareGeometryChange();
    boxes_[s] = b;
    updateGeometry();
    update();
}

void Button::set_icon(const QPixmap& pm, int max_w) {
    icon_ = pm;
    icon_max_w_ = max_w;
    updateGeometry();
    update();
}

// No new size hint is needed: the glyph is fitted into whatever size the button has and does not
// count in sizeHint.
void Button::set_glyph(const QPixmap& pm, qreal inset) {
    glyph_ = pm;
    glyph_inset_ = inset;
    update();
}

// The order sets the priority: disabled beats pressed, and pressed beats hover. A toggle that is
// held on looks pressed without the mouse down.
Button::State Button::state() const {
    if (!isEnabled()) return Disabled;
    if (down_ || held_) return Pressed;
    if (hovered_) return Hover;
    return Normal;
}

// Ends a press without a click. down_ is cleared before the mouse is let go, so a release that
// still arrives is ignored, and up is sent only if a press was under way.
void Button::cancel_press() {
    const bool was = down_;
    down_ = false;
    if (scene() && scene()->mouseGrabberItem() == this) ungrabMouse();
    clearFocus();
    update();
    if (was) Q_EMIT up();
}

// A whole press in one call, also used by the keyboard. The position is set to the centre because
// there is no pointer position to report. A locked button still sends down and up, but not
// clicked.
void Button::click() {
    if (!isEnabled()) return;
    press_pos_ = rect().center();
    Q_EMIT down();
    Q_EMIT up();
    if (!click_locked_) Q_EMIT clicked();
}

// Uses the Normal margins for every state, so the button keeps its size when hovered or pressed.
QSizeF Button::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const {
    if (which == Qt::MaximumSize) return {1e6, 1e6};
    const QMarginsF m = boxes_[Normal].margins;
    const QFontMetricsF fm(font_value_);
    qreal w = text_.isEmpty() ? 0 : fm.horizontalAdvance(text_);
    qreal h = text_.isEmpty() ? 0 : fm.height();
    if (!icon_.isNull()) {
        // The icon shrinks to the maximum width but is never enlarged. At 64 by 32 with a maximum
        // of 32 it takes 32 by 16, plus a gap of 8 if there is text.
        const qreal iw = std::min<qreal>(icon_max_w_, icon_.width());
        w += iw + (text_.isEmpty() ? 0 : 8);
        h = std::max(h, iw * icon_.height() / std::max(1, icon_.width()));
    }
    // The minimum counts the text alone, so a tight layout may take away the room meant for the
    // icon.
    if (which == Qt::MinimumSize && constraint.width() < 0)
        w = std::min(w, fm.horizontalAdvance(text_));
    return {std::ceil(w + m.left() + m.right()), std::ceil(h + m.top() + m.bottom())};
}

// Takes the largest overhang on each side over all states and the focus box. Moving between states
// then needs only a repaint, not a geometry change.
QRectF Button::boundingRect() const {
    QMarginsF o;
    for (const auto& b : boxes_) {
        const QMarginsF h = b.overhang();
        o = QMarginsF(std::max(o.left(), h.left()), std::max(o.top(), h.top()),
                      std::max(o.right(), h.right()), std::max(o.bottom(), h.bottom()));
    }
    const QMarginsF f = focus_box_.overhang();
    o = QMarginsF(std::max(o.left(), f.left()), std::max(o.top(), f.top()),
                  std::max(o.right(), f.right()), std::max(o.bottom(), f.bottom()));
    return QRectF(QPointF(0, 0), size()) + o;
}

// Hit tests use the bare rectangle, so a shadow or ring outside it does not react to the pointer.
QPainterPath Button::shape() const {
    QPainterPath p;
    p.addRect(QRectF(QPointF(0, 0), size()));
    return p;
}

void Button::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
    const QRectF r(QPointF(0, 0), size());
    // A preview value of 0 or more overrides the look only; state() and input go on as usual.
    const State s = preview_ >= 0 ? State(preview_) : state();
    boxes_[s].paint(p, r);
    if (focused_ && s != Disabled) focus_box_.paint(p, r);
    if (!glyph_.isNull()) {
        // Unlike the icon, the glyph may also grow. A 100 by 60 button with an inset of 10 leaves
        // 80 by 40, so a 32 by 32 glyph is drawn at 40 by 40 in the middle.
        const QRectF area = r.adjusted(glyph_inset_, glyph_inset_, -glyph_inset_, -glyph_inset_);
        QSizeF gs = QSizeF(glyph_.size()).scaled(area.size(), Qt::KeepAspectRatio);
        p->setRenderHint(QPainter::SmoothPixmapTransform);
        p->drawPixmap(QRectF(area.center() - QPointF(gs.width() / 2, gs.height() / 2), gs), glyph_,
                      QRectF(glyph_.rect()));
    }
    const QFontMetricsF fm(font_value_);
    const qreal tw = text_.isEmpty() ? 0 : fm.horizontalAdvance(text_);
    qreal iw = 0, ih = 0;
    if (!icon_.isNull()) {
        iw = std::min<qreal>(icon_max_w_, icon_.width());
        ih = iw * icon_.height() / std::max(1, icon_.width());
    }
    const qreal gap = (iw > 0 && tw > 0) ? 8 : 0;
    // Icon, gap and text are centred as one block. Text of 60 and an icon of 20 with the gap of 8
    // make 88: the icon starts 44 left of centre and the text 16 left of it.
    qreal x = r.center().x() - (tw + iw + gap) / 2;
    if (iw > 0) {
        p->setRenderHint(QPainter::SmoothPixmapTransform);
        p->drawPixmap(QRectF(x, r.center().y() - ih / 2, iw, ih), icon_, QRectF(icon_.rect()));
        x += iw + gap;
    }
    if (tw > 0) {
        p->setFont(font_value_);
        p->setPen(text_colors_[s]);
        // Centres the font's full height on the button: with ascent 16 and descent 4 the baseline
        // lies 6 below the middle, so the text reaches 10 above and 10 below it.
        const qreal base = r.center().y() + (fm.ascent() - fm.descent()) / 2;
        p->drawText(QPointF(x, base), text_);
    }
}

void Button::hoverEnterEvent(QGraphicsSceneHoverEvent* e) {
    hovered_ = true;
    update();
    Widget::hoverEnterEvent(e);
}

void Button::hoverLeaveEvent(QGraphicsSceneHoverEvent* e) {
    hovered_ = false;
    update();
    Widget::hoverLeaveEvent(e);
}

void Button::mousePressEvent(QGraphicsSceneMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    // State and position are set before down is sent, so a listener already finds them right.
    // Accepting the event makes this item the mouse grabber, which brings it the release.
    down_ = true;
    press_pos_ = e->pos();
    update();
    Q_EMIT down();
    e->accept();
}

void Button::mouseReleaseEvent(QGraphicsSceneMouseEvent* e) {
    // The press may have been ended already by cancel_press or by disabling the button; up has
    // then been sent.
    if (!down_) return;
    down_ = false;
    update();
    Q_EMIT up();
    // Letting go outside the button drops the click. A toggle flips before clicked is sent, so
    // listeners read the new value.
    if (rect().contains(e->pos()) && !click_locked_) {
        if (toggle_mode_) held_ = !held_;
        Q_EMIT clicked();
    }
}

void Button::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space) {
        // Auto-repeat is accepted but does nothing, so holding the key clicks once and the repeats
        // do not reach a parent.
        if (!e->isAutoRepeat()) click();
        e->accept();
        return;
    }
    Widget::keyPressEvent(e);
}

void Button::focusInEvent(QFocusEvent* e) {
    focused_ = true;
    update();
    Q_EMIT focus_gained();
    Widget::focusInEvent(e);
}

void Button::focusOutEvent(QFocusEvent* e) {
    focused_ = false;
    update();
    Q_EMIT focus_lost();
    Widget::focusOutEvent(e);
}

QVariant Button::itemChange(GraphicsItemChange change, const QVariant& value) {
    if (change == ItemEnabledHasChanged && !value.toBool()) {
        // A button disabled mid-press lets go without a click.
        if (down_) {
            down_ = false;
            Q_EMIT up();
        }
        update();
    }
    return Widget::itemChange(change, value);
}

// ---- ScrollArea ----

ScrollArea::ScrollArea(QGraphicsItem* parent) : Widget(parent) {
    // Hides the parts of the content that are scrolled out of view. Stopping the pointer keeps
    // presses on empty space from reaching items beneath.
    setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    set_stop_pointer(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Takes ownership and deletes the previous content first, so the widget passed in must not be the
// one already set. Null just empties the area.
void ScrollArea::set_content(QGraphicsWidget* w) {
    if (content_) delete content_.data();
    content_ = w;
    if (!w) return;
    w->setParentItem(this);
    w->setPos(0, 0);
    // A change in the content's height may leave the offset out of range, so it is clamped again.
    // This handler moves the content itself, but setting an unchanged position does nothing, so it
    // settles.
    connect(w, &QGraphicsWidget::geometryChanged, this, [this] { set_scroll_y(scroll_); });
    // A content whose layout changes asks to be measured again.
    class Watch : public QObject {
      public:
        explicit Watch(ScrollArea* a) : QObject(a), area(a) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::LayoutRequest)
                QTimer::singleShot(0, area, [a = QPointer<ScrollArea>(area)] {
                    // Runs from the event loop, after the content has handled its layout request;
                    // the filter itself is called before that. The area may be gone by then, hence
                    // the QPointer.
                    if (a) a->refit();
                });
            return false;
        }
        ScrollArea* area;
    };
    w->installEventFilter(new Watch(this));
    refit();
}

// A content 900 high in an area of 600 can scroll by 300; a shorter one gives 0, which pins it to
// the top.
qreal ScrollArea::max_scroll() const {
    if (!content_) return 0;
    return std::max<qreal>(0, content_->size().height() - size().height());
}

void ScrollArea::set_scroll_y(qreal y) {
    scroll_ = std::clamp<qreal>(y, 0, max_scroll());
    if (content_) content_->setPos(0, -scroll_);
}

// The clamp follows the measuring, as the content may have become shorter than the current offset
// allows.
void ScrollArea::refit() {
    if (!content_) return;
    fit_height(content_, size().width());
    set_scroll_y(scroll_);
}

void ScrollArea::resizeEvent(QGraphicsSceneResizeEvent* e) {
    Widget::resizeEvent(e);
    refit();
}

void ScrollArea::wheelEvent(QGraphicsSceneWheelEvent* e) {
    // With nothing to scroll, the event is left for items beneath or around.
    if (max_scroll() <= 0) {
        e->ignore();
        return;
    }
    // One wheel notch is 120 and moves 64 units. From offset 100 a notch up gives 36, and the next
    // is clamped to 0.
    set_scroll_y(scroll_ - e->delta() / 120.0 * 64.0);
    e->accept();
}

// ---- helpers ----

QGraphicsLinearLayout* vbox(qreal spacing) {
    // Margins are set to 0 because the layout otherwise takes them from the style. The caller owns
    // the layout until it is given to a widget or another layout.
    auto* l = new QGraphicsLinearLayout(Qt::Vertical);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(spacing);
    return l;
}

QGraphicsLinearLayout* hbox(qreal spacing) {
    auto* l = new QGraphicsLinearLayout(Qt::Horizontal);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(spacing);
    return l;
}

// Turns a layout into an item that can be placed or parented; the widget owns the layout and draws
// nothing itself.
Widget* holder(QGraphicsLayout* layout, QGraphicsItem* parent) {
    auto* w = new Widget(parent);
    w->setFlag(QGraphicsItem::ItemHasNoContents);
    w->setLayout(layout);
    return w;
}

// Sets w to the given width and the height it needs there, and returns that height. A first hint
// of 40 may stem from the old width; after the resize the hint is 80, the next round gives 80
// again, and the loop stops. Four rounds at most keep a hint that never settles from looping
// forever.
qreal fit_height(QGraphicsWidget* w, qreal width) {
    qreal h = w->effectiveSizeHint(Qt::PreferredSize, QSizeF(width, -1)).height();
    for (int i = 0; i < 4; ++i) {
        w->resize(width, h);
        // Applies the layout at once, so that wrapping labels inside have their new width before
        // the next measurement.
        if (w->layout()) w->layout()->activate();
        const qreal again = w->effectiveSizeHint(Qt::PreferredSize, QSizeF(width, -1)).height();
        if (std::abs(again - h) < 0.5) break;
        h = again;
    }
    w->resize(width, h);
    return h;
}

// Empty space of at least the given size that takes up spare room in both directions.
Widget* spacer(qreal w, qreal h) {
    auto* s = new Widget;
    s->setFlag(QGraphicsItem::ItemHasNoContents);
    s->setMinimumSize(w, h);
    s->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return s;
}

}  // namespace dl
