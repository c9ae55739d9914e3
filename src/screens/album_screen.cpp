/*
 * Builds a scrolling album page with a gallery of confession cards above a grid of achievement
 * cards, under a fixed header with a back button, a memory button and an unlocked count. build()
 * creates the widgets once and keeps pointers to the header, scroller, page, heading and two
 * grids. relayout() then derives their geometry from the current size and the margins build()
 * stored, so it has nothing to work on until build() has run. Cards read their locked or open
 * state from the game while they are being made. Card and header buttons open further views
 * through the card host in ctx_.
 */
#include "screens/album_screen.h"

#include <QGraphicsGridLayout>
#include <QKeyEvent>
#include <QPainter>
#include <cmath>

#include "kit/captions.h"
#include "kit/card_host.h"
#include "kit/style.h"
#include "model/album_rules.h"
#include "model/game.h"
#include "ui/common/cover_picture.h"
#include "ui/common/portrait_frame.h"
#include "ui/common/touch_scroll.h"
#include "ui/story/gallery_confession_view.h"
#include "ui/story/memory_view.h"
#include "ui/story/story_archive_view.h"

namespace dl {

namespace {
constexpr qreal MARGIN_X = 48, MARGIN_TOP = 28, MARGIN_BOTTOM = 20;
constexpr qreal HEADER_H = 84;
constexpr qreal GRID_GAP = 16;
// Used twice: as the side margins of the gallery panel and in relayout(), which subtracts it on
// both sides to find the room for the columns. The two uses must agree or the cards overrun the
// panel.
constexpr qreal GALLERY_PAD = 28;
constexpr QSizeF FACE{92, 110};
constexpr qreal BADGE = 52;
constexpr qreal LOCK = 26;
constexpr int COLS = 3;

const QColor LOCKED_BG = Style::with_alpha(Style::LOCKED_PAPER, 0.96);
const QColor& HEAD_TEXT = Style::CREAM;

// Shared by both card grids. The zero margins and GRID_GAP spacing are what relayout() assumes
// when it divides the width, so a change here needs the same change there.
QGraphicsGridLayout* grid() {
    auto* g = new QGraphicsGridLayout;
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(GRID_GAP);
    for (int c = 0; c < COLS; ++c) g->setColumnStretchFactor(c, 1);
    return g;
}

// A locked client's portrait, greyed once at the resolution it is shown: an
// effect would grey it again on every frame painted above it (petals, fades).
class GreyPortrait : public PortraitFrame {
  public:
    using PortraitFrame::PortraitFrame;
    void paint(QPainter* p, const QStyleOptionGraphicsItem* o, QWidget* w) override {
        const QRectF br = boundingRect();
        // The square root of the determinant is the painter's uniform scale, whatever the
        // rotation; abs covers mirroring. At a scale of 2 the determinant is 4, the root is 2, and
        // a 92 by 110 rect is cached as 184 by 220 pixels.
        const qreal scale = std::sqrt(std::abs(p->worldTransform().determinant()));
        const QSize px = (br.size() * scale).toSize();
        if (px.isEmpty()) return;
        // The null image at the start never matches a non-empty size, so the first paint fills the
        // cache. Size is the only key: the face has to be set up before the first paint, as
        // gallery_card() does.
        if (grey_.size() != px) {
            grey_ = QImage(px, QImage::Format_ARGB32_Premultiplied);
            grey_.fill(Qt::transparent);
            // This separate painter starts at full opacity, so the item's own opacity stays out of
            // the cached pixels and is applied just once, when the image is drawn below.
            QPainter q(&grey_);
            q.scale(scale, scale);
            // Moves the rect's top left corner to the image's origin, since a bounding rect need
            // not start at 0, 0.
            q.translate(-br.topLeft());
            PortraitFrame::paint(&q, o, w);
            // greyed() writes straight into the pixels, so painting on the image has to be
            // finished first.
            q.end();
            greyed(grey_);
        }
        p->setRenderHint(QPainter::SmoothPixmapTransform);
        p->drawImage(br, grey_);
    }

  private:
    // A faint warm-grey silhouette: the grey kept to a narrow band, then
    // screened with the tint, as the locked cards have always looked.
    static void greyed(QImage& img) {
        const QColor tint = Style::LOCKED_GREY;
        const int tr = tint.red(), tg = tint.green(), tb = tint.blue();
        for (int y = 0; y < img.height(); ++y) {
            auto* px = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = px[x];
                const int a = qAlpha(c);
                // Fully transparent pixels have no colour to change, and the next line divides by
                // alpha.
                if (a == 0) continue;
                // Pixels are premultiplied, so the grey is divided by alpha first, with a cap at
                // 255 against rounding. The result lies between 132 and 170. A grey of 64 at alpha
                // 128 becomes 127, and 132 + 19 gives 151.
                const int g = 132 + std::min(255, qGray(c) * 255 / a) * 15 / 100;
                // Screens one tint channel over the grey, then multiplies by alpha again to keep
                // the premultiplied format valid. With g 151, t 100 and alpha 128 the screen gives
                // 192 and the stored value is 96.
                auto screen = [&](int t) { return (g + t - g * t / 255) * a / 255; };
                px[x] = qRgba(screen(tr), screen(tg), screen(tb), a);
            }
        }
    }
    QImage grey_;
};

// The expanding width lets one button fill its row or two share it, while the height stays fixed
// by policy.
Button* small_button(const QString& text) {
    Style& st = Style::get();
    Button* b = st.button(text, false, Style::TYPE_SMALL);
    b->setMinimumHeight(42);
    b->setPreferredHeight(46);
    b->setMaximumHeight(50);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return b;
}

}  // namespace

AlbumScreen::AlbumScreen(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("AlbumScreen"));
}

// Returns true only when the key was a cancel key and has been used up; every other key is left to
// the caller.
bool AlbumScreen::unhandled_key(QKeyEvent* e) {
    if (!is_cancel(e)) return false;
    Q_EMIT back_pressed();
    return true;
}

void AlbumScreen::build() {
    Style& st = Style::get();
    const Game& game = ctx_.game;
    const QString room = qs(game.room_tex());
    // The darkening layer is added only along with the picture. Both are created before the header
    // and scroller, so as earlier siblings they are painted beneath them.
    if (st.asset_exists(room)) {
        new CoverPicture(this, st.picture(room, {1440, 810}));
        new FillLayer(this, Style::with_alpha(Style::NIGHT, 0.55));
    }
    const Record insets = game.safe_insets();
    // The insets widen the base margins and count as 0 when absent. They are read here once;
    // relayout() reuses the stored sums.
    left_ = MARGIN_X + get_int(insets, "left", 0);
    right_ = MARGIN_X + get_int(insets, "right", 0);
    top_ = MARGIN_TOP + get_int(insets, "top", 0);
    bottom_ = MARGIN_BOTTOM + get_int(insets, "bottom", 0);

    // Header: back, trophy, title, the memory list, the count.
    auto* head = hbox(16);
    Button* back = st.icon_button(QStringLiteral("icon_back"), captions::BACK_TIP, 64, 36, true);
    connect(back, &Button::clicked, this, [this] { Q_EMIT back_pressed(); });
    head->addItem(back);
    head->setAlignment(back, Qt::AlignVCenter);
    const QString trophy = QStringLiteral("assets/icons/ui/trophy.png");
    if (st.asset_exists(trophy)) {
        auto* pic = new Picture(st.picture(trophy), 48);
        head->addItem(pic);
        head->setAlignment(pic, Qt::AlignVCenter);
    }
    Label* title = st.label(QStringLiteral("成 就"), Style::TYPE_HERO, HEAD_TEXT, true);
    head->addItem(title);
    head->setAlignment(title, Qt::AlignVCenter);
    head->addStretch();
    Button* memory = st.button(QStringLiteral("回 忆"), false, Style::TYPE_BODY);
    memory->setPreferredSize(150, 56);
    memory->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    st.juice_button(memory);
    connect(memory, &Button::clicked, this, [this] { open_memory(); });
    head->addItem(memory);
    head->setAlignment(memory, Qt::AlignVCenter);
    Label* count = st.label(QStringLiteral("%1 / %2")
                                .arg(album_unlocked_count(game))
                                .arg(game.tables().ach_items.size()),
                            Style::TYPE_BUTTON, HEAD_TEXT, true);
    count->set_align(Qt::AlignRight | Qt::AlignVCenter);
    head->addItem(count);
    head->setAlignment(count, Qt::AlignVCenter);
    header_ = holder(head, this);

    scroll_ = new TouchScroll(this);
    auto* col = vbox(18);
    col->addItem(gallery());
    // Kept in a field because its position is the scroll target in relayout().
    ach_heading_ = st.label(QStringLiteral("成 就"), Style::TYPE_HEADING, HEAD_TEXT, true);
    col->addItem(ach_heading_);
    col->addItem(achievements());
    col->addItem(spacer(0, 12));
    page_ = holder(col);
    scroll_->set_content(page_);
    Style::enter(header_);
    Style::enter(scroll_, 0.06);
}

void AlbumScreen::relayout() {
    // A relayout can come before build() has made the header, and then there is nothing to place.
    if (!header_) return;
    const QSizeF s = size();
    const qreal w = s.width() - left_ - right_;
    header_->setGeometry(QRectF(left_, top_, w, HEADER_H));
    const qreal y = top_ + HEADER_H + 10;
    // The scroller takes what is left under the header, but never less than 100. At a height of
    // 720 without insets, y is 122 and the scroller gets 578.
    scroll_->setGeometry(QRectF(left_, y, w, std::max<qreal>(100, s.height() - y - bottom_)));
    // Three equal columns, whatever their cards would like.
    const qreal gallery_inner = w - GALLERY_PAD * 2;
    // The gaps come off before the division. With w at 1184, an achievement column is (1184 - 32)
    // / 3 = 384, and a gallery column, with 56 of padding gone, is about 365.
    for (int c = 0; c < COLS; ++c) {
        gallery_grid_->setColumnFixedWidth(c, (gallery_inner - GRID_GAP * (COLS - 1)) / COLS);
        ach_grid_->setColumnFixedWidth(c, (w - GRID_GAP * (COLS - 1)) / COLS);
    }
    // Order matters: the column widths decide how text wraps and so the page height, the scroller
    // refits to that height, and only then is the heading's y good to scroll to.
    fit_height(page_, w);
    scroll_->refit();
    if (to_achievements_) scroll_->set_scroll_y(ach_heading_->y());
}

void AlbumScreen::scroll_to_achievements() {
    // The request is remembered, so it also works before build(): the first relayout after it does
    // the scrolling. The flag stays set, so later relayouts return to the heading too.
    to_achievements_ = true;
    if (built()) relayout();
}

// ---- the confession gallery ----

Widget* AlbumScreen::gallery() {
    Style& st = Style::get();
    const Game& game = ctx_.game;
    BoxStyle box = st.panel_style(Style::PAPER_2, 24);
    box.margins = QMarginsF(GALLERY_PAD, 22, GALLERY_PAD, 26);
    auto* panel = new Panel(box);
    panel->stack()->setSpacing(16);
    auto* head = hbox(14);
    head->addItem(st.label(QStringLiteral("告 白 图 鉴"), Style::TYPE_BUTTON, Style::INK, true));
    head->addItem(st.label(QStringLiteral("%1 / 9").arg(gallery_count(game)), Style::TYPE_BODY,
                           Style::ROSE, true));
    head->addStretch();
    panel->stack()->addItem(head);
    auto* g = grid();
    gallery_grid_ = g;
    int n = 0;
    for (const std::string& cid : gallery_ids(game)) {
        // Fills row by row: with three columns, n = 4 lands in row 1, column 1.
        g->addItem(gallery_card(cid), n / COLS, n % COLS);
        ++n;
    }
    panel->stack()->addItem(g);
    return panel;
}

Widget* AlbumScreen::gallery_card(const std::string& cid) {
    Style& st = Style::get();
    const Game& game = ctx_.game;
    const bool open = gallery_unlocked(game, cid);
    BoxStyle box = open ? st.flat_style(Style::WHITE, 18, 1, Style::HAIRLINE)
                        : st.flat_style(LOCKED_BG, 18, 1, Style::HAIRLINE);
    box.margins = QMarginsF(16, 14, 16, 14);
    auto* card = new Panel(box);
    // Ignoring the width hint keeps long text from pushing against the fixed column width.
    card->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    card->stack()->setSpacing(10);

    auto* row = hbox(14);
    // Both kinds are handled as a PortraitFrame; the grey version differs only in its virtual
    // paint().
    auto* face = open ? new PortraitFrame(game) : new GreyPortrait(game);
    face->setup(qs(cid), qs(game.pick_expr(cid)), false);
    face->setMinimumSize(FACE);
    face->setMaximumSize(FACE);
    if (!open) {
        face->setOpacity(0.45);
    }
    row->addItem(face);
    auto* text = vbox(6);
    text->addItem(
        st.label(open ? qs(get_str(game.character(cid), "name")) : QStringLiteral("？？？"),
                 Style::TYPE_LEAD, open ? Style::INK : Style::INK_SOFT, true));
    text->addItem(
        st.label(open ? QStringLiteral("恋人结局 · 已解锁") : QStringLiteral("完成她的结局"),
                 Style::TYPE_CAPTION, open ? Style::ROSE_DARK : Style::INK_SOFT));
    // Story progress is separate from the confession unlock, so a card that is still locked can
    // show progress and offer the story replay.
    const int progress = game.character_story_progress(cid);
    if (progress > 0)
        text->addItem(st.label(QStringLiteral("故事 %1 / 4").arg(progress), Style::TYPE_CAPTION,
                               Style::INK_SOFT));
    text->addStretch();
    row->addItem(holder(text));
    // Item 1 is the text holder, added after the face, and it takes all the spare width.
    row->setStretchFactor(row->itemAt(1), 1);
    card->stack()->addItem(row);

    if (progress > 0 || open) {
        auto* buttons = hbox(Style::get().touch_gap(10));
        // The click handlers run long after this call, so they capture their own copy of the id,
        // not the reference parameter.
        const QString id = qs(cid);
        if (progress > 0) {
            Button* story = small_button(QStringLiteral("故事回看"));
            Style::get().juice_button(story);
            connect(story, &Button::clicked, this, [this, id] { open_archive(id); });
            buttons->addItem(story);
        }
        if (open) {
            Button* again = small_button(QStringLiteral("回看告白"));
            Style::get().juice_button(again);
            connect(again, &Button::clicked, this, [this, id] { open_confession(id); });
            buttons->addItem(again);
        }
        card->stack()->addItem(buttons);
    }
    return card;
}

// ---- the achievements ----

Widget* AlbumScreen::achievements() {
    auto* g = grid();
    ach_grid_ = g;
    int n = 0;
    for (const Record& item : ctx_.game.tables().ach_items) {
        // Entries that are not objects are skipped without advancing n, so they leave no hole in
        // the grid.
        if (!item.is_object()) continue;
        g->addItem(achievement_card(item), n / COLS, n % COLS);
        ++n;
    }
    return holder(g);
}

Widget* AlbumScreen::achievement_card(const Record& item) {
    Style& st = Style::get();
    const std::string id = get_str(item, "id");
    // An achievement with no entry in the state counts as locked.
    const bool open = ctx_.game.state().achievements.get(id, false);
    BoxStyle box = open ? st.flat_style(Style::WHITE, 18, 2, Style::GOLD)
                        : st.flat_style(LOCKED_BG, 18, 0, Style::HAIRLINE);
    box.margins = QMarginsF(18, 14, 18, 16);
    auto* card = new Panel(box);
    card->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    card->stack()->setSpacing(8);

    auto* head = hbox(12);
    const QString badge = QStringLiteral("assets/icons/badges/%1.png").arg(qs(album_badge(id)));
    if (st.asset_exists(badge)) {
        auto* pic = new Picture(st.picture(badge), BADGE);
        if (!open) pic->setOpacity(0.42);
        head->addItem(pic);
        head->setAlignment(pic, Qt::AlignVCenter);
    }
    auto* lines = vbox(4);
    // An open card without a title falls back to its id; a locked one hides the title.
    Label* title = st.label(
        open ? QStringLiteral("★ ") + qs(get_str(item, "title", id)) : QStringLiteral("？？？"),
        Style::TYPE_NOTE, open ? Style::INK : Style::INK_SOFT, true);
    title->set_wrap(Label::Wrap::Anywhere);
    lines->addItem(title);
    lines->addItem(st.label(open ? QStringLiteral("★ 已解锁") : qs(get_str(item, "group")),
                            Style::TYPE_MICRO, open ? Style::GOLD_DARK : Style::INK_SOFT, open));
    head->addItem(holder(lines));
    // The badge is optional, so the text holder may be item 0 or 1. Taking the last item works
    // only while the lock has not yet been added.
    head->setStretchFactor(head->itemAt(head->count() - 1), 1);
    const QString lock = QStringLiteral("assets/ui/new/lock1.png");
    if (!open && st.asset_exists(lock)) {
        auto* pic = new Picture(st.picture(lock), LOCK);
        head->addItem(pic);
        head->setAlignment(pic, Qt::AlignVCenter);
    }
    card->stack()->addItem(head);

    // A locked card shows a hint looked up by id in place of the real description.
    Label* desc =
        st.label(open ? qs(get_str(item, "desc")) : QStringLiteral("线索：") + qs(album_hint(id)),
                 Style::TYPE_CAPTION, Style::INK_SOFT);
    desc->set_wrap(Label::Wrap::Anywhere);
    card->add(desc);
    // Takes up spare height, so the content stays at the top when a neighbour makes the row
    // taller.
    card->stack()->addStretch();
    return card;
}

// ---- overlays ----

void AlbumScreen::add_child_view(View* v) {
    if (!ctx_.cards) return;
    // The handler is empty: the album does no work of its own when a child view closes, and its
    // cards stay as built.
    ctx_.cards->on_report(v, &View::closed, [] {});
    ctx_.cards->open(v);
}

void AlbumScreen::open_memory() {
    add_child_view(new MemoryView(ctx_));
}

void AlbumScreen::open_archive(const QString& cid) {
    auto* v = new StoryArchiveView(ctx_);
    // The view is told whose story to show before it is handed to the card host.
    v->setup(cid);
    add_child_view(v);
}

void AlbumScreen::open_confession(const QString& cid) {
    auto* v = new GalleryConfessionView(ctx_);
    v->setup(cid);
    add_child_view(v);
}

}  // namespace dl
