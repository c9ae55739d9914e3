/*
 * Shows the outcome of a delivered order: a card with the client's face, stars, reaction, notes
 * and pay, then a stamp that lands on its edge. setup has to come before build, because build
 * reads the order and the result into the labels and starts the animations at once. The card stays
 * transparent until show_card fades it in, and that call also starts the stamp. relayout gives the
 * card its natural size in the middle of the canvas, and fit then shrinks it by scale alone. The
 * screen leaves the next step to its listeners through next_pressed and again_pressed.
 */
#include "screens/result_screen.h"

#include <QFontMetricsF>
#include <QGraphicsGridLayout>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPauseAnimation>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>

#include "kit/captions.h"
#include "kit/clock.h"
#include "kit/style.h"
#include "model/game.h"
#include "ui/common/ad_manager.h"
#include "ui/common/cover_picture.h"
#include "ui/common/portrait_frame.h"

namespace dl {

namespace {

constexpr qreal CARD_W = 880, CARD_W_PHONE = 1120;
constexpr qreal FACE_W = 220, FACE_W_PHONE = 150;
constexpr qreal STAR = 46, STAR_PHONE = 34;
// The card keeps at least EDGE free on every side of the canvas.
constexpr qreal AREA_L = 24, AREA_T = 24, AREA_R = 24, AREA_B = 24, EDGE = 24;
// The online client's plate on the phone: wide enough for its lines at the phone's text size.
constexpr qreal ANON_W_PHONE = 240;
constexpr qreal STAMP = 168;
// Counted from build, the card starts to fade in at 350 ms and is opaque at about 650; the stamp
// appears at about 716 (350 + 16 + 350), after the fade has ended.
constexpr int REVEAL_AT_MS = 350, CARD_FADE_MS = 300, STAMP_WAIT_MS = 350;
// FIT_EVERY is compared with the summed frame times. MIN_FIT is the smallest scale the card may
// take, which keeps its text readable.
constexpr double FIT_EVERY = 0.12, MIN_FIT = 0.62;

QString q(const char* s) {
    return QString::fromUtf8(s);
}

// Takes the colour digits without their hash sign. An empty or malformed string gives the
// fallback, so a client without a usable accent still gets a visible bar.
QColor hex(const std::string& six, const QColor& fallback) {
    const QColor c(QStringLiteral("#") + qs(six));
    return six.empty() || !c.isValid() ? fallback : c;
}

// A rounded track whose fill grows to a share, in one colour.
class Track : public Widget {
  public:
    // The share is clamped, so a figure above 100 fills the track and does not run past it. The
    // growth starts on construction, and its animation is a child of the track and ends with it.
    Track(const QColor& fill, double share) : fill_(fill), target_(std::clamp(share, 0.0, 1.0)) {
        set_ignore_pointer(true);
        setMinimumHeight(14);
        setMaximumHeight(14);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        auto* a = new QVariantAnimation(this);
        a->setStartValue(0.0);
        a->setEndValue(target_);
        a->setDuration(550);
        a->setEasingCurve(QEasingCurve::OutCubic);
        connect(a, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            shown_ = v.toDouble();
            update();
        });
        a->start(QAbstractAnimation::DeleteWhenStopped);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
        const qreal w = size().width(), h = size().height();
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::NoPen);
        p->setBrush(Style::with_alpha(Style::TRACK, 0.9));
        p->drawRoundedRect(QRectF(0, 0, w, h), h / 2, h / 2);
        // A share of zero leaves the bare track, since the minimum width below would otherwise
        // draw a dot for nothing.
        if (shown_ <= 0) return;
        p->setBrush(fill_);
        // The fill is at least as wide as it is high, so its rounded ends keep their shape: on a
        // track 14 high and 300 wide, a share of 0.01 is drawn 14 wide, not 3.
        p->drawRoundedRect(QRectF(0, 0, std::max(h, w * shown_), h), h / 2, h / 2);
    }

  private:
    QColor fill_;
    double target_;
    double shown_ = 0;
};

// A step of the card's timeline: an animation pause, so it runs on the
// frame clock with the tweens and finishing the animations plays it out.
void at(QObject* owner, int ms, std::function<void()> fn) {
    // The pause is a child of the owner, so a step still waiting when the owner is destroyed does
    // not run. That is what lets the callers capture a bare this.
    auto* pause = new QPauseAnimation(std::max(0, ms), owner);
    QObject::connect(pause, &QPauseAnimation::finished, owner, std::move(fn));
    pause->start(QAbstractAnimation::DeleteWhenStopped);
}

// Sets a widget's place and holds its size there: a layout whose text changes
// would otherwise shrink a parentless holder back to its preferred size.
void pin(QGraphicsWidget* w, const QRectF& r) {
    w->setMinimumSize(r.size());
    w->setMaximumSize(r.size());
    w->setGeometry(r);
}

// Lets a holder of unwrapped labels widen with the card.
Widget* wide(Widget* w) {
    w->setMaximumWidth(qreal(1 << 20));
    w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return w;
}

// Texts and buttons drawn once into pixmaps: the whole view repaints on every
// frame an animation runs, and their glyphs are the dearest part of it.
void cache_texts(QGraphicsItem* root) {
    // Walks the whole tree below root, so it must run after the children have been added; a label
    // or button created later is not cached.
    for (QGraphicsItem* it : root->childItems()) {
        if (dynamic_cast<Label*>(it) || dynamic_cast<Button*>(it))
            it->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
        cache_texts(it);
    }
}

}  // namespace

// ---- rules ----

std::string result_expr(const Game& g, const std::string& cid, int stars) {
    // Three stars look for a happy face, then a calm one, then whatever the game picks. The lower
    // results name their face without asking whether the client has it.
    if (stars >= 3) {
        if (g.has_expr(cid, "happy")) return "happy";
        if (g.has_expr(cid, "calm")) return "calm";
        return g.pick_expr(cid);
    }
    return stars == 2 ? "calm" : "angry";
}

std::string result_bubble(const Game& g, const std::string& cid, const Record& result) {
    // A result without stars counts as one star, and values outside 1 to 3 are pulled into that
    // range.
    const int stars = std::clamp(get_int(result, "stars", 1), 1, 3);
    const char* key = stars == 3 ? "praise" : stars == 2 ? "neutral" : "sad";
    std::string first = get_str(result, "reaction");
    // A reaction stored in the result wins; the client's stock line for this star count fills in
    // when there is none.
    if (first.empty()) first = get_str(g.character(cid), key);
    std::string out = "「" + first + "」";
    // Her second line is rationed by the model, which puts it in the result.
    if (const std::string second = get_str(result, "second"); !second.empty() && cid != "anon")
        out += "\n「" + second + "」";
    return out;
}

double result_fit(QSizeF avail, QSizeF card, double current) {
    // A card that fits keeps its present scale, so one that was shrunk before does not grow back.
    if (card.width() <= avail.width() && card.height() <= avail.height()) return current;
    // The tighter direction decides: for 1232 x 672 free and a card of 880 x 840, the ratios are
    // 1.4 and 0.8, so the scale becomes 0.8. A card 1400 high would need 0.48 and stops at 0.62.
    // The sizes must be the unscaled ones, or the shrinking would be counted twice.
    const double k = std::min(avail.width() / card.width(), avail.height() / card.height());
    return std::min(current, std::clamp(k, MIN_FIT, 1.0));
}

std::string note_sign(int delta) {
    return delta > 0 ? "+ " : delta < 0 ? "− " : "· ";
}

std::string pay_share_line(const Record& result) {
    // Results without a full pay get no line at all; the footer checks for the empty string.
    if (!has_key(result, "pay_full")) return "";
    const std::string full = "报酬 ¥" + std::to_string(get_int(result, "pay_full", 0));
    const int stars = std::clamp(get_int(result, "stars", 1), 1, 3);
    if (stars == 3) return full + " · 三星拿满";
    // Rounded, because the product can fall just short of a whole number: a quality of 0.57 times
    // 100 is 56.99… in floating point and must read 57. A missing quality counts as 100 %.
    const int share = static_cast<int>(std::lround(get_real(result, "quality", 1.0) * 100));
    return full + " · " + (stars == 2 ? "两星" : "一星") + "拿 " + std::to_string(share) + "%";
}

// ---- the view ----

ResultScreen::ResultScreen(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("ResultScreen"));
}

ResultScreen::~ResultScreen() {
    if (phone_) Style::get().font_scale_override = 1.0;
}

// Labels that are already built keep their text, so a call after build does not change what the
// card shows.
void ResultScreen::setup(const dl::Record& order, const dl::Record& result) {
    order_ = order;
    result_ = result;
}

double ResultScreen::card_scale() const {
    return card_ ? card_->scale() : 1.0;
}

void ResultScreen::build() {
    Style& st = Style::get();
    Game& g = ctx_.game;
    // Must be set before the parts of the card are built, since each of them picks its sizes and
    // text styles by it.
    phone_ = g.is_mobile_platform() || g.state().force_mobile_style;
    if (phone_) st.font_scale_override = 1.0;
    const std::string cid = get_str(order_, "client");

    const std::string bg = g.scene_bg(cid);
    if (!bg.empty()) {
        new CoverPicture(this, st.asset(qs(bg)));
        new FillLayer(this, Style::with_alpha(Style::NIGHT, 0.58));
    }
    // Created before the card, so it lies beneath it. A tap outside the card's rectangle moves on
    // just as the home button does, but without the click sound.
    catcher_ = new TapCatcher(this, [this](QPointF at) {
        if (!QRectF(card_->pos(), card_->size()).contains(at)) Q_EMIT next_pressed();
    });
    fill_parent(catcher_);

    BoxStyle box = st.panel_style(Style::PAPER_2, 30);
    // The phone's larger text needs the tighter frame to stay on its canvas.
    box.margins = phone_ ? QMarginsF(40, 22, 40, 20) : QMarginsF(40, 32, 40, 30);
    card_ = new Panel(box, this);
    card_->set_stop_pointer(true);
    card_->stack()->setSpacing(phone_ ? 10 : 14);
    card_->add(top_row());
    card_->add(notes_block());
    card_->add(st.hairline());
    card_->add(footer());
    Label* tear = st.label(QStringLiteral("- ").repeated(30).trimmed(), Style::TYPE_CAPTION,
                           Style::with_alpha(Style::INK_SOFT, 0.5));
    tear->set_align(Qt::AlignHCenter);
    card_->add(tear);

    if (g.can_watch_double_ad()) {
        double_ = st.button(q("看广告 · 本单尾款 ×2"), false, Style::TYPE_BODY);
        st.set_ad_icon(double_, true, 24);
        card_->add(double_);
        connect(double_, &Button::clicked, this, [this] {
            if (!ctx_.ads) return;
            ctx_.play("page");
            // The ad may finish after this screen has been closed, so the callback holds a guarded
            // pointer and does nothing once the screen is gone.
            QPointer<ResultScreen> self(this);
            ctx_.ads->watch_double(result_, [self] {
                if (!self) return;
                const int pay = get_int(self->result_, "pay", 0);
                // The pay in result_ is the single amount, so the label doubles it here; the
                // balance is read afresh from the game's state.
                self->pay_->set_text(QStringLiteral("尾款 +¥%1 · 双倍").arg(pay * 2));
                self->balance_->set_text(
                    QStringLiteral("余额 ¥%1").arg(self->ctx_.game.state().money));
                // Made transparent before it is shown, so the line fades in and does not flash at
                // full strength first.
                self->doubled_->setOpacity(0);
                self->doubled_->show();
                auto* fade = new QPropertyAnimation(self->doubled_, "opacity", self->doubled_);
                fade->setEndValue(1.0);
                fade->setDuration(220);
                fade->start(QAbstractAnimation::DeleteWhenStopped);
                self->double_->hide();
                self->ctx_.play("good");
            });
        });
    }
    auto* ways = hbox(16);
    again_ = st.button(q("再去接一单"), false, Style::TYPE_LEAD);
    home_ = st.button(captions::RESULT_HOME, true, Style::TYPE_LEAD);
    for (Button* b : {again_, home_}) {
        b->setPreferredWidth(200);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        st.juice_button(b);
        ways->addItem(b);
        // Equal stretch shares the row evenly, so the two buttons stay the same width whatever
        // their captions.
        ways->setStretchFactor(b, 1);
    }
    connect(again_, &Button::clicked, this, [this] {
        ctx_.play("page");
        Q_EMIT again_pressed();
    });
    connect(home_, &Button::clicked, this, [this] {
        ctx_.play("click");
        Q_EMIT next_pressed();
    });
    card_->stack()->addItem(ways);
    // The card is laid out and its inner animations run while it is still transparent; show_card
    // brings it to full opacity.
    card_->setOpacity(0.0);
    cache_texts(this);
    card_->setMaximumWidth(qreal(1 << 20));

    // The stamp gets a layer of its own above the card and not inside it, so the card's opacity
    // and scale do not touch it. The layer ignores the pointer, so the buttons beneath stay
    // clickable.
    stamp_layer_ = new Widget(this);
    stamp_layer_->set_ignore_pointer(true);
    stamp_layer_->setZValue(20);
    fill_parent(stamp_layer_);

    // The fit waits for the next turn of the event loop, so it does not act in the middle of a
    // layout pass. It changes the scale and not the geometry, so it does not trigger this signal
    // again.
    connect(card_, &QGraphicsWidget::geometryChanged, this,
            [this] { clock::after(this, 0, [this] { fit(); }); });
    at(this, REVEAL_AT_MS, [this] { show_card(); });
    // Checks the fit again at intervals and not on each frame: with a dt of 1/60 the sum passes
    // 0.12 on the eighth frame.
    clock::every_frame(this, [this](double dt) {
        fit_timer_ += dt;
        if (fit_timer_ < FIT_EVERY) return;
        fit_timer_ = 0;
        fit();
    });
}

Widget* ResultScreen::top_row() {
    Style& st = Style::get();
    Game& g = ctx_.game;
    const std::string cid = get_str(order_, "client");
    const Record& ch = g.character(cid);
    const int stars = std::clamp(get_int(result_, "stars", 1), 1, 3);
    auto* row = hbox(phone_ ? 22 : 30);
    const qreal fw = phone_ ? FACE_W_PHONE : FACE_W;

    // The online client gets a plate with a cropped figure and fixed lines in place of a portrait
    // that changes with the stars.
    if (cid == "anon") {
        Panel* anon = st.panel(Style::MINT_SOFT, 22, 1, Style::HAIRLINE);
        if (phone_) {
            BoxStyle b = anon->box();
            b.margins = QMarginsF(14, 16, 14, 16);
            anon->set_box(b);
        }
        const qreal aw = phone_ ? ANON_W_PHONE : fw;
        anon->setMinimumWidth(aw);
        anon->setMaximumWidth(aw);
        anon->stack()->setSpacing(8);
        // The hooded figure the online client is drawn as everywhere: its head, square.
        QPixmap hood = st.picture(qs(g.portrait("anon", "calm")));
        // The width sets both sides, which makes the cut square: from a picture of 400 x 533 it
        // takes 300 x 300 starting at (50, 66). A missing picture stays null and is not cropped.
        if (!hood.isNull())
            hood = hood.copy(QRect(hood.width() / 8, hood.height() / 8, hood.width() * 3 / 4,
                                   hood.width() * 3 / 4));
        anon->add(new Picture(hood, fw * 0.56), Qt::AlignHCenter);
        anon->add(
            st.label(q("线上客户"), phone_ ? Style::TYPE_NOTE : Style::TYPE_LEAD, Style::INK, true),
            Qt::AlignHCenter);
        anon->add(st.label(q("● 匿名 · 在线交付"), Style::TYPE_MICRO, Style::SAGE, true),
                  Qt::AlignHCenter);
        Label* none = st.label(q("这一单没有留下名字"), Style::TYPE_MICRO, Style::INK_SOFT);
        none->set_wrap(Label::Wrap::Anywhere);
        none->set_align(Qt::AlignHCenter);
        anon->add(none);
        anon->add(st.label(QStringLiteral("ANONYMOUS CLIENT"), Style::TYPE_FINE, Style::INK_SOFT),
                  Qt::AlignHCenter);
        row->addItem(anon);
        row->setAlignment(anon, Qt::AlignTop);
    } else {
        auto* face = new PortraitFrame(g);
        face->setup(qs(cid), qs(result_expr(g, cid, stars)), false);
        // Equal minimum and maximum hold the frame at 3:4 (150 x 200 on the phone), so the row's
        // layout cannot stretch it.
        face->setMinimumSize(fw, fw * 4 / 3);
        face->setMaximumSize(fw, fw * 4 / 3);
        row->addItem(face);
        row->setAlignment(face, Qt::AlignTop);
    }

    auto* col = vbox(phone_ ? 8 : 10);
    col->addItem(st.label(q("交 付 完 成"), phone_ ? Style::TYPE_HEADING : Style::TYPE_DISPLAY,
                          Style::INK, true));
    auto* star_row = hbox(8);
    const qreal side = phone_ ? STAR_PHONE : STAR;
    for (int i = 0; i < 3; ++i) {
        auto* s =
            new Picture(st.picture(i < stars ? QStringLiteral("assets/ui/icons_v2/star_on.png")
                                             : QStringLiteral("assets/ui/icons_v2/star_off.png")),
                        side);
        s->setMinimumSize(side, side);
        s->setMaximumSize(side, side);
        // The star grows from its middle. Scale is a transform, so the row keeps its full width
        // during the pop and nothing beside it moves.
        s->setTransformOriginPoint(side / 2, side / 2);
        s->setScale(0.2);
        auto* seq = new QSequentialAnimationGroup(s);
        // Each star starts 120 ms after the one before it, so the third runs from 240 to 660 ms.
        // Unlit stars pop as well.
        seq->addPause(120 * i);
        auto* pop = new QPropertyAnimation(s, "scale");
        pop->setStartValue(0.2);
        pop->setEndValue(1.0);
        pop->setDuration(420);
        pop->setEasingCurve(QEasingCurve::OutBack);
        seq->addAnimation(pop);
        seq->start(QAbstractAnimation::DeleteWhenStopped);
        star_row->addItem(s);
    }
    star_row->addStretch();
    col->addItem(star_row);
    col->addItem(
        st.label(QStringLiteral("%1 ／ %2").arg(qs(get_str(ch, "name")), qs(get_str(ch, "role"))),
                 phone_ ? Style::TYPE_SMALL : Style::TYPE_NOTE, Style::INK_SOFT, true));

    Panel* speech = st.compact_panel(Style::ROSE_SOFT, 16);
    bubble_ = st.label(qs(result_bubble(g, cid, result_)),
                       phone_ ? Style::TYPE_SMALL : Style::TYPE_NOTE, Style::INK);
    bubble_->set_wrap(Label::Wrap::Anywhere);
    if (phone_) {
        // On the phone the bubble is held to three lines and the clip flag cuts off what lies
        // below, so a long reaction cannot push the card past the canvas.
        bubble_->setMaximumHeight(3 * bubble_->line_spacing() + 2);
        bubble_->setFlag(QGraphicsItem::ItemClipsToShape);
    }
    bubble_->set_visible_chars(0);
    const int n = bubble_->char_count();
    auto* reveal_seq = new QSequentialAnimationGroup(bubble_);
    // The same wait as the card's own, so the typing begins as the card starts to fade in and not
    // while it is unseen.
    reveal_seq->addPause(REVEAL_AT_MS);
    auto* reveal = new QVariantAnimation;
    reveal->setStartValue(0.0);
    reveal->setEndValue(1.0);
    // 28 ms per character, but at least 0.6 s: a line of 20 characters takes 600 ms, one of 50
    // takes 1.4 s.
    reveal->setDuration(int(std::max(0.6, n * 0.028) * 1000));
    QPointer<Label> bl(bubble_);
    connect(reveal, &QVariantAnimation::valueChanged, bubble_, [bl, n](const QVariant& v) {
        // Rounding makes the last step, at 1.0, show exactly n characters, so the line ends
        // complete.
        if (bl) bl->set_visible_chars(int(std::lround(v.toDouble() * n)));
    });
    reveal_seq->addAnimation(reveal);
    reveal_seq->start(QAbstractAnimation::DeleteWhenStopped);
    speech->add(bubble_);
    col->addItem(speech);

    const QColor accent = hex(g.accent(cid), Style::ROSE);
    const std::pair<const char*, std::pair<int, QColor>> bars[] = {
        {"甲方满意度", {get_int(result_, "sat", 0), accent}},
        {"专业度", {get_int(result_, "prof", 0), Style::SKY}}};
    for (const auto& [cap, v] : bars) {
        auto* bar = vbox(4);
        auto* head = hbox(8);
        head->addItem(st.label(q(cap), phone_ ? Style::TYPE_CAPTION : Style::TYPE_SMALL,
                               Style::INK_SOFT, true));
        head->addStretch();
        head->addItem(st.label(QString::number(v.first),
                               phone_ ? Style::TYPE_CAPTION : Style::TYPE_SMALL, Style::INK, true));
        bar->addItem(head);
        // The figures are percentages: 73 becomes a share of 0.73. The number beside the bar is
        // printed as it came, while the track clamps its share.
        bar->addItem(new Track(v.second, v.first / 100.0));
        col->addItem(bar);
    }
    row->addItem(wide(holder(col)));
    return wide(holder(row));
}

Widget* ResultScreen::notes_block() {
    Style& st = Style::get();
    auto* col = vbox(6);
    col->addItem(
        st.label(q("点评明细"), phone_ ? Style::TYPE_NOTE : Style::TYPE_BODY, Style::INK, true));
    const Record& notes = get_list(result_, "notes");
    const int fs = phone_ ? 17 : 19;
    auto* grid = new QGraphicsGridLayout;
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(6);
    // Half of what is left of the card after its two side margins of 40 and the gap of 24: on the
    // phone (1120 - 80 - 24) / 2 = 508.
    const qreal col_w = ((phone_ ? CARD_W_PHONE : CARD_W) - 80 - 24) / 2;
    // At most four notes are shown, in their stored order; later ones are dropped to keep the
    // height bounded.
    for (size_t i = 0; i < notes.size() && i < 4; ++i) {
        const int d = get_int(notes[i], "delta", 0);
        const QColor c = d > 0 ? Style::SAGE : d < 0 ? Style::DANGER : Style::INK_SOFT;
        QString text = qs(note_sign(d) + get_str(notes[i], "text"));
        Label* l = st.label(text, fs, c, d != 0);
        if (phone_) {
            // One line each in two columns, cut with an ellipsis.
            l->set_text(QFontMetricsF(l->text_font()).elidedText(text, Qt::ElideRight, col_w));
            // Fills row by row: note 0 and 1 share the first row, note 2 opens the second.
            grid->addItem(l, int(i / 2), int(i % 2));
        } else {
            l->set_wrap(Label::Wrap::Anywhere);
            col->addItem(l);
        }
    }
    // Only the phone hands the grid to a layout that then owns it; otherwise it has no owner and
    // has to be deleted here.
    if (phone_)
        col->addItem(grid);
    else
        delete grid;
    return wide(holder(col));
}

Widget* ResultScreen::footer() {
    Style& st = Style::get();
    Game& g = ctx_.game;
    auto* row = hbox(20);
    auto* left = vbox(4);
    pay_ = st.label(QStringLiteral("尾款 +¥0"), phone_ ? Style::TYPE_TITLE : Style::TYPE_DISPLAY,
                    Style::ROSE_DARK, true);
    // The share sits beside the figure, so the card grows no taller for it.
    auto* pay_row = hbox(14);
    pay_row->addItem(pay_);
    if (const std::string share = pay_share_line(result_); !share.empty()) {
        Label* line = st.label(qs(share), Style::TYPE_SMALL, Style::INK_SOFT);
        pay_row->addItem(line);
        pay_row->setAlignment(line, Qt::AlignBottom);
    }
    pay_row->addStretch();
    left->addItem(holder(pay_row));
    const double gear = get_real(result_, "gear", 0.0);
    if (gear > 0)
        left->addItem(st.label(QStringLiteral("装备 +%1%").arg(std::lround(gear * 100)),
                               Style::TYPE_SMALL, Style::GOLD_DARK, true));
    // Built for every result and kept hidden, because the ad's callback reveals this same label.
    doubled_ = st.label(q("尾款 ×2 · 已到账"), Style::TYPE_SMALL, Style::SAGE, true);
    doubled_->hide();
    left->addItem(doubled_);
    row->addItem(holder(left));
    row->addStretch();
    auto* right = vbox(4);
    balance_ = st.label(QStringLiteral("余额 ¥%1").arg(g.state().money), Style::TYPE_BODY,
                        Style::INK, true);
    balance_->set_align(Qt::AlignRight);
    right->addItem(balance_);
    Label* stamina =
        st.label(QStringLiteral("体力 %1/%2").arg(g.state().stamina).arg(g.stamina_max()),
                 Style::TYPE_NOTE, Style::INK_SOFT);
    right->addItem(stamina);
    right->setAlignment(balance_, Qt::AlignRight);
    right->setAlignment(stamina, Qt::AlignRight);
    row->addItem(holder(right));
    Widget* foot = wide(holder(row));

    // The pay counts up from 0 in 600 ms. The end value is the exact amount, so cutting the
    // fractions on the way does not alter the final figure.
    const int pay = get_int(result_, "pay", 0);
    QPointer<Label> pl(pay_);
    auto* count = new QVariantAnimation(pay_);
    count->setStartValue(0.0);
    count->setEndValue(double(pay));
    count->setDuration(600);
    connect(count, &QVariantAnimation::valueChanged, pay_, [pl](const QVariant& v) {
        if (pl) pl->set_text(QStringLiteral("尾款 +¥%1").arg(int(v.toDouble())));
    });
    connect(count, &QVariantAnimation::finished, pay_, [pl] {
        // Undoes the enlargement to 1.08 started below; without this step the figure would stay
        // enlarged after the count.
        if (pl) Style::scale_control(pl, 1.0, 0.2, QEasingCurve::OutBack);
    });
    count->start(QAbstractAnimation::DeleteWhenStopped);
    Style::center_pivot(pay_);
    Style::scale_control(pay_, 1.08, 0.2);
    return foot;
}

void ResultScreen::relayout() {
    if (!card_) return;
    const qreal w = std::min(phone_ ? CARD_W_PHONE : CARD_W, size().width() - AREA_L - AREA_R);
    // pin has locked the card to its last size, so both limits must be opened before fit_height
    // can measure the height that the new width needs.
    card_->setMinimumSize(0, 0);
    card_->setMaximumSize(1 << 20, 1 << 20);
    const qreal h = fit_height(card_, w);
    const QRectF area(AREA_L, AREA_T, size().width() - AREA_L - AREA_R,
                      size().height() - AREA_T - AREA_B);
    pin(card_, QRectF(area.center() - QPointF(w / 2, h / 2), QSizeF(w, h)));
    // Must follow every change of size, so that the scale set by fit shrinks the card towards its
    // own middle and leaves it centred.
    card_->setTransformOriginPoint(w / 2, h / 2);
    fit();
}

void ResultScreen::fit() {
    if (!card_) return;
    const QSizeF avail(size().width() - 2 * EDGE, size().height() - 2 * EDGE);
    // Passes the layout size, which scaling leaves unchanged, together with the present scale, so
    // repeated calls settle on one value and do not shrink step by step.
    card_->setScale(result_fit(avail, card_->size(), card_->scale()));
}

void ResultScreen::show_card() {
    shown_ = true;
    // Fitted before the fade, so the first visible frame already has the right scale.
    fit();
    auto* fade = new QPropertyAnimation(card_, "opacity", card_);
    // No start value is given, so the fade begins at the opacity the card has now.
    fade->setEndValue(1.0);
    fade->setDuration(CARD_FADE_MS);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
    start_stamp();
}

void ResultScreen::start_stamp() {
    Style& st = Style::get();
    stamp_ = new Picture(st.picture(QStringLiteral("assets/ui/stamp.png"), {320, 320}), STAMP,
                         stamp_layer_);
    stamp_->resize(STAMP, STAMP);
    stamp_->setTransformOriginPoint(STAMP / 2, STAMP / 2);
    stamp_->setRotation(-14);
    stamp_->hide();
    QPointer<ResultScreen> self(this);
    // The place is read one short step later, when the fit has settled. Mapping the rectangle
    // through the card's transform counts its scale, which its plain geometry would leave out.
    at(this, 16, [this] {
        // Across the card's right edge, near its top, as the card shows on screen.
        const QRectF r = card_->mapRectToItem(this, card_->rect());
        // 62 % of the stamp's width lies over the card and the rest hangs past its right edge,
        // before the tilt: 104 of 168. It sits 6 % of the shown height below the top, 36 on a card
        // shown 600 high.
        stamp_->setPos(r.right() - STAMP * 0.62, r.top() + r.height() * 0.06);
    });
    at(this, 16 + STAMP_WAIT_MS, [this] {
        stamp_->show();
        // The stamp drops from 2.2 times its size to its own in 180 ms, gaining speed until it
        // lands. The card shakes when the animation finishes, so the jolt falls on the moment of
        // contact.
        stamp_->setScale(2.2);
        ctx_.play("stamp");
        auto* a = new QPropertyAnimation(stamp_, "scale", stamp_);
        a->setStartValue(2.2);
        a->setEndValue(1.0);
        a->setDuration(180);
        a->setEasingCurve(QEasingCurve::InQuad);
        connect(a, &QPropertyAnimation::finished, this, [this] { Style::shake(card_); });
        a->start(QAbstractAnimation::DeleteWhenStopped);
    });
}

}  // namespace dl
