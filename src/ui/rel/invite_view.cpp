/*
 * Shows a character's invitation for a later day and turns the reply into one accepted or declined
 * signal. build creates the backdrop, portrait, heading and panel, with fill_body supplying the
 * scrolling text; relayout then sizes the panel first and places the portrait and heading from its
 * top edge. Both buttons and the cancel key go through answer, whose flag lets the first reply
 * through and drops later ones. The view does not store the reply in Game itself, so the receiver
 * of the signal has to act on it. setup must run before build.
 */
#include "ui/rel/invite_view.h"

#include <QKeyEvent>

#include "kit/style.h"
#include "model/game.h"
#include "ui/common/cinema_fx.h"
#include "ui/common/cover_picture.h"
#include "ui/common/portrait_frame.h"
#include "ui/phone/phone_rules.h"

namespace dl {

namespace {
// In relayout, PANEL_H and BODY_H are lower bounds, while FACE_W and FACE_H give the portrait's
// largest size and its proportions.
constexpr qreal SIDE = 48;
constexpr qreal PANEL_H = 330;
constexpr qreal FACE_W = 300, FACE_H = 345;
constexpr qreal BODY_H = 128;
const QColor& MUTED_ROSE = Style::ROSE_MUTED;
}  // namespace

InviteView::InviteView(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("InviteView"));
    set_stop_pointer(true);
}

void InviteView::setup(const QString& cid, int day, const dl::Record& invite) {
    cid_ = cid;
    day_ = day;
    invite_ = invite;
}

// Cancel means declining. Other keys are left to the caller by returning false.
bool InviteView::unhandled_key(QKeyEvent* e) {
    if (!is_cancel(e)) return false;
    // Taken even once answered, so the room beneath does not act on it.
    answer(false);
    return true;
}

// The flag is set before the signal goes out, so a slot that leads back here, or a second click
// while the view is still open, cannot send another reply.
void InviteView::answer(bool yes) {
    if (answered_) return;
    answered_ = true;
    ctx_.play(yes ? "good" : "click");
    if (yes)
        Q_EMIT accepted();
    else
        Q_EMIT declined();
}

void InviteView::build() {
    Style& st = Style::get();
    Game& g = ctx_.game;
    const std::string cid = cid_.toStdString();
    QString bg = qs(g.scene_bg(cid));
    // A character without a scene picture is shown in front of the room's texture.
    if (bg.isEmpty()) bg = qs(g.room_tex());
    CinemaFx::backdrop(this, bg, 0.46);
    CinemaFx::vignette(this, 0.42);
    CinemaFx::bokeh(this, 5);

    face_ = new PortraitFrame(g, this);
    face_->setup(cid_, qs(g.affinity_of(cid) >= 80 ? std::string("happy") : g.pick_expr(cid)),
                 true);
    face_->set_ignore_pointer(true);
    face_->resize(FACE_W, FACE_H);
    Style::enter_pop(face_, 0.05);

    const QString name = qs(get_str(g.character(cid), "name", cid));
    auto* head = vbox(6);
    Panel* plate = st.caption_plate(
        st.label(QStringLiteral("她 的 邀 约"), Style::TYPE_SMALL, Style::ROSE, true));
    head->addItem(plate);
    head->setAlignment(plate, Qt::AlignLeft);
    Label* big = st.label(QStringLiteral("%1 · %2 号见？").arg(name).arg(day_), Style::TYPE_BANNER,
                          Style::INK, true);
    big->set_outline(Style::with_alpha(Style::WHITE, 0.85), 5);
    head->addItem(big);
    heading_ = holder(head, this);
    heading_->set_ignore_pointer(true);
    Style::enter(heading_, 0.1);

    BoxStyle box = st.panel_style(Style::with_alpha(Style::PAPER_2, 0.97), 28);
    box.margins = QMarginsF(34, 22, 34, 22);
    panel_ = new Panel(box, this);
    panel_->set_stop_pointer(true);
    panel_->stack()->setSpacing(10);
    auto* top = hbox(10);
    QColor name_color = Style::hex(g.name_color(cid));
    // Without a valid colour for her name, the rose tone stands in, so readable gets a real colour
    // to work on.
    if (!name_color.isValid()) name_color = Style::ROSE_DARK;
    top->addItem(st.label(name + QStringLiteral(" · 主动约你"), Style::TYPE_LEAD,
                          Style::readable(name_color), true));
    top->addStretch();
    top->addItem(st.label(QStringLiteral("%1 号 · 周%2").arg(day_).arg(qs(weekday_of(day_))),
                          Style::TYPE_NOTE, Style::INK_SOFT, true));
    panel_->stack()->addItem(top);
    panel_->add(st.hairline());

    auto* body = vbox(8);
    fill_body(body);
    scroll_ = new ScrollArea;
    // Equal minimum, preferred and maximum heights pin the scroll area, so the panel's layout
    // cannot stretch it. relayout replaces all three together once the width is known.
    scroll_->setMinimumHeight(BODY_H);
    scroll_->setPreferredHeight(BODY_H);
    scroll_->setMaximumHeight(BODY_H);
    body_ = holder(body);
    scroll_->set_content(body_);
    panel_->add(scroll_);

    const int left = invite_days_left(day_, g.state().day);
    panel_->add(st.label(QStringLiteral("距离赴约还有 %1 天。那天她会在等你。").arg(left),
                         Style::TYPE_SMALL, Style::INK_SOFT));
    auto* row = hbox(14);
    Button* yes = st.button(QStringLiteral("好，那天见"), true, Style::TYPE_LEAD);
    Button* later = st.button(QStringLiteral("那天再看"), false, Style::TYPE_LEAD);
    for (Button* b : {yes, later}) {
        b->setMinimumHeight(80);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        st.juice_button(b);
        row->addItem(b);
    }
    panel_->stack()->addItem(row);
    connect(yes, &Button::clicked, this, [this] { answer(true); });
    connect(later, &Button::clicked, this, [this] { answer(false); });
    Style::enter_pop(panel_, 0.12, 0.96);
    CinemaFx::fade_in(this);
}

// Builds the text in reading order: intro, up to three lines, gesture, memory. The small add
// helper also appends to body_lines_, so that list matches what is shown.
void InviteView::fill_body(QGraphicsLinearLayout* col) {
    Style& st = Style::get();
    Game& g = ctx_.game;
    const std::string cid = cid_.toStdString();
    auto add = [&](const std::string& text, int size, const QColor& color) {
        Label* l = st.label(qs(text), size, color);
        l->set_wrap(Label::Wrap::Anywhere);
        col->addItem(l);
        body_lines_ << qs(text);
    };
    add(get_str(invite_, "intro", "她叫住你：「那天，有空吗？」"), 22, Style::INK);
    std::vector<std::string> lines = get_str_list(invite_, "lines");
    if (lines.empty()) lines = {"她没有看你，只把声音放轻：「就我们两个。」"};
    // Three lines at most: an invitation with five shows its first three.
    for (size_t i = 0; i < lines.size() && i < 3; ++i) add(lines[i], 22, Style::INK);
    const std::string gesture = get_str(invite_, "gesture");
    if (!gesture.empty()) add(gesture, 18, MUTED_ROSE);
    // Only a fresh chat or date brings the memory line, never a design alone.
    if (g.mem_fresh(get_obj(g.state().memory, cid), 5) ||
        g.mem_fresh(get_obj(g.state().date_memory, cid), 7)) {
        // The line is fetched before the memory is marked as told, and the mark is set even when
        // no line came back.
        const std::string mem = g.offline_memory_line(cid, 5);
        if (!mem.empty()) add(mem, 18, MUTED_ROSE);
        g.mark_memory_told(cid, 5);
    }
}

void InviteView::relayout() {
    // Can be called before build has made the panel, when there is nothing to place.
    if (!panel_) return;
    const QSizeF s = size();
    const qreal w = s.width() - 2 * SIDE;
    // The lines take what they need, up to a cap; beyond it they scroll.
    const qreal need = fit_height(body_, w - 68);
    // In a view 1000 high the cap is 300: text needing 90 gets 128, 200 gets 200, and 500 gets 300
    // and scrolls. The width used for measuring is less by 68, the panel's two side margins of 34.
    const qreal body_h = std::clamp(need, BODY_H, s.height() * 0.3);
    scroll_->setMinimumHeight(body_h);
    scroll_->setPreferredHeight(body_h);
    scroll_->setMaximumHeight(body_h);
    // Measured after the scroll area got its height, which is part of the panel's own. The outer
    // min lets the cap win: at a height of 1000, a need of 250 gives 330, 400 stays 400, and 700
    // is cut to 660.
    const qreal h = std::min(std::max(PANEL_H, fit_height(panel_, w)), s.height() * 0.66);
    panel_->setGeometry(QRectF(SIDE, s.height() - SIDE / 2 - h, w, h));
    Style::center_pivot(panel_);
    // The portrait shrinks to the room above the panel and keeps its proportions. With the panel's
    // top at 300, its height is 276 and its width 276 * 300 / 345 = 240, with a gap of 12 above
    // and below.
    const qreal fh = std::min(FACE_H, panel_->y() - 24);
    const qreal fw = fh * FACE_W / FACE_H;
    face_->setGeometry(QRectF(SIDE + 12, panel_->y() - fh - 12, fw, fh));
    face_->setZValue(panel_->zValue() + 1);
    Style::center_pivot(face_);
    const QSizeF hs = heading_->effectiveSizeHint(Qt::PreferredSize);
    // Starts 30 to the right of the portrait and ends 22 above the panel. The width limit
    // subtracts 60, which leaves 30 free at the right edge for a long name.
    heading_->setGeometry(QRectF(face_->geometry().right() + 30, panel_->y() - hs.height() - 22,
                                 std::min(hs.width(), s.width() - face_->geometry().right() - 60),
                                 hs.height()));
}

}  // namespace dl
