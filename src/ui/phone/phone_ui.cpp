/*
 * Builds the phone's frame once (backdrop, card, status line, head and scrolled list) and swaps
 * the page inside it. view_ names the page: open_app and go_back change it and call _rebuild,
 * which empties the list, runs the matching builder, applies the touch sizes and refits the scroll
 * area. build() must have made the frame before a page can be shown; until then _rebuild and
 * relayout do nothing. Leaving the phone or opening the settings is only signalled, so the owner
 * decides what happens next.
 */
#include "ui/phone/phone_ui.h"

#include <QGraphicsGridLayout>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <functional>

#include "kit/captions.h"
#include "kit/clock.h"
#include "kit/picture_cache.h"
#include "kit/style.h"
#include "kit/toast.h"
#include "model/game.h"
#include "ui/common/dim_layer.h"
#include "ui/common/touch_scroll.h"
#include "ui/phone/phone_tile.h"

namespace dl {

namespace {

// Frame
constexpr qreal CARD_MAX_W = 980, CARD_MAX_H = 860, CARD_INSET = 48;  // 24 free each side
constexpr int CARD_RADIUS = 42, CARD_FRAME = 8;
// Used for the card's box margins and again in page_width(), so the two agree on the room a row
// has.
constexpr qreal CARD_SIDE_MARGIN = 34;
constexpr qreal ROW_GAP = 9;
constexpr qreal HEAD_ICON = 64;
constexpr int FADE_MS = 220;
// Touch-size rule
constexpr int MIN_TEXT = Style::TYPE_CAPTION;
constexpr qreal MIN_BUTTON_H = 84;
// App grid
constexpr qreal STRIP_H = 120;
constexpr qreal TILE_GAP = 18;

// plate points at the colour instead of copying it. The colour is read only when the grid is
// built, so the table does not depend on the order in which static objects are initialised.
struct App {
    const char* id;
    const char* caption;
    const char* glyph;
    const QColor* plate;
    const char* icon;
};
// Array order is grid order, three to a row: "calendar" at index 4 lands in row 1, column 1.
// Except for "menu", an id is also the page name that open_app puts in view_, so it needs an entry
// in TITLES and a branch in _rebuild.
const App APPS[] = {
    {"chat", "社交", "聊", &Style::GRASS, "social"},
    {"shop", "网购", "购", &Style::GOLD_LIGHT, "shop"},
    {"mail", "邮件", "邮", &Style::APRICOT, "mail"},
    {"storage", "仓库", "仓", &Style::LILAC, "storage"},
    {"calendar", "日历", "历", &Style::SPRING, "calendar"},
    {"menu", "设置", "设", &Style::GREY, "settings"},
};

// Page id to head title. _rebuild also uses this as the list of known pages: an id not found here
// gets no content. "chat_one" and "gigs" have no tile in the grid.
const std::pair<const char*, const char*> TITLES[] = {
    {"apps", "手 机"}, {"chat", "社 交"},    {"chat_one", "聊 天"}, {"shop", "网 购"},
    {"mail", "邮 件"}, {"storage", "仓 库"}, {"calendar", "日 历"}, {"gigs", "接 单"},
};

// The city of the time of day in a strip across the top of the app grid.
class CityStrip : public Widget {
  public:
    explicit CityStrip(const QString& file) : file_(file), natural_(picture_size(file)) {
        set_ignore_pointer(true);
        setMinimumHeight(STRIP_H);
        setMaximumHeight(STRIP_H);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The rendered strip is kept and reused while it merely moves, so scrolling the page does
        // not run the load and scaling in paint() again.
        setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
        p->setRenderHint(QPainter::Antialiasing);
        p->setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath clip;
        clip.addRoundedRect(rect(), 26, 26);
        p->setClipPath(clip);
        const QSizeF r = size();
        // Without a valid picture size or with an empty strip there is no scale to work out.
        if (!natural_.isValid() || r.isEmpty()) return;
        // Read at the size the cover shows it, its excess cut off.
        const qreal cover = std::max(r.width() / natural_.width(), r.height() / natural_.height());
        // The picture is loaded in device pixels, so it stays sharp when the view is scaled. A
        // 1600x900 picture in a 900x120 strip has cover 0.5625; at view scale 1 it is asked for at
        // 900x507.
        const qreal dev = cover * view_scale(p, this);
        pm_ = pictures().load(file_, QSize(int(std::ceil(natural_.width() * dev)),
                                           int(std::ceil(natural_.height() * dev))));
        if (pm_.isNull()) return;
        // Worked out again from the pixmap really received, since rounding up changes its
        // proportions a little. For 900x507 in a 900x120 strip k is 1, and src is the middle band,
        // 900x120 starting at y 193.5.
        const qreal k = std::max(r.width() / pm_.width(), r.height() / pm_.height());
        const QSizeF s(r.width() / k, r.height() / k);
        const QRectF src((pm_.width() - s.width()) / 2, (pm_.height() - s.height()) / 2, s.width(),
                         s.height());
        p->drawPixmap(rect(), pm_, src);
        p->fillRect(rect(), Style::with_alpha(Style::NIGHT, 0.3));
    }

  private:
    QString file_;
    QSize natural_;
    QPixmap pm_;
};

// A fixed square that holds a head icon, so hiding the icon keeps the title centred.
Widget* icon_slot(Button* b) {
    auto* slot = new Widget;
    slot->setFlag(QGraphicsItem::ItemHasNoContents);
    slot->setMinimumSize(HEAD_ICON, HEAD_ICON);
    slot->setMaximumSize(HEAD_ICON, HEAD_ICON);
    // The button is a plain child placed by hand, not a layout item, and the slot owns it. Only
    // the slot's fixed size counts in the head row.
    b->setParentItem(slot);
    b->setGeometry(QRectF(0, 0, HEAD_ICON, HEAD_ICON));
    return slot;
}

}  // namespace

PhoneOverlay::PhoneOverlay(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("PhoneOverlay"));
    set_stop_pointer(true);
}

// Only a cancel key is taken; false leaves other keys to the caller. The key closes the phone from
// whichever page is shown and does not step back to the grid.
bool PhoneOverlay::unhandled_key(QKeyEvent* e) {
    if (!is_cancel(e)) return false;
    Q_EMIT close_pressed();
    return true;
}

void PhoneOverlay::build() {
    Style& st = Style::get();
    dim_ = new Backdrop(this, [this] { Q_EMIT close_pressed(); });  // a tap asks to close

    BoxStyle box = st.flat_style(Style::PAPER_2, CARD_RADIUS, CARD_FRAME, Style::INK);
    box.margins = QMarginsF(CARD_SIDE_MARGIN, 8 + CARD_FRAME, CARD_SIDE_MARGIN, 28);
    box.shadow_color = Style::with_alpha(Style::NIGHT, 0.35);
    box.shadow_size = 26;
    box.shadow_offset = QPointF(0, 12);
    card_ = new Panel(box, this);
    card_->setObjectName(QStringLiteral("PhoneCard"));
    // Keeps presses on the card from reaching the backdrop behind it, where a tap asks to close.
    card_->set_stop_pointer(true);
    card_->stack()->setSpacing(10);
    build_status(card_->stack());
    build_head(card_->stack());

    scroll_ = new TouchScroll;
    list_ = new Widget;
    list_->setFlag(QGraphicsItem::ItemHasNoContents);
    rows_ = vbox(ROW_GAP);
    list_->setLayout(rows_);
    scroll_->set_content(list_);
    card_->stack()->addItem(scroll_);
    // The scroll area takes the height left over by the status line and the head.
    card_->stack()->setStretchFactor(scroll_, 1);
    Style::pop_card(card_, 0.95, 0.2);
    // Comes last because it uses the head's button and title as well as the list and scroll area.
    // It shows the page set by set_view() before the phone was built, or the grid by default.
    _rebuild();
}

// The status line sits in the card above the scrolled list, so clear_page() does not remove it
// when the page changes.
void PhoneOverlay::build_status(QGraphicsLinearLayout* col) {
    Style& st = Style::get();
    const Game& g = ctx_.game;
    auto* row = hbox(10);
    status_left_ =
        st.label(QStringLiteral("第 %1 天 · %2").arg(g.state().day).arg(qs(g.phase_name())),
                 Style::TYPE_CAPTION, Style::INK_SOFT);
    row->addItem(status_left_);
    row->addStretch();
    row->addItem(st.label(QStringLiteral("● ● ●"), Style::TYPE_MICRO, Style::SAGE, true));
    row->addItem(st.label(QStringLiteral("100%"), Style::TYPE_CAPTION, Style::INK_SOFT, true));
    col->addItem(holder(row));
}

void PhoneOverlay::build_head(QGraphicsLinearLayout* col) {
    Style& st = Style::get();
    auto* row = hbox(12);
    back_ = st.icon_button(QStringLiteral("icon_back"), captions::BACK_TIP, int(HEAD_ICON), 38);
    connect(back_, &Button::clicked, this, &PhoneOverlay::go_back);
    row->addItem(icon_slot(back_));
    title_ = st.label(QStringLiteral("手 机"), Style::TYPE_TITLE, Style::INK, true);
    title_->set_align(Qt::AlignCenter);
    title_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    row->addItem(title_);
    row->setAlignment(title_, Qt::AlignVCenter);
    close_ = st.icon_button(QStringLiteral("icon_close"), captions::CLOSE_PHONE_TIP,
                            int(HEAD_ICON), 30, true);
    connect(close_, &Button::clicked, this, [this] { Q_EMIT close_pressed(); });
    row->addItem(icon_slot(close_));
    col->addItem(holder(row));
    col->addItem(st.hairline());
}

// A phone opened from a place has no grid to return to, so back closes it. Otherwise back leads
// straight to the grid, even from "chat_one", and forgets the character.
void PhoneOverlay::go_back() {
    if (from_location_) {
        Q_EMIT close_pressed();
        return;
    }
    view_ = QStringLiteral("apps");
    chat_char_.clear();
    _rebuild();
}

void PhoneOverlay::relayout() {
    // A resize can come before build(). dim_ is made before card_, so this one check covers both.
    if (!card_) return;
    const QSizeF s = size();
    dim_->setGeometry(QRectF(QPointF(), s));
    // In a 1440x810 view the card is 980 wide and 762 high, placed at (230, 24); only the height
    // is limited by the view there.
    const qreal w = std::min(CARD_MAX_W, s.width() - CARD_INSET);
    const qreal h = std::min(CARD_MAX_H, s.height() - CARD_INSET);
    card_->setGeometry(QRectF((s.width() - w) / 2, (s.height() - h) / 2, w, h));
    Style::center_pivot(card_);
    refit_page();
}

// ---- building a page ----

void PhoneOverlay::clear_page() {
    if (!rows_) return;
    while (rows_->count() > 0) rows_->removeAt(0);
    // Deferred: the press that asked for the new page may come from a row.
    for (QGraphicsItem* c : list_->childItems())
        if (auto* o = dynamic_cast<QGraphicsObject*>(c)) free_later(o);
}

void PhoneOverlay::add_row(QGraphicsLayoutItem* item) {
    // Being a child of list_ is what lets clear_page() find the row and touch_size() reach its
    // contents.
    if (auto* w = dynamic_cast<QGraphicsWidget*>(item)) w->setParentItem(list_);
    rows_->addItem(item);
}

// Row i gets base + step * i: with base 0.1 and step 0.05 the third row gets 0.2. It walks the
// layout, not the children of list_, because old rows awaiting deletion are still children.
void PhoneOverlay::stagger_rows(double base, double step) {
    if (keep_still_) return;
    for (int i = 0; i < rows_->count(); ++i)
        if (auto* w = dynamic_cast<QGraphicsWidget*>(rows_->itemAt(i)))
            Style::enter(w, base + step * i);
}

void PhoneOverlay::refit_page() {
    if (!scroll_) return;
    // Pending layout changes are applied first, so the scroll area has its current size when it
    // refits.
    if (card_->layout()) card_->layout()->activate();
    scroll_->refit();
}

// Walks the whole tree below root, raising labels under the scaled minimum text size and buttons
// under 84 high; larger ones keep their size. Labels inside a button are reached by the recursion.
// _rebuild passes only list_, so the 64-high head buttons are left alone.
void PhoneOverlay::touch_size(QGraphicsItem* root) {
    Style& st = Style::get();
    const int min_px = st.scaled(MIN_TEXT);
    for (QGraphicsItem* c : root->childItems()) {
        if (auto* l = dynamic_cast<Label*>(c); l && l->font_size() < min_px) {
            QFont f = l->text_font();
            f.setPixelSize(min_px);
            l->set_font(f);
        } else if (auto* b = dynamic_cast<Button*>(c)) {
            if (b->minimumHeight() < MIN_BUTTON_H) b->setMinimumHeight(MIN_BUTTON_H);
            if (b->preferredHeight() < MIN_BUTTON_H) b->setPreferredHeight(MIN_BUTTON_H);
        }
        touch_size(c);
    }
}

void PhoneOverlay::_rebuild(bool preserve_scroll) {
    if (!list_) return;
    // Read before the page is emptied, because refitting to other content can move the offset.
    const qreal offset = scroll_->scroll_y();
    QString title;
    for (const auto& [id, text] : TITLES)
        if (view_ == QLatin1String(id)) title = QString::fromUtf8(text);
    clear_page();
    back_->setVisible(view_ != QLatin1String("apps"));
    // An unknown page name leaves the list empty and the head with its former title.
    if (title.isEmpty()) return;
    title_->set_text(title);
    // Set only while the page builder runs: stagger_rows() reads it to leave the rows still after
    // a purchase.
    keep_still_ = preserve_scroll;
    if (view_ == QLatin1String("apps"))
        build_apps();
    else if (view_ == QLatin1String("chat"))
        build_friends();
    else if (view_ == QLatin1String("chat_one"))
        build_chat_one();
    else if (view_ == QLatin1String("shop"))
        build_shop();
    else if (view_ == QLatin1String("mail"))
        build_mail();
    else if (view_ == QLatin1String("storage"))
        build_storage();
    else if (view_ == QLatin1String("calendar"))
        build_calendar();
    else if (view_ == QLatin1String("gigs"))
        build_gigs();
    keep_still_ = false;
    // Must come before the refit, since larger text and taller buttons change the height of the
    // content.
    touch_size(list_);
    refit_page();
    if (preserve_scroll) {
        // Restored only after the refit, when the scroll area knows the new content's height.
        scroll_->set_scroll_y(offset);
        return;
    }
    scroll_->set_scroll_y(0);
    list_->setOpacity(0.0);
    // No start value is given, so the fade begins at the opacity of 0 set just above. The
    // animation belongs to list_ and deletes itself when it ends.
    auto* fade = new QPropertyAnimation(list_, "opacity", list_);
    fade->setEndValue(1.0);
    fade->setDuration(FADE_MS);
    fade->setEasingCurve(QEasingCurve::OutQuad);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void PhoneOverlay::toast(const QString& text) {
    show_toast(this, text, {.band_top = 280, .band_bottom = 380, .hold = 0.7, .grow = false});
}

// ---- app grid ----

void PhoneOverlay::build_apps() {
    Style& st = Style::get();
    const Game& g = ctx_.game;
    const QString city = qs(g.city_tex());
    // The grid simply moves up when the game names no city picture or the asset is absent.
    if (!city.isEmpty() && st.asset_exists(city)) add_row(new CityStrip(st.asset(city)));

    auto* grid = new QGraphicsGridLayout;
    grid->setContentsMargins(4, 6, 4, 6);
    grid->setSpacing(TILE_GAP);
    int i = 0;
    for (const App& app : APPS) {
        const QString id = QString::fromUtf8(app.id);
        const QString rel = QStringLiteral("assets/icons/apps/%1.png").arg(app.icon);
        // A null pixmap is allowed: the tile then has its glyph and plate to show, but has_dot()
        // is false even if dot is set.
        const QPixmap icon =
            st.asset_exists(rel)
                ? shown_picture(st.asset(rel), {AppTile::ICON_SIDE, AppTile::ICON_SIDE})
                : QPixmap();
        const bool dot = (id == QLatin1String("chat") && g.unread_count() > 0) ||
                         (id == QLatin1String("mail") && g.has_mail_ready());
        auto* tile = new AppTile(id, QString::fromUtf8(app.caption), QString::fromUtf8(app.glyph),
                                 *app.plate, icon, dot);
        connect(tile, &AppTile::opened, this, [this, id] { open_app(id); });
        grid->addItem(tile, i / 3, i % 3);
        // Tiles follow each other by 0.03, from 0.02 for the first to 0.17 for the sixth.
        Style::enter_pop(tile, 0.02 + 0.03 * i, 0.92);
        ++i;
    }
    add_row(holder(grid));
}

void PhoneOverlay::open_app(const QString& id) {
    ctx_.play("page");
    // The settings are no page of the phone: view_ is left as it is, so the grid remains the
    // current page.
    if (id == QLatin1String("menu")) {
        Q_EMIT menu_pressed();
        return;
    }
    view_ = id;
    _rebuild();
}

// Gives page builders a width even before the first layout, when size() is still zero: the
// 1440x810 fallback yields 980 - 2 * 34 = 912. It has to follow the width rule in relayout().
qreal PhoneOverlay::page_width() const {
    // The page's width before the card has its geometry: the same size rule.
    const QSizeF s = size().width() > 0 ? size() : QSizeF(1440, 810);
    return std::min(CARD_MAX_W, s.width() - CARD_INSET) - 2 * CARD_SIDE_MARGIN;
}

}  // namespace dl
