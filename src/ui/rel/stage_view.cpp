#include "ui/rel/stage_view.h"

#include <QFontMetricsF>
#include <QPropertyAnimation>

#include "kit/style.h"
#include "model/game.h"
#include "ui/common/cinema_fx.h"
#include "ui/common/portrait_frame.h"

namespace dl {

namespace {
constexpr qreal SIDE = 40;  // panel inset from the canvas edges
constexpr qreal PAD_X = 26, PAD_Y = 18;
constexpr qreal HEAD_H = 40;
constexpr qreal GAP = 12;
constexpr qreal CHOICE_GAP = 10;
// What the answers' rows and gaps shrink to before the panel grows.
constexpr qreal CHOICE_ROW_LEAST = 36, CHOICE_GAP_LEAST = 6;
constexpr qreal PORTRAIT_X = 64;
constexpr qreal PORTRAIT_OVERLAP = 34;  // her bust reaches a little behind the panel
constexpr double PANEL_SHARE = 0.41, PANEL_SHARE_MOBILE = 0.5;
constexpr double CHOICE_SHARE = 0.4;  // of the panel's inner width
// A long choice shrinks one size at a time between these to fit its row.
constexpr int CHOICE_FONT = 21;
constexpr int CHOICE_FONT_MIN = 15;
}  // namespace

QString scene_picture(const Game& g, const std::string& cid) {
    const std::string bg = g.scene_bg(cid);
    return qs(bg.empty() ? g.room_tex() : bg);
}

StageView::StageView(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {}

bool StageView::mobile() const {
    return ctx_.game.state().force_mobile_style || ctx_.game.is_mobile_platform();
}

void StageView::build_stage(const QString& cid, const QString& face, const StageLook& look) {
    Style& st = Style::get();
    set_stop_pointer(true);
    bars_ = look.bars;
    heading_top_ = look.heading_top;
    CinemaFx::backdrop(this, look.picture, look.dim, false);
    CinemaFx::vignette(this, look.vignette);
    if (look.bokeh > 0) CinemaFx::bokeh(this, look.bokeh);
    if (look.bars > 0) CinemaFx::letterbox(this, look.bars);

    face_ = face;
    portrait_ = new PortraitFrame(ctx_.game, this);
    portrait_->setup(cid, face, look.badge);
    portrait_->set_ignore_pointer(true);

    auto* head = vbox(4);
    tag_ = st.label({}, Style::TYPE_SMALL, Style::ROSE, true);
    title_ = st.label({}, Style::TYPE_DISPLAY, Style::WHITE, true);
    title_->set_outline(Style::with_alpha(Style::HALO_DARK, 0.6), 4);
    Panel* plate = st.caption_plate(tag_);
    head->addItem(plate);
    head->setAlignment(plate, Qt::AlignLeft);
    head->addItem(title_);
    heading_ = holder(head, this);
    heading_->set_ignore_pointer(true);

    panel_ = st.panel(Style::with_alpha(Style::PAPER_2, 0.96), 24);
    panel_->setParentItem(this);
    // Presses on the panel outside its buttons reach the view (to finish a line).
    panel_->set_ignore_pointer(true);
    // Its box and shadow are large and still; the lines on it repaint alone.
    panel_->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    rule_ = st.hairline();
    rule_->setParentItem(panel_);

    body_col_ = vbox(10);
    body_ = holder(body_col_);
    scroll_ = new ScrollArea(panel_);
    scroll_->set_content(body_);
    // Long lines scroll by drag or wheel; a tap on them counts as a tap on the view.
    connect(scroll_, &ScrollArea::tapped, this, [this] { tapped_text(); });

    relayout();
    Style::enter_pop(portrait_, look.portrait_delay, look.portrait_from);
    Style::enter_pop(panel_, look.panel_delay, look.panel_from);
}

void StageView::set_head(std::vector<QGraphicsWidget*> left, QGraphicsWidget* right) {
    head_left_ = std::move(left);
    head_right_ = right;
    for (auto* w : head_left_) w->setParentItem(panel_);
    if (right) {
        right->setParentItem(panel_);
        right->setMinimumHeight(0);
    }
    relayout();
}

void StageView::set_note(Label* note) {
    note_ = note;
    if (note) {
        note->setParentItem(panel_);
        note->set_wrap(Label::Wrap::Anywhere);
    }
    relayout();
}

Label* StageView::add_line(const QString& text, int size, const QColor& color, bool bold) {
    Label* l = Style::get().label(text, size, color, bold);
    l->set_wrap(Label::Wrap::Anywhere);
    l->set_wrap_width(body_width());
    body_col_->addItem(l);
    refit_body();
    return l;
}

void StageView::clear_body() {
    while (body_col_->count() > 0) {
        QGraphicsLayoutItem* it = body_col_->itemAt(0);
        body_col_->removeAt(0);
        if (auto* w = dynamic_cast<QGraphicsWidget*>(it)) {
            w->hide();
            w->deleteLater();
        }
    }
    refit_body();
}

void StageView::refit_body(bool to_end) {
    if (!scroll_) return;
    scroll_->refit();
    scroll_->set_scroll_y(to_end ? scroll_->max_scroll() : 0);
}

Button* StageView::add_choice(const QString& text, bool primary) {
    Style& st = Style::get();
    Button* b = st.button(text, primary, CHOICE_FONT);
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumHeight(36);
    st.juice_button(b);
    add_choice_item(b);
    return b;
}

void StageView::add_choice_item(QGraphicsWidget* w) {
    w->setParentItem(panel_);
    choice_items_.push_back(w);
    relayout();
}

void StageView::clear_choices() {
    for (auto* w : choice_items_) free_later(w);
    choice_items_.clear();
}

void StageView::set_face(const QString& face) {
    face_ = face;
    if (!portrait_) return;
    portrait_->setup(portrait_->char_id, face, portrait_->show_badge);
    if (spring_) spring_->stop();
    // A second tween on the scale would stop the entrance's own; it springs anyway.
    if (portrait_->opacity() < 1.0) return;
    Style::center_pivot(portrait_);
    auto* a = new QPropertyAnimation(portrait_, "scale", portrait_);
    a->setStartValue(0.97);
    a->setEndValue(1.0);
    a->setDuration(220);
    a->setEasingCurve(QEasingCurve(QEasingCurve::OutBack));
    spring_ = a;
    a->start(QAbstractAnimation::DeleteWhenStopped);
}

QPointF StageView::float_point() const {
    const QRectF r = portrait_rect();
    return {r.right() - 40, r.top() + r.height() * 0.3};
}

QRectF StageView::panel_rect() const {
    const QSizeF s = size();
    const qreal bottom = s.height() - bars_ - Style::CARD_EDGE;
    // Taller when the answers need it even at their least row (finger-sized
    // rows on the phone), up to the top bar.
    const qreal share = std::round(s.height() * (mobile() ? PANEL_SHARE_MOBILE : PANEL_SHARE));
    const qreal most = bottom - std::max<qreal>(bars_, 24) - 18;
    const qreal h = std::min(most, std::max(share, choices_h_ + HEAD_H + 6 + GAP + 2 * PAD_Y));
    return {SIDE, bottom - h, s.width() - 2 * SIDE, h};
}

QRectF StageView::portrait_rect() const {
    const QRectF p = panel_rect();
    const qreal top_room = std::max<qreal>(bars_, 24) + 18;
    const qreal h = std::min(size().height() * 0.56, p.top() + PORTRAIT_OVERLAP - top_room);
    const qreal w = h * 0.75;
    return {PORTRAIT_X, p.top() + PORTRAIT_OVERLAP - h, w, h};
}

qreal StageView::body_width() const {
    const QRectF p = panel_rect();
    const qreal inner = p.width() - 2 * PAD_X;
    return std::floor(inner * (1 - CHOICE_SHARE) - 24);
}

void StageView::place_head(const QRectF& in) {
    qreal right = in.right();
    if (head_right_) {
        QSizeF s = head_right_->effectiveSizeHint(Qt::PreferredSize);
        s.setHeight(std::min<qreal>(s.height(), HEAD_H));
        head_right_->setGeometry(
            QRectF(QPointF(in.right() - s.width(), in.top() + (HEAD_H - s.height()) / 2), s));
        right -= s.width() + 14;
    }
    // Left to right; the last item takes what is left of the row.
    qreal x = in.left();
    for (size_t i = 0; i < head_left_.size(); ++i) {
        QGraphicsWidget* w = head_left_[i];
        QSizeF s = w->effectiveSizeHint(Qt::PreferredSize);
        if (i + 1 == head_left_.size()) s.setWidth(std::max<qreal>(0, right - x));
        w->setGeometry(QRectF(QPointF(x, in.top() + (HEAD_H - s.height()) / 2), s));
        x += s.width() + 14;
    }
}

qreal StageView::choice_width() const {
    return panel_rect().width() - 2 * PAD_X - body_width() - 24;
}

qreal StageView::least_choices_height(qreal cw) const {
    Style& st = Style::get();
    const qreal gap = st.touch_gap(CHOICE_GAP_LEAST);
    qreal h = 0;
    for (auto* w : choice_items_)
        h += (dynamic_cast<Button*>(w) ? st.touch(CHOICE_ROW_LEAST) : fit_height(w, cw)) + gap;
    return std::max<qreal>(0, h - gap);
}

void StageView::relayout() {
    if (!panel_) return;
    // The panel's width does not follow its height, so the answers' column is
    // measured first and the height made to hold it.
    choices_h_ = least_choices_height(choice_width());
    const QRectF p = panel_rect();
    panel_->setGeometry(p);
    const QRectF in(PAD_X, PAD_Y, p.width() - 2 * PAD_X, p.height() - 2 * PAD_Y);
    place_head(in);
    qreal y = in.top() + HEAD_H + 6;
    rule_->setGeometry(QRectF(in.left(), y, in.width(), 1));
    y += GAP;
    const qreal bw = body_width();
    if (note_ && note_->isVisible() && !note_->text().isEmpty()) {
        const qreal nh = fit_height(note_, in.width());
        note_->setGeometry(QRectF(in.left(), y, in.width(), nh));
        y += nh + 8;
    }
    const QRectF body(in.left(), y, bw, in.bottom() - y);
    scroll_->setGeometry(body);
    for (int i = 0; i < body_col_->count(); ++i)
        if (auto* l = dynamic_cast<Label*>(body_col_->itemAt(i))) l->set_wrap_width(bw);
    refit_body();

    // The choices: one full-width row each, their captions shrunk to fit.
    const qreal cx = in.left() + bw + 24, cw = choice_width();
    qreal cy = in.top() + HEAD_H + 6 + GAP;
    // Many answers share the column: rows and gaps shrink before they spill.
    Style& st = Style::get();
    qreal row_h = st.touch(mobile() ? 60 : 50), gap = st.touch_gap(CHOICE_GAP);
    int rows = 0;
    qreal fixed = 0;
    for (auto* w : choice_items_)
        if (dynamic_cast<Button*>(w))
            ++rows;
        else
            fixed += fit_height(w, cw) + gap;
    const qreal room = in.bottom() - cy - fixed;
    if (rows > 0 && rows * (row_h + gap) - gap > room) {
        // On the phone a finger's size holds; the answers then reach lower.
        gap = st.touch_gap(CHOICE_GAP_LEAST);
        row_h = std::max<qreal>(st.touch(CHOICE_ROW_LEAST), (room + gap) / rows - gap);
    }
    for (auto* w : choice_items_) {
        if (auto* b = dynamic_cast<Button*>(w)) {
            int size = CHOICE_FONT;
            QFont f = Style::get().font(size, true);
            const qreal margins =
                b->box(Button::Normal).margins.left() + b->box(Button::Normal).margins.right();
            while (size > CHOICE_FONT_MIN &&
                   QFontMetricsF(f).horizontalAdvance(b->text()) + margins > cw) {
                f = Style::get().font(--size, true);
            }
            b->set_font(f);
            b->setMinimumHeight(row_h);
            b->setGeometry(QRectF(cx, cy, cw, row_h));
            cy += row_h + gap;
        } else {
            const qreal h = fit_height(w, cw);
            w->setGeometry(QRectF(cx, cy, cw, h));
            cy += h + gap;
        }
    }

    const QRectF pr = portrait_rect();
    portrait_->setGeometry(pr);
    Style::center_pivot(portrait_);
    const QSizeF hs = heading_->effectiveSizeHint(Qt::PreferredSize);
    const qreal hy = heading_top_ ? std::max<qreal>(bars_, 24) + 26 : p.top() - 22 - hs.height();
    heading_->setGeometry(QRectF(QPointF(pr.right() + 28, hy), hs));
}

}  // namespace dl
