#include "ui/run/tutorial_manager.h"

#include <QGraphicsScene>
#include <QKeyEvent>
#include <QLineF>
#include <QPainter>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <algorithm>
#include <cmath>
#include <functional>

#include "kit/clock.h"
#include "kit/style.h"
#include "kit/view.h"
#include "model/game.h"

namespace dl {

namespace {

const QColor& GOLD_LINE = Style::GOLD_LIGHT;

// A dark block of the coach that stops the pointer.
class Dim : public Widget {
  public:
    explicit Dim(QGraphicsItem* parent) : Widget(parent) { set_stop_pointer(true); }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
        // Hard edges: at a scaled canvas two soft edges meeting on a part
        // pixel leave a light seam across the screen.
        p->setRenderHint(QPainter::Antialiasing, false);
        p->fillRect(rect(), Style::with_alpha(Style::SHADE, 0.6));
    }
};

// The intro and closing cards' layer: a view of its own, so the back key and
// the keys of a focused button beneath go to the card, never under it.
class TutorialCard : public View {
  public:
    TutorialCard(QGraphicsItem* parent, std::function<bool(QKeyEvent*)> on_key)
        : View(parent), on_key_(std::move(on_key)) {}
    QString source_name() const override { return QStringLiteral("tutorial_card"); }
    bool unhandled_key(QKeyEvent* e) override { return on_key_(e); }

  protected:
    void build() override {}

  private:
    std::function<bool(QKeyEvent*)> on_key_;
};

// The gold frame around the hole; the pointer passes through it.
class Halo : public Widget {
  public:
    explicit Halo(QGraphicsItem* parent) : Widget(parent) { set_ignore_pointer(true); }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(GOLD_LINE, 3));
        p->setBrush(Qt::NoBrush);
        p->drawRoundedRect(rect().adjusted(1.5, 1.5, -1.5, -1.5), 14, 14);
    }
};

// A full-canvas layer over its parent.
void cover(QGraphicsWidget* w) {
    if (auto* p = w->parentWidget()) w->setGeometry(QRectF(QPointF(0, 0), p->size()));
}

QAbstractAnimation* blink(QGraphicsObject* o, double low, double high, int ms, bool from_high) {
    auto* seq = new QSequentialAnimationGroup(o);
    const double steps[2] = {from_high ? high : low, from_high ? low : high};
    for (double to : steps) {
        auto* a = new QPropertyAnimation(o, "opacity");
        a->setEndValue(to);
        a->setDuration(ms);
        seq->addAnimation(a);
    }
    seq->setLoopCount(-1);
    seq->start();
    return seq;
}

// A view of the given source name anywhere under root.
bool holds_view(const QGraphicsItem* root, const QString& name) {
    if (!root) return false;
    for (const QGraphicsItem* c : root->childItems()) {
        if (auto* v = dynamic_cast<const View*>(c); v && v->source_name() == name) return true;
        if (holds_view(c, name)) return true;
    }
    return false;
}

// Scrolls every list that holds w until w shows: under the dims the player
// has no way to scroll to a target that lies outside its list's view.
void reveal(QGraphicsWidget* w) {
    for (QGraphicsItem* up = w->parentItem(); up; up = up->parentItem()) {
        auto* area = dynamic_cast<ScrollArea*>(up);
        if (!area) continue;
        const QRectF r = w->mapRectToItem(area, w->rect());
        const qreal pad = 16, h = area->size().height();
        qreal by = 0;  // how far to scroll; a target taller than the list shows its top
        if (r.bottom() + pad > h) by = r.bottom() + pad - h;
        if (r.top() - pad - by < 0) by = r.top() - pad;
        const qreal y = std::clamp(area->scroll_y() + by, 0.0, std::max(0.0, area->max_scroll()));
        if (y != area->scroll_y()) area->set_scroll_y(y);
    }
}

// What the hint card keeps clear of, grown by this much.
constexpr qreal CLEAR_GAP = 8;
// The arrow's room beside the hole, generous for the phone's larger arrow.
constexpr qreal ARROW_W = 64, ARROW_H = 52;

qreal overlap(const QRectF& a, const QRectF& b) {
    const QRectF i = a.intersected(b);
    return i.width() * i.height();
}

}  // namespace

SpotLayout spot_layout(const QRectF& target, QSizeF viewport, QSizeF card_size,
                       const std::vector<QRectF>& keep) {
    const qreal vw = viewport.width(), vh = viewport.height();
    const qreal x0 = std::floor(std::clamp(target.left() - 10, 0.0, vw));
    const qreal y0 = std::floor(std::clamp(target.top() - 10, 0.0, vh));
    const qreal x1 = std::ceil(std::clamp(target.right() + 10, 0.0, vw));
    const qreal y1 = std::ceil(std::clamp(target.bottom() + 10, 0.0, vh));
    SpotLayout s;
    s.hole = QRectF(QPointF(x0, y0), QPointF(x1, y1));
    s.top = QRectF(0, 0, vw, y0);
    s.bottom = QRectF(0, y1, vw, vh - y1);
    s.left = QRectF(0, y0, x0, y1 - y0);
    s.right = QRectF(x1, y0, vw - x1, y1 - y0);
    s.arrow_down = y0 > 90;
    const qreal cx = (x0 + x1) / 2;
    s.arrow = s.arrow_down ? QPointF(cx - 12, y0 - 40) : QPointF(cx - 12, y1 + 6);

    // The hint card: the first place in the canvas that covers neither the
    // hole with its arrow nor what the step keeps clear.
    const qreal w = card_size.width(), h = card_size.height(), m = TutorialManager::CARD_MARGIN;
    const qreal left = m, right = std::max(m, vw - w - m);
    const qreal top = m, bottom = std::max(m, vh - h - m);
    auto at = [&](qreal x, qreal y) {
        return QRectF(std::clamp(x, left, right), std::clamp(y, top, bottom), w, h);
    };
    const QRectF arrow = s.arrow_down ? QRectF(cx - ARROW_W / 2, y0 - ARROW_H, ARROW_W, ARROW_H)
                                      : QRectF(cx - ARROW_W / 2, y1, ARROW_W, ARROW_H);
    std::vector<QRectF> spot = {s.hole, arrow}, kept;
    for (QRectF& r : spot) r.adjust(-CLEAR_GAP, -CLEAR_GAP, CLEAR_GAP, CLEAR_GAP);
    for (const QRectF& r : keep)
        if (!r.isEmpty()) kept.push_back(r.adjusted(-CLEAR_GAP, -CLEAR_GAP, CLEAR_GAP, CLEAR_GAP));
    auto clear_of = [](const QRectF& c, const std::vector<QRectF>& rs) {
        return std::none_of(rs.begin(), rs.end(), [&](const QRectF& r) { return c.intersects(r); });
    };

    // Centred at the bottom under a high hole, else at the top; then the other edge.
    const bool hole_high = (y0 + y1) / 2 < 0.55 * vh;
    const qreal mid = (vw - w) / 2;
    std::vector<QRectF> near = {at(mid, hole_high ? bottom : top),
                                at(mid, hole_high ? top : bottom)};
    // Then anywhere, nearest the hole first: rows across the canvas at a few columns.
    std::vector<QRectF> rest;
    const qreal xs[] = {cx - w / 2, mid, left, right, x1 + CLEAR_GAP * 2, x0 - CLEAR_GAP * 2 - w};
    for (qreal y = top;; y = std::min(bottom, y + 8)) {
        for (qreal x : xs) rest.push_back(at(x, y));
        if (y >= bottom) break;
    }
    const QPointF spot_mid = s.hole.center();
    std::stable_sort(rest.begin(), rest.end(), [&](const QRectF& a, const QRectF& b) {
        return QLineF(a.center(), spot_mid).length() < QLineF(b.center(), spot_mid).length();
    });
    near.insert(near.end(), rest.begin(), rest.end());

    std::optional<QRectF> card;
    for (const QRectF& c : near)
        if (clear_of(c, spot) && clear_of(c, kept)) {
            card = c;
            s.clear = true;
            break;
        }
    // A target too large to leave room: keep clear of the rest at least.
    if (!card)
        for (const QRectF& c : near)
            if (clear_of(c, kept)) {
                card = c;
                break;
            }
    // Nothing clear: the least covered, what the step keeps counting most.
    if (!card) {
        auto covered = [&](const QRectF& c) {
            qreal a = 0;
            for (const QRectF& r : spot) a += overlap(c, r);
            for (const QRectF& r : kept) a += 4 * overlap(c, r);
            return a;
        };
        card = *std::min_element(near.begin(), near.end(), [&](const QRectF& a, const QRectF& b) {
            return covered(a) < covered(b);
        });
    }
    s.card = card->topLeft();
    return s;
}

TutorialCardText tutorial_card_text(int step, int money, int stamina) {
    if (std::clamp(step, 0, 6) == 0)
        return {QStringLiteral("开局说明 · 第 1 天"), QStringLiteral("截稿日"),
                QStringLiteral("你刚搬进城里的一间小屋。从第 1 天起，靠接设计委托过日子。\n\n"
                               "目标：第 30 天，带着一张你自己的作品，去参加城市设计大赛。\n\n"
                               "现金 ¥%1\n体力 %2\n好感到 30，就可以约她出来\n\n"
                               "先跟着高亮的按钮走一遍，别的功能会一点点解锁。")
                    .arg(money)
                    .arg(stamina),
                QStringLiteral("开始新手委托"), QStringLiteral("跳过新手引导")};
    return {QStringLiteral("可以自由经营了"), QStringLiteral("新手流程完成"),
            QStringLiteral("第一单交了，柚子认识了，她的委托也做完了，还给自己添了一样东西。\n\n"
                           "剩下的日子怎么过，都由你来定。离截稿还早，慢慢来。"),
            QStringLiteral("开始经营"), QStringLiteral("关闭")};
}

TutorialManager::TutorialManager(const Ctx& ctx, TutorialHost& host, QGraphicsItem* parent)
    : Widget(parent), ctx_(ctx), host_(host) {
    setObjectName(QStringLiteral("TutorialManager"));
    set_ignore_pointer(true);
    setZValue(LEVEL);
    changed_ = ctx_.game.tutorial_changed.connect([this] { start_for_room(); });
    clock::every_frame(this, [this](double dt) {
        if (!coach_root_ || !coach_root_->isVisible()) return;
        if (scene() && !watching_presses_) {
            scene()->installEventFilter(this);
            watching_presses_ = true;
        }
        // The coach leaves with its target at once, not at the next poll.
        if (!key_.isEmpty() && !target_shown()) countdown_ = 0;
        countdown_ -= dt;
        if (countdown_ > 0) return;
        countdown_ = POLL_S;
        update_coach(false);
    });
}

TutorialManager::~TutorialManager() = default;

void TutorialManager::build_once() {
    if (built_) return;
    built_ = true;
    Style& st = Style::get();
    const qreal vw = size().width() > 0 ? size().width() : 1440;

    card_root_ = new TutorialCard(this, [this](QKeyEvent* e) {
        // The closing card closes on the back key; the intro waits for a choice.
        if (!View::is_cancel(e)) return false;
        if (ctx_.game.state().tutorial_step >= 6) on_skip();
        return true;
    });
    card_root_->set_stop_pointer(true);
    card_root_->hide();
    card_dim_ = new Dim(card_root_);
    BoxStyle box = st.panel_style(Style::PAPER_2, 28);
    box.margins = QMarginsF(44, 36, 44, 32);
    card_ = new Panel(box, card_root_);
    card_->set_stop_pointer(true);
    card_->stack()->setSpacing(14);
    card_->setMinimumWidth(std::min<qreal>(820, vw - 64));
    card_tag_ = st.micro_label(QString(), Style::ROSE);
    card_title_ = st.label(QString(), Style::TYPE_TITLE, Style::INK, true);
    card_body_ = st.label(QString(), Style::TYPE_BODY, Style::INK_SOFT);
    card_body_->set_wrap(Label::Wrap::Anywhere);
    card_body_->setMinimumWidth(std::min<qreal>(750, vw - 130));
    card_primary_ = st.button(QString(), true, Style::TYPE_BODY);
    card_second_ = st.button(QString(), false, Style::TYPE_BODY);
    for (Button* b : {card_primary_, card_second_}) {
        b->setPreferredHeight(58);
        st.juice_button(b);
    }
    card_->add(card_tag_);
    card_->add(card_title_);
    card_->add(card_body_);
    card_->add(card_primary_);
    card_->add(card_second_);
    connect(card_primary_, &Button::clicked, this, [this] { on_primary(); });
    connect(card_second_, &Button::clicked, this, [this] { on_skip(); });

    coach_root_ = new Widget(this);
    coach_root_->set_ignore_pointer(true);
    coach_root_->hide();
    for (Widget*& d : dims_) d = new Dim(coach_root_);
    halo_ = new Halo(coach_root_);
    arrow_ = st.label(QStringLiteral("▼"), Style::TYPE_HEADING, GOLD_LINE, true);
    arrow_->setParentItem(coach_root_);
    arrow_->set_outline(Style::with_alpha(Style::HALO_DARK, 0.85), 3);
    arrow_->set_ignore_pointer(true);
    BoxStyle hint_box = st.panel_style(Style::PAPER_2, 20, 2, GOLD_LINE);
    hint_box.margins = QMarginsF(22, 16, 22, 18);
    hint_ = new Panel(hint_box, coach_root_);
    hint_->set_stop_pointer(true);
    hint_->stack()->setSpacing(6);
    auto* head = hbox(10);
    hint_tag_ = st.micro_label(QString(), Style::ROSE);
    head->addItem(hint_tag_);
    head->setStretchFactor(hint_tag_, 1);
    hint_skip_ = st.button(QStringLiteral("跳过"), false, Style::TYPE_CAPTION);
    size_skip();
    head->setAlignment(hint_skip_, Qt::AlignTop);
    st.juice_button(hint_skip_);
    head->addItem(hint_skip_);
    hint_->stack()->addItem(head);
    hint_title_ = st.label(QString(), Style::TYPE_LEAD, Style::INK, true);
    hint_body_ = st.label(QString(), Style::TYPE_SMALL, Style::INK_SOFT);
    hint_body_->set_wrap(Label::Wrap::Anywhere);
    hint_body_->setMinimumWidth(HINT_BODY_W);
    hint_->add(hint_title_);
    hint_->add(hint_body_);
    connect(hint_skip_, &Button::clicked, this, [this] { on_skip(); });
    blink(halo_, 0.55, 1.0, 600, true);
    blink(arrow_, 0.35, 1.0, 500, false);
    resizeEvent(nullptr);
}

void TutorialManager::resizeEvent(QGraphicsSceneResizeEvent* e) {
    if (e) Widget::resizeEvent(e);
    if (!built_) return;
    for (QGraphicsWidget* w :
         {static_cast<QGraphicsWidget*>(card_root_), static_cast<QGraphicsWidget*>(coach_root_)})
        cover(w);
    cover(card_dim_);
    // The phone arrangement's larger type can make the card taller than the
    // screen: it then grows wider, so the body wraps into fewer lines.
    const qreal widest = std::max(card_->minimumWidth(), size().width() - 64);
    qreal w = std::max(card_->minimumWidth(), 0.0);
    qreal h = fit_height(card_, w);
    while (h > size().height() - 40 && w < widest) {
        w = std::min(widest, w + 80);
        h = fit_height(card_, w);
    }
    card_->setGeometry(QRectF((size().width() - w) / 2, (size().height() - h) / 2, w, h));
    if (target_) spotlight(target_);
}

void TutorialManager::start_for_room() {
    build_once();
    const Game& game = ctx_.game;
    if (!game.tutorial_on()) return hide_all();
    const int step = game.state().tutorial_step;
    if (step <= 0 || step >= 6) return show_card(step);
    start_coach();
}

void TutorialManager::hide_tutorial() {
    // Nothing to hide before it first shows: the title builds none of its texts.
    hide_all();
}

void TutorialManager::show_card(int step) {
    coach_root_->hide();
    const RunState& s = ctx_.game.state();
    const TutorialCardText t = tutorial_card_text(step, s.money, s.stamina);
    card_tag_->set_text(t.tag);
    card_title_->set_text(t.title);
    card_body_->set_text(t.body);
    card_primary_->set_text(t.primary);
    card_second_->set_text(t.second);
    card_root_->show();
    resizeEvent(nullptr);
    Style::pop_card(card_);
}

void TutorialManager::on_primary() {
    Game& game = ctx_.game;
    if (game.state().tutorial_step == 0) {
        game.advance_tutorial(1);  // its notice starts the coach
        return;
    }
    game.finish_tutorial();
    hide_all();
}

void TutorialManager::on_skip() {
    Game& game = ctx_.game;
    if (game.state().tutorial_step >= 6)
        game.finish_tutorial();
    else
        game.skip_tutorial();
    hide_all();
}

void TutorialManager::start_coach() {
    card_root_->hide();
    coach_root_->show();
    target_ = nullptr;
    key_.clear();
    countdown_ = 0;
    size_skip();
    update_coach(true);
}

// A first-meeting card or a confirm dialog must be answered: the coach steps aside.
bool TutorialManager::covered_by_card() const {
    return holds_view(parentItem(), QStringLiteral("story_card")) ||
           holds_view(parentItem(), QStringLiteral("confirm_view"));
}

void TutorialManager::update_coach(bool forced) {
    if (!built_) return;
    Game& game = ctx_.game;
    if (!game.tutorial_on()) return hide_all();
    if (covered_by_card()) return hide_coach_overlay();
    if (game.state().tutorial_step == 2 && host_.current_place_id() == QLatin1String("tea"))
        game.tutorial_enter_location("tea");
    std::optional<TutorialTarget> t = host_.tutorial_target();
    if (!t) {
        // A rule that finds nothing for a moment keeps the spotlight on a
        // target still shown; one gone (closed, hidden) takes its step along.
        if (!target_shown()) {
            give_back();
            target_ = nullptr;
            key_.clear();
            // Not the last rule's words: they would name a widget that is not lit.
            hint_tag_->set_text(QStringLiteral("新手委托"));
            hint_title_->set_text(QStringLiteral("跟着高亮走"));
            hint_body_->set_text(QStringLiteral("高亮的地方就是下一步；不想跟着走，点「跳过」。"));
            spotlight_none();
        }
        return;
    }
    if (!t->node) return;
    const bool changed = forced || t->node != target_ || t->key != key_;
    target_ = t->node;
    key_ = t->key;
    if (target_ != static_cast<QGraphicsWidget*>(locked_.data())) {
        give_back();
        lock(target_);
    }
    hint_tag_->set_text(t->tag);
    hint_title_->set_text(t->title);
    hint_body_->set_text(t->body);
    keep_ = t->keep;
    lit_ = t->lit;
    spotlight(target_);
    if (changed) {
        hint_->setOpacity(0.0);
        auto* fade = new QPropertyAnimation(hint_, "opacity", hint_);
        fade->setEndValue(1.0);
        fade->setDuration(220);
        fade->start(QAbstractAnimation::DeleteWhenStopped);
    }
}

void TutorialManager::lock(QGraphicsWidget* w) {
    auto* b = dynamic_cast<Button*>(w);
    if (!b) return;
    locked_ = b;
    locked_policy_ = b->focusPolicy();
    b->setFocusPolicy(Qt::NoFocus);
    b->clearFocus();
    Style::lock_button_scale(b);
}

void TutorialManager::give_back() {
    if (locked_) {
        locked_->setFocusPolicy(locked_policy_);
        Style::unlock_button_scale(locked_);
    }
    locked_ = nullptr;
}

std::vector<QRectF> TutorialManager::keep_rects() const {
    std::vector<QRectF> out;
    for (const QPointer<QGraphicsWidget>& k : keep_)
        if (k && k->isVisible()) out.push_back(k->mapRectToItem(this, k->rect()));
    return out;
}

// CARD_W, or wider when the body's least width and the margins need it; at
// most w_max wide, the body wrapping into more lines.
QSizeF TutorialManager::hint_size(qreal w_max) const {
    const qreal margins = hint_->box().margins.left() + hint_->box().margins.right();
    hint_body_->setMinimumWidth(std::min(HINT_BODY_W, w_max - margins));
    const qreal w = std::min(std::max(CARD_W, hint_->effectiveSizeHint(Qt::MinimumSize).width()),
                             std::max(w_max, hint_->effectiveSizeHint(Qt::MinimumSize).width()));
    return {w, fit_height(hint_, w)};
}

// The phone's skip is a finger's width high; the desktop's a small caption button.
void TutorialManager::size_skip() {
    const Game& g = ctx_.game;
    const bool phone = g.is_mobile_platform() || g.state().force_mobile_style;
    const qreal h = phone ? PHONE_SKIP_H : 36;
    hint_skip_->setMinimumHeight(h);
    hint_skip_->setPreferredSize(phone ? 120 : 84, h);
    hint_skip_->setMaximumHeight(h);
}

// The spotlight follows its target and what it keeps clear: a relayout, an
// entrance or a scroll moves them between polls, or before a frame is drawn.
void TutorialManager::follow(QGraphicsWidget* w) {
    unfollow();
    // A target closed or hidden takes the step's card and spotlight with it.
    follows_.push_back(connect(w, &QObject::destroyed, this, &TutorialManager::repoll_soon));
    for (QGraphicsItem* it = w; it && it != parentItem(); it = it->parentItem())
        if (QGraphicsObject* o = it->toGraphicsObject())
            follows_.push_back(
                connect(o, &QGraphicsObject::visibleChanged, this, &TutorialManager::repoll_soon));
    std::vector<QGraphicsWidget*> watched = {w};
    for (const QPointer<QGraphicsWidget>& k : keep_)
        if (k) watched.push_back(k);
    for (QGraphicsWidget* from : watched)
        for (QGraphicsItem* it = from; it && it != parentItem(); it = it->parentItem()) {
            QGraphicsObject* o = it->toGraphicsObject();
            if (!o) continue;
            follows_.push_back(
                connect(o, &QGraphicsObject::xChanged, this, &TutorialManager::respot));
            follows_.push_back(
                connect(o, &QGraphicsObject::yChanged, this, &TutorialManager::respot));
            follows_.push_back(
                connect(o, &QGraphicsObject::scaleChanged, this, &TutorialManager::respot));
            if (auto* gw = qobject_cast<QGraphicsWidget*>(o))
                follows_.push_back(
                    connect(gw, &QGraphicsWidget::geometryChanged, this, &TutorialManager::respot));
        }
}

void TutorialManager::unfollow() {
    for (const QMetaObject::Connection& c : follows_) disconnect(c);
    follows_.clear();
}

// At once, so a frame drawn right after a relayout shows the hole in place.
// It scrolls no list: a move may come from inside a list's own scroll, and
// the next poll brings the target back into view.
void TutorialManager::respot() {
    if (placing_ || !target_ || !hint_->isVisible() || !coach_root_->isVisible()) return;
    spotlight(target_, false);
}

void TutorialManager::spotlight(QGraphicsWidget* w, bool scroll) {
    placing_ = true;
    for (Widget* d : dims_) d->show();
    hint_->show();
    if (scroll) reveal(w);
    const QRectF own = w->mapRectToItem(this, w->rect());
    QRectF r = own;
    std::vector<QRectF> read;
    for (const QPointer<QGraphicsWidget>& l : lit_)
        if (l && l->isVisible()) read.push_back(l->mapRectToItem(this, l->rect()));
    for (const QRectF& l : read) r = r.united(l);
    // A narrower card (its text in more lines) where the usual one finds no
    // clear place, as beside a lit card on the phone.
    QSizeF card;
    SpotLayout s;
    auto place = [&](const QRectF& hole, const std::vector<QRectF>& keep) {
        for (qreal w_max : {qreal(1e6), qreal(480), qreal(420), qreal(380)}) {
            card = hint_size(w_max);
            s = spot_layout(hole, size(), card, keep);
            if (s.clear) return true;
        }
        return false;
    };
    std::vector<QRectF> keep = keep_rects();
    if (!place(r, keep) && !read.empty()) {
        // No room beside what is to be read: the target alone is lit and the
        // card still keeps off the reading.
        std::vector<QRectF> more = keep;
        more.insert(more.end(), read.begin(), read.end());
        if (!place(own, more)) {
            card = hint_size();
            s = spot_layout(own, size(), card, more);
        }
    } else if (!s.clear) {
        card = hint_size();
        s = spot_layout(r, size(), card, keep);
    }
    dims_[0]->setGeometry(s.top);
    dims_[1]->setGeometry(s.bottom);
    dims_[2]->setGeometry(s.left);
    dims_[3]->setGeometry(s.right);
    halo_->setGeometry(s.hole);
    halo_->show();
    arrow_->set_text(s.arrow_down ? QStringLiteral("▼") : QStringLiteral("▲"));
    // The phone's larger type makes the arrow bigger: it stays centred on the
    // hole and still ends above it.
    const QSizeF arrow_size = arrow_->effectiveSizeHint(Qt::PreferredSize);
    const qreal arrow_x = s.hole.center().x() - std::max(12.0, arrow_size.width() / 2);
    arrow_->setPos(arrow_x,
                   s.arrow_down ? s.hole.top() - std::max(40.0, arrow_size.height()) : s.arrow.y());
    arrow_->show();
    hint_->setGeometry(QRectF(s.card, card));
    hole_ = s.hole;
    follow(w);
    placing_ = false;
}

void TutorialManager::spotlight_none() {
    unfollow();
    dims_[0]->setGeometry(QRectF(QPointF(0, 0), size()));
    for (int i = 1; i < 4; ++i) dims_[i]->resize(0, 0);
    halo_->hide();
    arrow_->hide();
    hole_ = QRectF();
    const QSizeF card = hint_size();
    hint_->setGeometry(QRectF(
        QPointF((size().width() - card.width()) / 2, size().height() - card.height() - CARD_MARGIN),
        card));
}

void TutorialManager::hide_coach_overlay() {
    give_back();
    for (Widget* d : dims_) d->hide();
    halo_->hide();
    arrow_->hide();
    hint_->hide();
    unfollow();
    target_ = nullptr;
    key_.clear();
    hole_ = QRectF();
}

void TutorialManager::hide_all() {
    give_back();
    if (card_root_) card_root_->hide();
    if (coach_root_) coach_root_->hide();
    unfollow();
    target_ = nullptr;
    hole_ = QRectF();
}

bool TutorialManager::target_shown() const {
    return target_ && target_->scene() == scene() && target_->isVisible();
}

// A press or a key may answer the step (her answers appear, a card closes):
// the next frame asks the rules again instead of waiting for the poll.
bool TutorialManager::eventFilter(QObject* watched, QEvent* e) {
    if (watched == static_cast<QObject*>(scene()) &&
        (e->type() == QEvent::GraphicsSceneMouseRelease || e->type() == QEvent::KeyRelease))
        repoll_soon();
    return Widget::eventFilter(watched, e);
}

// Once the press (or the closing) has been handled, not inside it.
void TutorialManager::repoll_soon() {
    countdown_ = 0;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (coach_root_ && coach_root_->isVisible()) update_coach(false);
        },
        Qt::QueuedConnection);
}

TutorialManager::Status TutorialManager::status() const {
    Status s;
    s.card = card_root_ && card_root_->isVisible();
    s.coach = coach_root_ && coach_root_->isVisible() && hint_ && hint_->isVisible();
    if (s.card) {
        s.title = card_title_->text();
        s.tag = card_tag_->text();
    } else if (s.coach) {
        s.title = hint_title_->text();
        s.tag = hint_tag_->text();
        s.key = key_;
        s.target = target_;
        s.hole = target_ ? hole_ : QRectF();
        s.hint = hint_->mapRectToItem(this, hint_->rect());
        if (target_) s.keep = keep_rects();
    }
    return s;
}

}  // namespace dl
