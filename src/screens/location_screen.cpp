/*
 * Builds and runs the screen of one place: a backdrop, a top bar with money and stamina, and a
 * scrolling area of character cards, commissions and the place's own panels. setup() stores the
 * place id and build() then makes the widgets from Game, so setup() has to come first. Later
 * changes are written into the widgets in place, by a state_changed handler for stamina and panels
 * and by stats_refresh() and refresh_top() for the rest. Dialogs open through ctx_.cards and
 * report back through callbacks that first check the screen still exists. Their results mostly end
 * in meet_done, the same signal that passes on a panel's request to have the place built again.
 */
#include "screens/location_screen.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <algorithm>

#include "kit/captions.h"
#include "kit/card_host.h"
#include "kit/clock.h"
#include "kit/style.h"
#include "kit/toast.h"
#include "model/game.h"
#include "screens/location_panels.h"
#include "screens/world_kit.h"
#include "ui/common/cinema_fx.h"
#include "ui/common/cover_picture.h"
#include "ui/common/portrait_frame.h"
#include "ui/common/stat_bar.h"
#include "ui/common/touch_scroll.h"
#include "ui/hud/hud_bar.h"
#include "ui/rel/date_confirm.h"
#include "ui/rel/date_view.h"
#include "ui/rel/gift_picker.h"
#include "ui/rel/profile_view.h"
#include "ui/rel/rin_meet_view.h"
#include "ui/story/story_card.h"

namespace dl {

namespace {

constexpr qreal MARGIN_X = 36, MARGIN_TOP = 34, MARGIN_BOTTOM = 18;
// RIGHT_W is the fixed width of the right column in build(), while the left one takes what
// remains. On a canvas 1920 wide without insets the left column gets at most 1920 - 2*36 - 600 -
// 22 = 1226.
constexpr qreal RIGHT_W = 600, COL_GAP = 22, ROW_GAP = 16;
constexpr qreal PORTRAIT_W = 138, PORTRAIT_H = 184;
constexpr qreal SMALL_PORTRAIT_W = 64, SMALL_PORTRAIT_H = 84;
constexpr qreal ACTION_H = 92, ACTION_ICON = 46;
constexpr qreal TAKE_W = 150, TAKE_H = 58;
constexpr qreal AFFINITY_BAR_H = 30, AFFINITY_BAR_H_PHONE = 40;
constexpr double SCRIM_MALL = 0.66, SCRIM = 0.52, VIGNETTE = 0.5, PARTICLE_LIFE = 12;

const char* const ICON_CHAT = "assets/icons/actions/chat.png";
const char* const ICON_GIFT = "assets/icons/actions/gift.png";
const char* const ICON_DATE = "assets/icons/actions/date.png";
const char* const ICON_TASK = "assets/icons/actions/task.png";

// The captions hold Chinese text in UTF-8, which a Latin-1 conversion would garble. The icon paths
// are plain ASCII, so they may go through fromLatin1.
QString u8(const char* s) {
    return QString::fromUtf8(s);
}

// Takes a colour with or without the leading '#', so "ff8800" and "#ff8800" give the same result.
// An empty or unreadable string makes an invalid QColor, and def is returned instead.
QColor hex(const std::string& h, const QColor& def) {
    QColor c(QString::fromStdString(h.empty() || h[0] == '#' ? h : "#" + h));
    return c.isValid() ? c : def;
}

Panel* light_panel() {
    BoxStyle b = Style::get().panel_style(Style::with_alpha(Style::PAPER_2, 0.96), 20);
    b.margins = QMarginsF(20, 16, 20, 16);
    auto* p = new Panel(b);
    p->set_stop_pointer(true);
    p->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return p;
}

// Chinese text has no spaces to break at, so the label may wrap between any two characters. The
// expanding width lets the layout decide how long a line gets.
Label* wrapped(const QString& text, int size, const QColor& c, bool bold = false) {
    Label* l = Style::get().label(text, size, c, bold);
    l->set_wrap(Label::Wrap::Anywhere);
    l->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return l;
}

// The kit's button look (primary or secondary) for a caption button.
void take_look(Button* b, bool primary) {
    // A throwaway button serves only as a source of boxes: one box per state is copied with
    // tighter margins, then the button is deleted because no layout or parent takes it over.
    // Passing an empty caption is enough, since nothing but the boxes is read.
    Button* model = Style::get().button(QString(), primary);
    for (int s = 0; s < Button::StateCount; ++s) {
        BoxStyle box = model->box(Button::State(s));
        box.margins = QMarginsF(6, 4, 6, 4);
        b->set_box(Button::State(s), box);
    }
    delete model;
    Style::get().juice_button(b);
}

// Minimum and preferred size are equal, so buttons given the same min_w start from the same width
// and share spare space evenly, while the height stays fixed at h. With row set, the icon shrinks
// from 46 to 30 and set_row() is switched on, as the take buttons of the commissions need.
CaptionButton* action_button(const char* icon, const QString& caption, bool primary, qreal min_w,
                             qreal h, bool row) {
    auto* b = new CaptionButton(QString::fromLatin1(icon), caption, primary, Style::TYPE_SMALL,
                                row ? 30 : ACTION_ICON);
    take_look(b, primary);
    b->set_row(row);
    b->setMinimumSize(min_w, h);
    b->setPreferredSize(min_w, h);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return b;
}

// A portrait that opens something on a left press.
class PressPortrait : public PortraitFrame {
  public:
    PressPortrait(const Game& g, std::function<void()> on_press)
        : PortraitFrame(g), on_press_(std::move(on_press)) {
        setAcceptedMouseButtons(Qt::LeftButton);
        setCursor(QCursor(Qt::PointingHandCursor));
    }

  protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* e) override {
        // An ignored press is offered to the item underneath, so a button other than the left one
        // is not swallowed here. Calling an empty std::function would throw, hence the check
        // before the call.
        if (e->button() != Qt::LeftButton) return e->ignore();
        e->accept();
        if (on_press_) on_press_();
    }

  private:
    std::function<void()> on_press_;
};

// Minimum, maximum and preferred size are the same, so the layout can neither stretch nor squeeze
// the portrait. The caller still sets the alignment in its own row.
Widget* fixed_portrait(PortraitFrame* f, qreal w, qreal h) {
    f->setMinimumSize(w, h);
    f->setMaximumSize(w, h);
    f->setPreferredSize(w, h);
    // A large picture scaled down smoothly: kept as drawn, not redone each frame.
    f->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    return f;
}

QString chat_caption(const Game& g, const std::string& cid) {
    return g.can_chat(cid) ? u8("聊天（-%1）").arg(g.chat_cost()) : u8("今天聊过");
}

// The caption counts her; the tip says the day's count is shared by everyone.
QString chat_tip(const Game& g) {
    return u8("每人每天聊一次 · 今天还能聊 %1 次").arg(g.chats_left());
}

QString date_tip(const Game& g) {
    return g.dated_today()
               ? u8("今晚已经赴过一次约了")
               : u8("邀约花费 ¥%1，消耗 %2 体力").arg(Game::DATE_COST).arg(g.date_stamina_cost());
}

QString date_caption(const Game& g) {
    return g.dated_today() ? u8("今晚已赴约") : u8("邀约 ¥%1").arg(Game::DATE_COST);
}

// Compares the day stored for her with the current one, so nothing has to be reset overnight: a
// gift on day 5 counts on day 5 and no longer on day 6. A character without an entry reads as -1,
// which matches no day counted from 0 up.
bool gift_done_today(const Game& g, const std::string& cid) {
    return g.state().gift_day.get(cid, -1) == g.state().day;
}

// The one test for whether a take button is enabled. build_order_row() and refresh_order_buttons()
// both use it, so a new condition belongs here and needs a matching caption in take_caption().
bool order_takeable(const Game& g, const Record& o) {
    return !g.order_locked(o) && g.can_take(o);
}

QString take_caption(const Game& g, const Record& o) {
    // The lock is tested before can_take(), so a locked order shows the level it needs even when
    // stamina is short as well.
    if (g.order_locked(o)) return u8("Lv.%1").arg(g.order_level(o));
    return g.can_take(o) ? captions::TAKE_GIG : u8("缺体力");
}

void set_threshold(Label* l, int aff) {
    l->set_text(threshold_text(aff));
}

DriftSpec place_drift(const std::string& key, int phase) {
    DriftSpec d;
    d.life = PARTICLE_LIFE;
    // Stays at 10 for the pool and for the last branch, which do not set their own base.
    int base = 10;
    auto sprite = [](const char* n) { return QStringLiteral("assets/ui/particles/%1.png").arg(n); };
    if (key == "park") {
        base = 16;
        d.sprite = sprite("leaf");
        d.area = QRectF(-0.05, -0.1, 1.05, 0.5);
        d.dir_deg = 75, d.spread_deg = 18, d.speed_min = 20, d.speed_max = 40;
        d.scale_min = 0.25, d.scale_max = 0.45, d.spin = true, d.sway = 22;
        d.tint = Style::LEAF;
        d.opacity = 0.8;
    } else if (key == "mall") {
        base = 12;
        d.sprite = sprite("bokeh");
        d.area = QRectF(0, 0.3, 1, 0.8);
        d.dir_deg = -90, d.spread_deg = 20, d.speed_min = 6, d.speed_max = 14;
        d.scale_min = 0.35, d.scale_max = 0.8;
        d.tint = Style::GLOW_WARM;
        d.opacity = 0.35;
    } else if (key == "pool") {
        d.sprite = sprite("sparkle");
        d.area = QRectF(0, 0.35, 1, 0.65);
        d.dir_deg = -90, d.spread_deg = 40, d.speed_min = 3, d.speed_max = 8;
        d.scale_min = 0.2, d.scale_max = 0.45, d.spin = true;
        d.tint = Style::SPARKLE;
        d.opacity = 0.75;
    } else if (key == "villa") {
        base = 12;
        d.sprite = sprite("petal");
        d.area = QRectF(-0.05, -0.1, 0.9, 0.4);
        d.dir_deg = 55, d.spread_deg = 15, d.speed_min = 22, d.speed_max = 40;
        d.scale_min = 0.16, d.scale_max = 0.3, d.spin = true, d.sway = 16;
        d.tint = Style::BLUSH;
        d.opacity = 0.8;
    } else {  // tea, studio, office: dust rising
        d.sprite = sprite("dust");
        d.area = QRectF(0, 0.2, 1, 0.9);
        d.dir_deg = -80, d.spread_deg = 25, d.speed_min = 5, d.speed_max = 12;
        d.scale_min = 0.14, d.scale_max = 0.3, d.sway = 8;
        d.tint = Style::DUST;
        d.opacity = 0.7;
    }
    d.count = particle_count(base, phase);
    if (phase == 2) d.opacity *= 0.7;
    return d;
}

}  // namespace

// ---- rules ----

NextThreshold next_threshold(int aff) {
    // The steps must stay in ascending order, because the first one above aff is returned. With
    // aff 45 the result is a gap of 15 to step 60; with aff exactly 60 that step is already
    // reached, so the gap is 20 to step 80. From 100 up the loop finds nothing and the gap is 0.
    static const std::pair<int, const char*> steps[] = {
        {30, "可以邀约"}, {60, "她会主动约你"}, {80, "专属剧情 / 可告白"}, {100, "满好感"}};
    for (const auto& [at, hint] : steps)
        if (aff < at) return {std::max(0, at - aff), hint, at};
    return {0, "满好感", 100};
}

// A gap of 0 can only come from the final return of next_threshold(), since inside its loop aff is
// below the step. So 72 reads "好感 80 专属剧情 / 可告白 · 还差 8", 85 reads "还差 15 · 满好感", and 100 reads
// "好感已满".
QString threshold_text(int aff) {
    const NextThreshold t = next_threshold(aff);
    if (t.gap == 0) return u8("好感已满");
    if (t.at == 100) return u8("还差 %1 · 满好感").arg(t.gap);
    return u8("好感 %1 %2 · 还差 %3").arg(t.at).arg(u8(t.hint)).arg(t.gap);
}

// Picks the strongest expression that both the affinity and the available pictures allow. With aff
// 85 and no happy picture the smile is tried next, then calm, and pick is the last resort. "boss"
// skips the ladder and uses pick at any affinity.
std::string card_expression(const std::string& cid, int aff, bool has_happy, bool has_smile,
                            bool has_calm, const std::string& pick) {
    if (cid == "boss") return pick;
    if (aff >= 80 && has_happy) return "happy";
    if (aff >= 60 && has_smile) return "smile";
    return has_calm ? "calm" : pick;
}

// Maps a place id to the stem of its picture files. An id outside this list returns an empty key,
// which build_backdrop() takes as a place without a backdrop.
std::string backdrop_key(const std::string& id) {
    if (id == "country") return "park";
    for (const char* k : {"tea", "studio", "office", "mall", "villa", "pool"})
        if (id == k) return id;
    return {};
}

// Integer division rounds down at both steps, and the floors of 6 and 4 keep a small base from
// thinning out to nothing. A base of 16 gives 16 * 78 / 100 = 12; in phase 2 it first becomes 9
// and then 7. A base of 10 gives 7, or 6 and then 4 in phase 2.
int particle_count(int base, int phase) {
    int n = base;
    if (phase == 2) n = std::max(6, n * 60 / 100);
    return std::max(4, n * 78 / 100);
}

// The result is three characters long whatever best is: 2 gives "★★☆", 0 or less gives three empty
// stars and more than 3 still gives three full ones.
std::string stars_text(int best) {
    std::string out;
    for (int i = 0; i < 3; ++i) out += i < best ? "★" : "☆";
    return out;
}

// ---- the screen ----

LocationScreen::LocationScreen(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("LocationScreen"));
}

LocationScreen::~LocationScreen() = default;

// Only stores the id and builds nothing. build() uses it to look up the place, so it must be set
// before that call.
void LocationScreen::setup(const QString& loc_id) {
    loc_id_ = loc_id;
}

// Returning false for other keys reports them as not handled here. Only the cancel key is used up,
// and it does the same as the back button without the click sound.
bool LocationScreen::unhandled_key(QKeyEvent* e) {
    if (!is_cancel(e)) return false;
    Q_EMIT back_pressed();
    return true;
}

// Adds picture, vignette and particles together or not at all: a place without a key, or one whose
// file is missing, keeps none of the three. The file name joins key and time of day, so "country"
// in phase 1 looks for assets/places/park_pm.jpg. The clamp keeps a phase outside 0 to 2 from
// reading past the array.
void LocationScreen::build_backdrop() {
    Game& g = ctx_.game;
    const std::string key = backdrop_key(loc_id_.toStdString());
    if (key.empty()) return;
    static const char* const times[] = {"am", "pm", "night"};
    const QString rel = QStringLiteral("assets/places/%1_%2.jpg")
                            .arg(qs(key), QLatin1String(times[std::clamp(g.phase(), 0, 2)]));
    Style& st = Style::get();
    if (!st.asset_exists(rel)) return;
    // The scrim is laid into the picture once: one full-screen layer less a frame.
    QPixmap pm(st.asset(rel));
    {
        // Painting detaches a QPixmap from its other copies, so the scrim lands only in pm. The
        // inner block ends the painter before pm is handed to CoverPicture, because a pixmap
        // should not be passed on while it is still being painted.
        QPainter p(&pm);
        p.fillRect(pm.rect(), Style::with_alpha(Style::NIGHT, key == "mall" ? SCRIM_MALL : SCRIM));
    }
    // Siblings with equal z are painted in the order they were added, so the picture is made first
    // and the particles last. build() gives the scroll area z 1 and the top bar z 2 to hold them
    // in front.
    new CoverPicture(this, pm);
    CinemaFx::vignette(this, VIGNETTE);
    new Drift(this, place_drift(key, g.phase()));
}

Widget* LocationScreen::build_top_bar() {
    Style& st = Style::get();
    Game& g = ctx_.game;
    const Record& loc = g.location_by_id(loc_id_.toStdString());
    Panel* bar = light_panel();
    // Starts from a copy of the panel's current box, so only the margins and the radius differ
    // from the other light panels.
    bar->set_box([&] {
        BoxStyle b = bar->box();
        b.margins = QMarginsF(14, 10, 22, 10);
        b.radius = 24;
        return b;
    }());
    auto* row = hbox(16);
    Button* back = st.icon_button(QStringLiteral("icon_back"), captions::BACK_TIP, 64, 40, true);
    connect(back, &Button::clicked, this, [this] {
        ctx_.play("click");
        Q_EMIT back_pressed();
    });
    row->addItem(back);
    row->setAlignment(back, Qt::AlignVCenter);

    auto* names = vbox(0);
    names->addItem(st.label(qs(get_str(loc, "name", "地点")), Style::TYPE_TITLE, Style::INK, true));
    if (const std::string sub = get_str(loc, "sub"); !sub.empty())
        names->addItem(st.label(qs(sub), Style::TYPE_CAPTION, Style::INK_SOFT));
    Widget* name_col = holder(names);
    name_col->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    row->addItem(name_col);
    row->setAlignment(name_col, Qt::AlignVCenter);
    row->addStretch(1);

    // Money chip.
    auto* money = hbox(8);
    auto* coin = new Picture(st.picture(QStringLiteral("assets/ui/icons_v2/icon_coin.png")), 34);
    money->addItem(coin);
    money->setAlignment(coin, Qt::AlignVCenter);
    money_ = st.label(u8("¥%1").arg(g.state().money), Style::TYPE_BUTTON, Style::INK, true);
    money->addItem(money_);
    money->setAlignment(money_, Qt::AlignVCenter);
    Widget* money_w = holder(money);
    money_w->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    row->addItem(money_w);
    row->setAlignment(money_w, Qt::AlignVCenter);
    row->setItemSpacing(row->count() - 1, 28);

    // Stamina chip: the figure over a thin bar.
    auto* stam = hbox(8);
    auto* bolt = new Picture(st.picture(QStringLiteral("assets/ui/icons_v2/icon_stamina.png")), 34);
    stam->addItem(bolt);
    stam->setAlignment(bolt, Qt::AlignVCenter);
    auto* col = vbox(4);
    // Created without text, because follow_stamina() at the end of this method writes the figure.
    // That keeps the format in one place for the first fill and for later changes.
    stamina_ = st.label(QString(), Style::TYPE_LEAD, Style::INK, true);
    col->addItem(stamina_);
    stamina_bar_ = new ThinBar;
    stamina_bar_->setMinimumSize(110, 8);
    stamina_bar_->setMaximumHeight(8);
    col->addItem(stamina_bar_);
    Widget* stam_col = holder(col);
    stam->addItem(stam_col);
    Widget* stam_w = holder(stam);
    stam_w->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    row->addItem(stam_w);
    row->setAlignment(stam_w, Qt::AlignVCenter);
    bar->add(holder(row));
    follow_stamina();
    return bar;
}

// The stamina figure and bar; they follow every state change.
void LocationScreen::follow_stamina() {
    const Game& g = ctx_.game;
    const int st = g.state().stamina, mx = g.stamina_max();
    if (stamina_) stamina_->set_text(QStringLiteral("%1/%2").arg(st).arg(mx));
    if (stamina_bar_) {
        stamina_bar_->set_maximum(mx);
        stamina_bar_->set_fill(st < 20 ? Style::DANGER : Style::SAGE);
        stamina_bar_->set_value(st, scene() != nullptr);
    }
    if (park_bar_) park_bar_->set_values(st, mx, u8("体力"));
}

// Makes one character's card and records in cards_ the parts that refresh_top() updates later. The
// portrait's expression, the heart, the story progress and the design chip are not among them, so
// they keep the state from when the card was built. index only staggers the entrance: card 0
// starts at 0.03 and card 2 at 0.13.
Widget* LocationScreen::build_card(const std::string& cid, int index) {
    Style& st = Style::get();
    Game& g = ctx_.game;
    const Record& ch = g.character(cid);
    const int aff = g.affinity_of(cid);
    Panel* card = light_panel();
    auto* row = hbox(18);

    // The four answers from Game are gathered here, so card_expression() itself needs no Game and
    // depends only on its arguments.
    const std::string expr =
        card_expression(cid, aff, g.has_expr(cid, "happy"), g.has_expr(cid, "smile"),
                        g.has_expr(cid, "calm"), g.pick_expr(cid));
    const QString qcid = qs(cid);
    auto* portrait = new PressPortrait(g, [this, qcid] {
        ctx_.play("page");
        auto* v = new ProfileView(ctx_);
        v->setup(qcid);
        ctx_.cards->on_report(v, &View::closed, [] {});
        ctx_.cards->open(v);
    });
    portrait->setup(qcid, qs(expr), true);
    row->addItem(fixed_portrait(portrait, PORTRAIT_W, PORTRAIT_H));
    row->setAlignment(portrait, Qt::AlignTop);

    auto* col = vbox(6);
    auto* name_row = hbox(8);
    // Tiers are numbered from one less than the pictures, so tier 0 shows heart1.png.
    auto* heart = new Picture(
        st.picture(QStringLiteral("assets/ui/new/heart%1.png").arg(g.tier_of(cid) + 1)), 30);
    name_row->addItem(heart);
    name_row->setAlignment(heart, Qt::AlignVCenter);
    // Her name colour is made for dark grounds; a pale one is deepened for the light card.
    const QColor name_ink = Style::readable(hex(g.name_color(cid), Style::ROSE_DARK));
    Label* name = st.label(qs(get_str(ch, "name", cid)), Style::TYPE_HEADING, name_ink, true);
    name_row->addItem(name);
    name_row->setAlignment(name, Qt::AlignVCenter);
    Label* tier = st.label(qs(g.tier_name(cid)), Style::TYPE_CAPTION, Style::INK_SOFT, true);
    name_row->addItem(tier);
    name_row->setAlignment(tier, Qt::AlignVCenter);
    name_row->addStretch(1);
    col->addItem(holder(name_row));
    if (const std::string role = get_str(ch, "role"); !role.empty())
        col->addItem(wrapped(qs(role), Style::TYPE_CAPTION, Style::INK_SOFT));

    auto* bar = new StatBar;
    bar->set_values(aff, 100, u8("好感"));
    // The caption is drawn at a share of the bar's height: taller on the phone to stay readable.
    const qreal bar_h = st.phone_arrangement() ? AFFINITY_BAR_H_PHONE : AFFINITY_BAR_H;
    bar->setMinimumHeight(bar_h);
    bar->setPreferredHeight(bar_h);
    bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    col->addItem(bar);
    Label* next = st.label(QString(), Style::TYPE_CAPTION, Style::INK_SOFT);
    set_threshold(next, aff);
    col->addItem(next);

    const int story = g.character_story_progress(cid), events = g.character_event_progress(cid);
    // A count of 0 is left out, and with both at 0 the row is not added, so no empty line takes up
    // space in the card.
    if (story > 0 || events > 0) {
        auto* prog = hbox(16);
        if (story > 0)
            prog->addItem(st.label(u8("她的故事 %1 / 4").arg(story), Style::TYPE_CAPTION,
                                   Style::ROSE_DARK, true));
        if (events > 0)
            prog->addItem(st.label(u8("日常事件 %1 / 3").arg(events), Style::TYPE_CAPTION,
                                   Style::INK_SOFT, true));
        prog->addStretch(1);
        col->addItem(holder(prog));
    }
    if (const std::string design = g.design_summary(cid); !design.empty()) {
        Panel* chip = st.effect_chip(qs(design), Style::ROSE_DARK, Style::TYPE_MICRO);
        auto* chip_row = hbox(0);
        chip_row->addItem(chip);
        chip_row->addStretch(1);
        col->addItem(holder(chip_row));
    }

    // Chat, gift, date: equal widths.
    auto* actions = hbox(st.touch_gap(10));
    CaptionButton* chat =
        action_button(ICON_CHAT, chat_caption(g, cid), true, 120, ACTION_H, false);
    chat->set_disabled(!g.can_chat(cid));
    chat->setToolTip(chat_tip(g));
    connect(chat, &Button::clicked, this, [this, qcid] {
        ctx_.play("page");
        Q_EMIT chat_pressed(qcid);
    });
    const bool gave = gift_done_today(g, cid);
    CaptionButton* gift =
        action_button(ICON_GIFT, gave ? u8("今天送过") : u8("送礼物"), false, 120, ACTION_H, false);
    gift->set_disabled(gave);
    gift->setToolTip(gave ? u8("今天已经送过她礼物了，明天再来。") : QString());
    connect(gift, &Button::clicked, this, [this, qcid] {
        ctx_.play("click");
        auto* v = new GiftPicker(ctx_);
        v->setup(qcid);
        // The picker is opened through ctx_.cards and its reports may arrive when this screen is
        // already gone. The QPointer turns null in that case and the signal is not sent. Both ways
        // of ending, done and closed, ask for the same follow-up.
        QPointer<LocationScreen> self(this);
        auto finish = [self] {
            if (self) Q_EMIT self->meet_done();
        };
        ctx_.cards->on_report(v, &View::done, finish);
        ctx_.cards->on_report(v, &View::closed, finish);
        ctx_.cards->open(v);
    });
    CaptionButton* date = action_button(ICON_DATE, date_caption(g), false, 120, ACTION_H, false);
    date->set_disabled(!g.can_date(cid));
    date->setToolTip(date_tip(g));
    // cid is captured by value, because the parameter is a reference that need not outlive this
    // call. press_date() asks Game again, so the disabled state set here is not the only test.
    connect(date, &Button::clicked, this, [this, cid] { press_date(cid); });
    for (CaptionButton* b : {chat, gift, date}) actions->addItem(b);
    // The index is that of the last item added so far, so this sets the gap between it and the
    // action row that follows.
    col->setItemSpacing(col->count() - 1, 12);
    col->addItem(holder(actions));

    Widget* col_w = holder(col);
    col_w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    row->addItem(col_w);
    card->add(holder(row));
    // The values are listed in the field order of the entry. chat, gift and date are all
    // CaptionButton pointers, so swapping two of them would compile and update the wrong button.
    cards_.push_back({cid, chat, gift, date, bar, tier, next});
    Style::enter_pop(card, 0.03 + 0.05 * index, 0.97);
    return card;
}

// Makes one commission line: portrait, chips with title and cost, then pay and take button. The
// order is copied into the click handler and into _order_buttons, because o can refer to the pool
// list that build_commissions() holds only as a local.
Widget* LocationScreen::build_order_row(const Record& o) {
    Style& st = Style::get();
    Game& g = ctx_.game;
    const std::string client = get_str(o, "client");
    const bool exclusive = get_bool(o, "exclusive", false);
    auto* row = hbox(14);
    auto* face = new PortraitFrame(g);
    face->setup(qs(client), qs(g.pick_expr(client)), false);
    row->addItem(fixed_portrait(face, SMALL_PORTRAIT_W, SMALL_PORTRAIT_H));
    row->setAlignment(face, Qt::AlignTop);

    auto* mid = vbox(5);
    auto* chips = hbox(8);
    chips->addItem(exclusive ? st.effect_chip(u8("专属委托"), Style::GOLD_DARK, Style::TYPE_MICRO)
                             : st.effect_chip(u8("角色委托"), Style::ROSE, Style::TYPE_MICRO));
    if (const std::string mod = g.order_mod_text(o); !mod.empty())
        chips->addItem(
            st.effect_chip(qs(mod), hex(g.order_mod_color(o), Style::DANGER), Style::TYPE_MICRO));
    chips->addStretch(1);
    mid->addItem(holder(chips));
    mid->addItem(wrapped((exclusive ? u8("★ ") : QString()) + qs(get_str(o, "title")),
                         Style::TYPE_NOTE, Style::INK, true));
    const int best = g.state().stars_best.get(get_str(o, "id"), 0);
    // The second half of the line depends on the best rating, read as 0 when there is no entry. A
    // best of 2 ends in "已评 ★★☆"; otherwise an exclusive order is named as such and the others
    // read "未接".
    QString meta = u8("体力 -%1 ｜ ").arg(g.stamina_cost(o));
    if (best > 0)
        meta += u8("已评 ") + qs(stars_text(best));
    else
        meta += exclusive ? u8("专属委托") : u8("未接");
    mid->addItem(st.label(meta, Style::TYPE_CAPTION, Style::INK_SOFT));
    Widget* mid_w = holder(mid);
    mid_w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    row->addItem(mid_w);

    auto* right = vbox(6);
    Label* pay = st.label(u8("¥%1").arg(g.full_pay(o)), Style::TYPE_BUTTON, Style::DANGER, true);
    pay->set_align(Qt::AlignRight);
    right->addItem(pay);
    right->setAlignment(pay, Qt::AlignRight);
    // Decides both the primary look and the enabled state. refresh_order_buttons() later updates
    // only the enabled state and the caption, so the look stays as chosen here.
    const bool can = order_takeable(g, o);
    CaptionButton* take = action_button(ICON_TASK, take_caption(g, o), can, TAKE_W, TAKE_H, true);
    take->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    take->set_disabled(!can);
    connect(take, &Button::clicked, this, [this, o] {
        ctx_.play("click");
        Q_EMIT order_chosen(o);
    });
    right->addItem(take);
    Widget* right_w = holder(right);
    row->addItem(right_w);
    row->setAlignment(right_w, Qt::AlignVCenter);
    _order_buttons.push_back({take, o});
    return holder(row);
}

// Lists the day's orders grouped by client, in the order of met. A character without an order gets
// neither line nor heading, and if that holds for all of them a single line from Game fills the
// panel. Characters not yet met do not appear, because the caller leaves them out of met.
Widget* LocationScreen::build_commissions(const std::vector<std::string>& met) {
    Style& st = Style::get();
    Game& g = ctx_.game;
    Panel* p = light_panel();
    p->stack()->setSpacing(10);
    p->add(st.label(u8("今天的委托"), Style::TYPE_BUTTON, Style::INK, true));
    p->add(st.label(u8("接一单，今天就有进账。"), Style::TYPE_CAPTION, Style::INK_SOFT));
    bool any = false;
    const Record pool = g.pool_today();
    for (const std::string& cid : met) {
        // Orders come from two sources. The first loop takes those of the fixed table that are in
        // today's pool, the second adds pool entries whose id starts with "repeat_". rfind() with
        // position 0 can match only at the very start, so it works as a prefix test: "repeat_3"
        // passes and "a_repeat_3" does not.
        std::vector<Record> listed;
        for (const Record& o : g.tables().orders)
            if (get_str(o, "client") == cid && g.in_pool(o)) listed.push_back(o);
        for (const Record& o : pool)
            if (get_str(o, "client") == cid && get_str(o, "id").rfind("repeat_", 0) == 0)
                listed.push_back(o);
        if (listed.empty()) continue;
        any = true;
        p->add(st.hairline());
        p->add(st.label(qs(get_str(g.character(cid), "name", cid)), Style::TYPE_NOTE, Style::INK,
                        true));
        for (const Record& o : listed) p->add(build_order_row(o));
    }
    if (!any) p->add(wrapped(qs(g.no_commission_line()), Style::TYPE_SMALL, Style::INK_SOFT));
    return p;
}

// Returns null when nobody is met or there is no line to show, and the add helper in build() skips
// a null. The empty check also protects the modulo below from dividing by zero.
Widget* LocationScreen::build_idle(const std::vector<std::string>& met) {
    if (met.empty()) return nullptr;
    Game& g = ctx_.game;
    // The speaker changes with the day and stays the same within it: with three met characters,
    // day 7 picks index 1 and day 8 index 2.
    const std::string who = met[size_t(g.state().day) % met.size()];
    const std::string line = g.idle_line(who);
    if (line.empty()) return nullptr;
    Style& st = Style::get();
    Panel* p = light_panel();
    p->stack()->setSpacing(6);
    p->add(st.label(u8("%1 最近说").arg(qs(get_str(g.character(who), "name", who))),
                    Style::TYPE_MICRO, Style::INK_SOFT, true));
    p->add(wrapped(qs(line), Style::TYPE_NOTE, Style::INK));
    return p;
}

Widget* LocationScreen::build_placeholder() {
    Style& st = Style::get();
    Panel* p = light_panel();
    p->stack()->setSpacing(6);
    p->add(st.label(u8("这里暂时还没有认识的人"), Style::TYPE_BODY, Style::INK, true));
    p->add(wrapped(u8("去别的地方转转，说不定会遇到谁。"), Style::TYPE_SMALL, Style::INK_SOFT));
    return p;
}

// Creates the widgets in a fixed order: backdrop, top bar, scroll area, columns, then the first
// layout and the opening scenes. Cards are made for characters already met and for those who can
// be met now, while the commissions and the idle line use only those already met.
void LocationScreen::build() {
    Game& g = ctx_.game;
    const std::string id = loc_id_.toStdString();
    const Record& loc = g.location_by_id(id);
    const std::vector<std::string> chars = get_str_list(loc, "chars");

    build_backdrop();
    top_ = build_top_bar();
    top_->setParentItem(this);
    top_->setZValue(2);
    scroll_ = new TouchScroll(this);
    scroll_->setZValue(1);
    // Connected before panels_ is made, so a change in between must find the null check. The
    // handler covers only stamina and the panels; money, order buttons and cards wait for
    // stats_refresh() or refresh_top().
    on_change_ = g.state_changed.connect([this] {
        follow_stamina();
        if (panels_) panels_->refresh();
    });

    // Who counts as met is read before this build's meetings.
    std::vector<std::string> met;
    for (const std::string& c : chars)
        if (g.is_met(c)) met.push_back(c);

    auto* columns = hbox(COL_GAP);
    std::vector<QGraphicsLinearLayout*> cols;
    // A width of 0 means a column that expands, and a positive one fixes it at that width. The
    // layout is also kept in cols, in order from left to right, which the entrance loop below
    // relies on.
    auto column = [&](qreal width) {
        auto* c = vbox(ROW_GAP);
        Widget* w = holder(c);
        if (width > 0) {
            w->setMinimumWidth(width);
            w->setMaximumWidth(width);
            w->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        } else {
            w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        }
        columns->addItem(w);
        columns->setAlignment(w, Qt::AlignTop);
        cols.push_back(c);
        return c;
    };
    // Several builders return null for a part the place does not have. A layout refuses a null
    // item with a warning, so such a part is skipped here.
    auto add = [](QGraphicsLinearLayout* c, QGraphicsLayoutItem* w) {
        if (w) c->addItem(w);
    };

    if (id == "country") {
        QGraphicsLinearLayout* only = column(0);
        panels_ = new LocationPanels(ctx_, loc_id_, *this);
        if (Style::get().phone_arrangement()) {
            // The top bar shows the stamina already; the part-time card stands
            // beside the fishing spot, so both show without scrolling.
            add(only, panels_);
            // The second column is created only when there is something to put in it. Otherwise
            // the single expanding column keeps the whole width.
            QGraphicsLayoutItem* side = panels_->take_right_column();
            if (side) add(column(0), side);
        } else {
            park_bar_ = new StatBar;
            park_bar_->setMinimumHeight(36);
            Panel* bar_panel = light_panel();
            bar_panel->add(park_bar_);
            add(only, bar_panel);
            add(only, panels_);
        }
        // Needed a second time: when build_top_bar() called it, park_bar_ had not been made and so
        // received no values.
        follow_stamina();
    } else {
        QGraphicsLinearLayout* left = column(0);
        QGraphicsLinearLayout* right = column(RIGHT_W);
        int n = 0;
        // n++ is reached only for a character who gets a card, so skipped ones leave no pause in
        // the staggered entrance.
        for (const std::string& c : chars)
            if (g.is_met(c) || g.can_meet(c)) add(left, build_card(c, n++));
        if (met.empty() && id != "mall") add(left, build_placeholder());
        panels_ = new LocationPanels(ctx_, loc_id_, *this);
        if (id == "mall") {
            add(left, panels_);
            add(left, build_idle(met));
            add(right, build_commissions(met));
            // The part-time and stall cards stand under the commissions.
            add(right, panels_->take_right_column());
        } else {
            // The commissions lead their column: taking one is the place's main
            // action, so it must show without scrolling on a short canvas too.
            add(left, build_idle(met));
            add(right, build_commissions(met));
            add(right, panels_);
        }
        left->addStretch(1);
        right->addStretch(1);
    }
    if (panels_) {
        if (!panels_->has_panels()) panels_->hide();
        // A panel's wish for a rebuild goes out as this screen's own meet_done, so the host has
        // one signal to handle for both. A change of figures alone is dealt with here, without a
        // rebuild.
        connect(panels_, &LocationPanels::rebuild_requested, this, &LocationScreen::meet_done);
        connect(panels_, &LocationPanels::figures_changed, this, [this] { stats_refresh(); });
    }
    content_ = holder(columns);
    scroll_->set_content(content_);

    // Entrance: each column's children in turn.
    for (size_t c = 0; c < cols.size(); ++c) {
        // The first column starts at 0.04 and the others at 0.08, with 0.035 more per visible
        // widget, so the third one on the right enters at 0.15. Hidden widgets are passed over
        // without using up a step.
        double at = c == 0 ? 0.04 : 0.08;
        for (int i = 0; i < cols[c]->count(); ++i) {
            auto* w = dynamic_cast<QGraphicsWidget*>(cols[c]->itemAt(i));
            if (!w || !w->isVisible()) continue;
            // A widget marked _popped, or one already below full opacity, is left alone so that a
            // second entrance does not run over its own. It still advances the delay for the next
            // one.
            if (!w->property("_popped").toBool() && w->opacity() >= 1) Style::enter(w, at);
            at += 0.035;
        }
    }
    stats_refresh();
    relayout();

    // First meetings, then (when none opened) the arc scene.
    if (id != "country") {
        for (const std::string& c : chars)
            if (Record m = g.take_meet_for(c); !m.empty()) meetings_.push_back(std::move(m));
    }
    if (!meetings_.empty())
        show_next_meeting();
    else
        arc_hook();
}

// Does nothing until build() has made the top bar. The safe insets are added to the margins: on a
// canvas 1920 wide with a left inset of 44, l is 80, r is 36 and the width is 1804. The bar's
// height is asked for at that width, the scroll area gets the rest, and on a very short canvas its
// height stops at 0 instead of going negative.
void LocationScreen::relayout() {
    if (!top_) return;
    const Record ins = ctx_.game.safe_insets();
    const qreal l = MARGIN_X + get_int(ins, "left", 0), r = MARGIN_X + get_int(ins, "right", 0);
    const qreal t = MARGIN_TOP + get_int(ins, "top", 0);
    const qreal b = MARGIN_BOTTOM + get_int(ins, "bottom", 0);
    const qreal w = size().width() - l - r;
    const qreal top_h = top_->effectiveSizeHint(Qt::PreferredSize, QSizeF(w, -1)).height();
    top_->setGeometry(QRectF(l, t, w, top_h));
    const qreal y = t + top_h + 16;
    scroll_->setGeometry(QRectF(l, y, w, std::max(0.0, size().height() - y - b)));
    // Comes after setGeometry(), since the content has to be fitted to the new size.
    scroll_->refit();
}

// ---- figures ----

void LocationScreen::stats_refresh() {
    const RunState& s = ctx_.game.state();
    money_->set_text(u8("¥%1").arg(s.money));
    if (seen_money_ && *seen_money_ != s.money) Style::pulse(money_, 1.06, 0.18);
    if (seen_stamina_ && *seen_stamina_ != s.stamina) Style::pulse(stamina_, 1.05, 0.18);
    seen_money_ = s.money;
    seen_stamina_ = s.stamina;
    follow_stamina();
    refresh_order_buttons();
    if (panels_) panels_->refresh();
}

void LocationScreen::refresh_order_buttons() {
    const Game& g = ctx_.game;
    for (const OrderButtonEntry& e : _order_buttons) {
        auto* b = qobject_cast<CaptionButton*>(e.b.data());
        // An entry whose button has been destroyed yields null here and is skipped, so the list
        // need not be cleaned up when a row goes away.
        if (!b) continue;
        b->set_disabled(!order_takeable(g, e.order));
        b->set_caption(take_caption(g, e.order));
    }
}

// Brings the existing cards up to date without rebuilding the screen. Captions, tips and enabled
// states come from the same helpers as in build_card(), so the two agree; the two gift texts are
// written out in both places and must be changed together.
void LocationScreen::refresh_top() {
    stats_refresh();
    const Game& g = ctx_.game;
    for (const CardParts& c : cards_) {
        if (c.chat) {
            c.chat->set_disabled(!g.can_chat(c.cid));
            c.chat->set_caption(chat_caption(g, c.cid));
            c.chat->setToolTip(chat_tip(g));
        }
        if (c.gift) {
            const bool gave = gift_done_today(g, c.cid);
            c.gift->set_disabled(gave);
            c.gift->set_caption(gave ? u8("今天送过") : u8("送礼物"));
            c.gift->setToolTip(gave ? u8("今天已经送过她礼物了，明天再来。") : QString());
        }
        if (c.date) {
            c.date->set_disabled(!g.can_date(c.cid));
            c.date->set_caption(date_caption(g));
            c.date->setToolTip(date_tip(g));
        }
        const int aff = g.affinity_of(c.cid);
        if (c.affinity) c.affinity->set_values(aff, 100, u8("好感"));
        if (c.tier) c.tier->set_text(qs(g.tier_name(c.cid)));
        if (c.next) set_threshold(c.next, aff);
    }
}

// ---- meetings and the arc ----

void LocationScreen::show_next_meeting() {
    const Record m = meetings_.front();
    meetings_.pop_front();
    last_meet_ = qs(get_str(m, "id"));
    auto* card = new StoryCard(ctx_);
    card->setup(last_meet_, qs(get_str(m, "text")),
                Record{{"listen", get_str(m, "listen")}, {"joke", get_str(m, "joke")}});
    QPointer<LocationScreen> self(this);
    ctx_.cards->on_report(card, &View::closed, [this, self] {
        // Has to be the first step. The handler also captures this, which may be used only while
        // self shows that the screen is still alive.
        if (!self) return;
        if (!meetings_.empty()) {
            show_next_meeting();
            later_tutorial_refresh();
            return;
        }
        Game& g = ctx_.game;
        // Read into a local before meet_done goes out, because the host may replace this screen in
        // response. For the same reason only locals are used after the signal; g refers to the
        // Game itself and not to a member of the screen.
        const bool yu_last = last_meet_ == QLatin1String("yu");
        later_tutorial_refresh();
        Q_EMIT meet_done();
        if (g.tutorial_on() && yu_last) g.tutorial_enter_location("tea");
    });
    ctx_.cards->open(card);
}

// Opens at most one arc scene, and only outside the tutorial: in the office once rin is met, or in
// the tea place once yu is met and the arc is enabled. build() calls it only when no first meeting
// is waiting, so the two do not open on top of each other. An empty scene means there is nothing
// to show.
void LocationScreen::arc_hook() {
    Game& g = ctx_.game;
    if (g.tutorial_on()) return;
    Record scene;
    if (loc_id_ == QLatin1String("office") && g.is_met("rin"))
        scene = g.take_rin_arc_scene();
    else if (loc_id_ == QLatin1String("tea") && Game::yu_arc_enabled && g.is_met("yu"))
        scene = g.take_yu_arc_scene();
    if (scene.empty()) return;
    auto* v = new RinMeetView(ctx_);
    v->setup(scene);
    QPointer<LocationScreen> self(this);
    ctx_.cards->on_report(v, &View::done, [this, self] {
        if (!self) return;
        later_tutorial_refresh();
        Q_EMIT meet_done();
    });
    ctx_.cards->open(v);
}

// One frame later, so the coach looks at the screen that follows.
void LocationScreen::later_tutorial_refresh() {
    // The parent is preferred as owner of the timer because the callers send meet_done right
    // afterwards, and the screen may be gone by the next frame. The callback holds a pointer to
    // Game and not to the screen for the same reason.
    QObject* owner = parentObject() ? static_cast<QObject*>(parentObject()) : this;
    Game* g = &ctx_.game;
    clock::after(owner, 0, [g] { g->tutorial_refresh(); });
}

// ---- dates ----

void LocationScreen::toast(const QString& text) {
    ToastOptions opt;
    opt.hold = 0.8;
    Widget* t = show_toast(this, text, opt);
    if (t) t->setZValue(50);
}

// Shows an amount that fades in within 120 ms while it rises 80 units over one second, then fades
// out for 400 ms and is freed. -50 reads "-¥50", and 0 counts as a gain, "+¥0". Its z of 60 puts
// it above a toast at 50.
void LocationScreen::money_float(int amount) {
    Style& st = Style::get();
    const QString text = amount >= 0 ? u8("+¥%1").arg(amount) : u8("-¥%1").arg(-amount);
    Label* l =
        st.label(text, Style::TYPE_FLOAT, amount >= 0 ? Style::HOT_RED : Style::INK_SOFT, true);
    l->set_outline(Style::WHITE, 5);
    l->set_ignore_pointer(true);
    l->setParentItem(this);
    l->setZValue(60);
    const QSizeF s = l->effectiveSizeHint(Qt::PreferredSize);
    const QPointF at((size().width() - s.width()) / 2, size().height() * 0.45 - s.height() / 2);
    l->setGeometry(QRectF(at, s));
    l->setOpacity(0);
    // Without a start value the animation begins at the current one, which is why the opacity is
    // set to 0 just before. The label is the animation's parent, so the animation cannot outlive
    // the item it moves.
    auto* in = new QPropertyAnimation(l, "opacity", l);
    in->setEndValue(1.0);
    in->setDuration(120);
    in->start(QAbstractAnimation::DeleteWhenStopped);
    auto* rise = new QPropertyAnimation(l, "pos", l);
    rise->setEndValue(at - QPointF(0, 80));
    rise->setDuration(1000);
    rise->setEasingCurve(QEasingCurve::OutCubic);
    QPointer<Label> guard(l);
    connect(rise, &QAbstractAnimation::finished, l, [guard] {
        if (!guard) return;
        auto* out = new QPropertyAnimation(guard, "opacity", guard);
        out->setEndValue(0.0);
        out->setDuration(400);
        QObject::connect(out, &QAbstractAnimation::finished, guard, [guard] { free_later(guard); });
        out->start(QAbstractAnimation::DeleteWhenStopped);
    });
    rise->start(QAbstractAnimation::DeleteWhenStopped);
}

// Asks Game before opening anything. A refusal with a reason plays the bad sound and shows the
// reason as a toast, and one without a reason is passed over in silence.
void LocationScreen::press_date(const std::string& cid) {
    const Verdict v = ctx_.game.check_date(cid);
    if (!v) {
        if (v.reason.empty()) return;
        ctx_.play("bad");
        toast(qs(v.reason));
        return;
    }
    open_date_confirm(cid);
}

void LocationScreen::open_date_confirm(const std::string& cid) {
    // While a confirmation is still open a second press does nothing, not even a sound, so two
    // dialogs cannot stack up.
    if (confirm_) return;
    ctx_.play("page");
    auto* v = new DateConfirm(ctx_);
    v->setup(qs(cid));
    QPointer<LocationScreen> self(this);
    // Only done starts the date. A plain close has an empty handler, so backing out leaves the
    // game state untouched by this screen.
    ctx_.cards->on_report(v, &View::done, [self, cid] {
        if (self) self->begin_date(cid);
    });
    ctx_.cards->on_report(v, &View::closed, [] {});
    confirm_ = ctx_.cards->open(v);
}

// Called once the confirmation reports done. start_date() makes the final decision: an empty
// script is a refusal, otherwise the script goes to the date view, and meet_done follows when that
// view is done.
void LocationScreen::begin_date(const std::string& cid) {
    Game& g = ctx_.game;
    const Record script = g.start_date(cid);
    if (script.empty()) {
        // Refused without a charge: nothing opens and the figures stay as they are.
        stats_refresh();
        return;
    }
    auto* v = new DateView(ctx_);
    v->setup(qs(cid), script, true);
    QPointer<LocationScreen> self(this);
    ctx_.cards->on_report(v, &View::done, [self] {
        if (self) Q_EMIT self->meet_done();
    });
    ctx_.cards->open(v);
}

}  // namespace dl
