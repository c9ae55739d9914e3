/*
 * Builds a dimmed, scrollable card with two columns, the ways out on the left and the sound
 * settings on the right. Leaving is reported by signals, except for quitting, which ends the
 * application here. A sound setting goes to the game state and, when a player object exists, to
 * that player too. The track buttons are then redrawn from the state, so the state decides what is
 * shown. build makes the widgets and relayout gives them their places.
 */
#include "ui/run/menu_overlay.h"

#include <QCoreApplication>
#include <QGraphicsGridLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <cmath>

#include "audio/music.h"
#include "audio/sfx.h"
#include "kit/modal_card.h"
#include "kit/style.h"
#include "model/game.h"
#include "ui/common/dim_layer.h"
#include "ui/common/touch_scroll.h"
#include "ui/common/value_slider.h"

namespace dl {

namespace {

constexpr qreal LEFT_W = 330, RIGHT_W = 560;
constexpr qreal ACTION_W = 300, ACTION_H = 62;
constexpr qreal PAGE_MARGIN = 40;  // at least the canvas margin every card keeps
constexpr qreal ICON = 34;
const char* const VERSION = "v0.9.41";
// Indexed by action button in left_column, so it needs one entry for each of the four; they step
// by 0.045.
constexpr double ENTER_AT[] = {0.05, 0.095, 0.14, 0.185};

QString percent(int v) {
    return QStringLiteral("%1%").arg(v);
}

// Gives a button the primary (rose) or the secondary look.
void restyle(Button* b, bool primary) {
    // Makes a throwaway button in the wanted look and copies its box and text colour state by
    // state. The real button keeps its caption, size and click connection. The model never gets a
    // parent, so it is deleted by hand.
    Button* model = Style::get().button(QString(), primary, Style::TYPE_NOTE);
    for (int s = 0; s < Button::StateCount; ++s) {
        const auto st = Button::State(s);
        b->set_box(st, model->box(st));
        b->set_text_color(st, model->text_color(st));
    }
    delete model;
}

}  // namespace

MenuOverlay::MenuOverlay(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {
    set_stop_pointer(true);
}

void MenuOverlay::build() {
    Style& st = Style::get();
    // Created before the scroll area, so it is painted underneath the card. The animation has no
    // start value and therefore runs from the zero opacity set here.
    dim_ = new DimLayer(this, Backdrop::DIM);
    dim_->setOpacity(0.0);
    auto* fade = new QPropertyAnimation(dim_, "opacity", dim_);
    fade->setEndValue(1.0);
    fade->setDuration(180);
    fade->start(QAbstractAnimation::DeleteWhenStopped);

    // The card lives on a page inside a scroll area, so that a card taller than the window can
    // still be reached in full.
    auto* scroll = new TouchScroll(this);
    auto* page = new Widget;
    scroll->set_content(page);
    scroll_ = scroll;

    BoxStyle box = st.panel_style(Style::PAPER_2, 30);
    // The phone's larger text needs the tighter frame to stay on its canvas.
    box.margins = st.phone_arrangement() ? QMarginsF(40, 22, 40, 20) : QMarginsF(40, 34, 40, 30);
    card_ = new Panel(box, page);
    card_->set_stop_pointer(true);
    auto* cols = hbox(34);
    cols->addItem(left_column());
    cols->addItem(st.hairline(true));
    cols->addItem(right_column());
    card_->stack()->addItem(cols);
    Style::pop_card(card_);
    cache_subtree(card_);
}

Widget* MenuOverlay::left_column() {
    Style& st = Style::get();
    const Game& game = ctx_.game;
    auto* col = vbox(st.touch_gap(10));
    col->addItem(st.micro_label(QStringLiteral("截稿日 · 30 天"), Style::ROSE));
    col->addItem(st.label(QStringLiteral("菜 单"), Style::TYPE_BANNER, Style::INK, true));
    day_ = st.label(QStringLiteral("第 %1 天 · 进度已自动保存").arg(game.state().day),
                    Style::TYPE_NOTE, Style::INK_SOFT);
    col->addItem(day_);
    col->addItem(spacer(0, 12));

    struct Entry {
        const char* caption;
        bool primary;
    };
    const Entry entries[] = {
        {"继续游戏", true}, {"成就回忆", false}, {"返回标题", false}, {"退出游戏", false}};
    // The order of entries fixes the indexes in actions_, which the connections below and
    // button(i) rely on. Adding or moving an entry means changing those, this bound and ENTER_AT
    // together.
    for (size_t i = 0; i < 4; ++i) {
        Button* b =
            st.button(QString::fromUtf8(entries[i].caption), entries[i].primary, Style::TYPE_LEAD);
        b->set_font(st.font(Style::TYPE_LEAD, false));
        b->setPreferredSize(ACTION_W, ACTION_H);
        st.juice_button(b);
        Style::enter(b, ENTER_AT[i]);
        col->addItem(b);
        actions_.push_back(b);
    }
    // Each state holds its own text colour, so the quit caption needs it set three times or it
    // would change under the pointer.
    actions_[3]->set_text_color(Button::Normal, Style::DANGER);
    actions_[3]->set_text_color(Button::Hover, Style::DANGER);
    actions_[3]->set_text_color(Button::Pressed, Style::DANGER);
    connect(actions_[0], &Button::clicked, this, [this] { Q_EMIT resume_pressed(); });
    connect(actions_[1], &Button::clicked, this, [this] { Q_EMIT album_pressed(); });
    connect(actions_[2], &Button::clicked, this, [this] {
        ctx_.play("page");
        Q_EMIT title_pressed();
    });
    connect(actions_[3], &Button::clicked, this, [this] {
        ctx_.play("page");
        // Asks the event loop to end with code 0; the call returns and this handler finishes
        // first.
        QCoreApplication::exit(0);
    });

    col->addStretch();
    // A touch arrangement has no Esc key to speak of.
    if (!st.phone_arrangement())
        col->addItem(
            st.label(QStringLiteral("Esc 返回游戏"), Style::TYPE_CAPTION, Style::INK_SOFT));
    col->addItem(st.label(QString::fromUtf8(VERSION), Style::TYPE_MICRO, Style::INK_SOFT));
    Widget* w = holder(col);
    w->setPreferredWidth(LEFT_W);
    return w;
}

Widget* MenuOverlay::slider_row(const QString& icon, const QString& caption, double value,
                                bool music) {
    Style& st = Style::get();
    auto* row = hbox(12);
    row->addItem(new Picture(
        st.picture(QStringLiteral("assets/ui/icons_v2/%1.png").arg(icon), {64, 64}), ICON));
    Label* cap = st.label(caption, Style::TYPE_BODY, Style::INK, true);
    cap->setPreferredWidth(56);
    row->addItem(cap);
    auto* slider = new ValueSlider;
    // Clamps a stored volume to 0..1 before turning it into a percentage. Rounding matters: 0.29 *
    // 100 falls just under 29 in floating point, and plain truncation would show 28.
    const int v = int(std::lround(std::clamp(value, 0.0, 1.0) * 100));
    slider->set_value(v);
    slider->setPreferredWidth(340);
    row->addItem(slider);
    Label* text = st.label(percent(v), Style::TYPE_NOTE, Style::INK_SOFT, true);
    text->setPreferredWidth(64);
    row->addItem(text);
    for (int i = 0; i < row->count(); ++i) row->setAlignment(row->itemAt(i), Qt::AlignVCenter);

    (music ? music_ : sound_) = slider;
    (music ? music_text_ : sound_text_) = text;
    // Connected after set_value above, so filling in the stored volume does not write it back. A
    // move to 35 shows 35% and stores 0.35. The game keeps the value even when there is no Music
    // or Sfx object to apply it to.
    connect(slider, &ValueSlider::value_changed, this, [this, text, music](int x) {
        text->set_text(percent(x));
        Game& g = ctx_.game;
        const double vol = x / 100.0;
        if (music) {
            if (Music* m = ctx_.music) m->set_volume(vol);
            g.set_music_vol(vol);
        } else {
            if (Sfx* s = ctx_.sfx) s->set_sfx_volume(vol);
            g.set_sfx_vol(vol);
        }
    });
    // Volumes change live during a drag, but the game is saved only on release, not at every step.
    // The click comes after the new volume is set, so on the sound row it lets the player hear the
    // result.
    connect(slider, &ValueSlider::released, this, [this] {
        ctx_.game.save_game();
        ctx_.play("click");
    });
    return holder(row);
}

Widget* MenuOverlay::right_column() {
    Style& st = Style::get();
    const Game& game = ctx_.game;
    auto* col = vbox(st.phone_arrangement() ? 8 : 12);
    col->addItem(st.label(QStringLiteral("声音"), Style::TYPE_HEADING, Style::INK, true));
    col->addItem(slider_row(QStringLiteral("icon_music"), QStringLiteral("音乐"),
                            game.state().music_vol, true));
    col->addItem(slider_row(QStringLiteral("icon_sfx"), QStringLiteral("音效"),
                            game.state().sfx_vol, false));

    // With no tracks this whole section is left out: tracks_ stays empty and now_ stays null,
    // which is why show_tracks tests now_.
    if (!Music::TRACKS.empty()) {
        col->addItem(st.micro_label(QStringLiteral("曲目")));
        auto* grid = new QGraphicsGridLayout;
        grid->setSpacing(st.touch_gap(10));
        for (size_t i = 0; i < Music::TRACKS.size(); ++i) {
            Button* b = st.button(Music::track_name(int(i)), false, Style::TYPE_NOTE);
            b->setPreferredSize(172, 52);
            st.juice_button(b);
            connect(b, &Button::clicked, this, [this, i] { pick_track(int(i)); });
            // Three to a row: track 4 lands in row 1, column 1, counting from zero.
            grid->addItem(b, int(i / 3), int(i % 3));
            tracks_.push_back(b);
        }
        col->addItem(holder(grid));
        now_ = st.label({}, Style::TYPE_SMALL, Style::INK_SOFT);
        col->addItem(now_);
        // Marks the stored choice at once; it must follow the creation of the buttons and of now_.
        show_tracks();
    }

    col->addItem(st.phone_arrangement() ? fixed_spacer(0, 4) : spacer(0, 4));
    col->addItem(st.micro_label(QStringLiteral("操作提示")));
    BoxStyle tip = st.flat_style(Style::PAPER_DIM, 14, 0);
    tip.margins = QMarginsF(16, 12, 16, 12);
    auto* tips = new Panel(tip);
    tips->stack()->setSpacing(6);
    tips->add(st.label(QStringLiteral("角色卡：点头像看档案，点聊天开始对话"), Style::TYPE_SMALL,
                       Style::INK));
    tips->add(
        st.label(QStringLiteral("手机：社交 / 邮件 / 仓库 / 日历"), Style::TYPE_SMALL, Style::INK));
    col->addItem(tips);
    col->addItem(
        st.label(QStringLiteral("设置与进度都会自动保存。"), Style::TYPE_CAPTION, Style::INK_SOFT));
    Widget* w = holder(col);
    w->setPreferredWidth(RIGHT_W);
    return w;
}

// The choice is stored first because show_tracks reads it back from the state. The volume is set
// before playing, so the track starts at the stored level. Without a Music object the choice is
// still kept and saved.
void MenuOverlay::pick_track(int i) {
    Game& g = ctx_.game;
    g.set_music_choice(i);
    if (Music* m = ctx_.music) {
        m->set_volume(g.state().music_vol);
        m->play_index(i);
    }
    g.save_game();
    ctx_.play("click");
    show_tracks();
}

void MenuOverlay::show_tracks() {
    const int choice = ctx_.game.state().music_choice;
    // Every button is restyled, not just the new one, so that the previous choice loses its
    // primary look.
    for (size_t i = 0; i < tracks_.size(); ++i) restyle(tracks_[i], int(i) == choice);
    if (now_) now_->set_text(QStringLiteral("正在播放：%1").arg(Music::track_name(choice)));
}

void MenuOverlay::relayout() {
    // Nothing can be placed until build has made both the scroll area and the card.
    if (!scroll_ || !card_) return;
    const QSizeF s = size();
    scroll_->setGeometry(QRectF(QPointF(), s));
    const QSizeF c = card_->effectiveSizeHint(Qt::PreferredSize);
    // The page is at least as tall as the view, and grows when the card and its two margins need
    // more. A card 700 high in a view of 720 gives a page of 780 with the card at y 40; in a view
    // of 900 the page stays 900 and the card sits at y 100.
    const QSizeF page(s.width(), std::max(s.height(), c.height() + 2 * PAGE_MARGIN));
    auto* content = static_cast<ScrollArea*>(scroll_)->content();
    content->resize(page);
    card_->setGeometry(
        QRectF(QPointF((page.width() - c.width()) / 2, (page.height() - c.height()) / 2), c));
    // Scaling of the card then works from its middle rather than its top left corner; it depends
    // on the size, so it is renewed on each layout.
    card_->setTransformOriginPoint(c.width() / 2, c.height() / 2);
    // Comes last, since the page size it has to fit has just changed.
    static_cast<ScrollArea*>(scroll_)->refit();
}

bool MenuOverlay::unhandled_key(QKeyEvent* e) {
    // The cancel key does the same as the resume button. Other keys are reported as unhandled.
    if (!is_cancel(e)) return false;
    Q_EMIT resume_pressed();
    return true;
}

}  // namespace dl
