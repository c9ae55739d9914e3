/*
 * Plays a first meeting: the text types itself out, two answers open when it ends, and the chosen
 * one changes her affinity and is replaced by her reply and a closing button. show_story() builds
 * everything once, either from build() with what setup() stored or by a direct call. The card lets
 * presses through to catcher_ beneath it, which finishes the typing, while hold_answers() decides
 * whether the buttons take a press themselves. answer() works once, and report() emits the closing
 * signal.
 */
#include "ui/story/story_card.h"

#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <functional>

#include "kit/style.h"
#include "model/game.h"
#include "ui/common/cinema_fx.h"
#include "ui/common/portrait_frame.h"
#include "ui/common/touch_scroll.h"
#include "ui/rel/stage_view.h"

namespace dl {

namespace {
constexpr qreal CARD_W = 900;
constexpr qreal STRIP_H = 118;
constexpr qreal PORTRAIT_W = 230, PORTRAIT_H = 306;
constexpr qreal TEXT_H = 170, TEXT_MIN_H = 90;
constexpr int TEXT_FONT = Style::TYPE_NOTE;

// The card's top strip: her place's picture cropped to fill, rounded on top.
class Strip : public Widget {
  public:
    // Equal minimum, preferred and maximum heights keep the strip at 118 while its width follows
    // the card. It ignores the pointer so that a press on it can reach the catcher.
    explicit Strip(QPixmap pm) : pm_(std::move(pm)) {
        set_ignore_pointer(true);
        setMinimumHeight(STRIP_H);
        setPreferredHeight(STRIP_H);
        setMaximumHeight(STRIP_H);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
        const QRectF r = rect();
        p->setRenderHint(QPainter::Antialiasing);
        p->setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath clip;
        clip.addRoundedRect(r, 16, 16);
        p->setClipPath(clip);
        // Without a picture the strip is filled with a plain colour and the crop below is skipped.
        if (pm_.isNull()) {
            p->fillRect(r, Style::PAPER_DIM);
            return;
        }
        // Scales the picture until it covers the strip, then maps the centred cut back to picture
        // pixels. A 1440 x 810 picture on a 900 x 118 strip scales to 900 x 506.25; the source is
        // then the full 1440 width and 188.8 rows starting at about 310.6.
        const QSizeF s = QSizeF(pm_.size()).scaled(r.size(), Qt::KeepAspectRatioByExpanding);
        const QRectF src((s.width() - r.width()) / 2 * pm_.width() / s.width(),
                         (s.height() - r.height()) / 2 * pm_.height() / s.height(),
                         r.width() * pm_.width() / s.width(),
                         r.height() * pm_.height() / s.height());
        p->drawPixmap(r, pm_, src);
        p->fillRect(r, Style::with_alpha(Style::CREAM, 0.12));
    }

  private:
    QPixmap pm_;
};

Button* answer_button(const QString& text) {
    Style& st = Style::get();
    Button* b = st.button(text, false, Style::TYPE_NOTE);
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumHeight(54);
    st.juice_button(b);
    return b;
}
}  // namespace

StoryCard::StoryCard(const Ctx& ctx, QGraphicsItem* parent) : ModalCard(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("StoryCard"));
    set_stop_pointer(true);
}

QString StoryCard::text_shown() const {
    return body_ ? body_->shown_text() : QString();
}

void StoryCard::show_story(const QString& cid, int, const QString& text,
                           const dl::Record& replies) {
    if (card_) return;  // filled once
    Style& st = Style::get();
    Game& g = ctx_.game;
    // Stored again because a direct call skips setup(), and answer() later needs the id and the
    // replies.
    cid_ = cid;
    text_ = text;
    replies_ = replies;
    const std::string id = cid.toStdString();
    const QString pic = scene_picture(g, id);
    CinemaFx::backdrop(this, pic, 0.46, false);
    CinemaFx::vignette(this, 0.38);

    // Any mouse button on the catcher shows the whole text. relayout() keeps it exactly under the
    // card.
    catcher_ = new TapCatcher(
        this, [this](QPointF) { CinemaFx::finish_typewrite(body_); }, Qt::AllButtons);
    card_ = st.panel(Style::with_alpha(Style::PAPER_2, 0.99), 22);
    card_->stack()->setSpacing(16);
    card_->add(new Strip(st.picture(pic, {1440, 810})));

    auto* row = hbox(26);
    auto* portrait = new PortraitFrame(g);
    portrait->setup(cid, QStringLiteral("calm"), true);
    portrait->set_ignore_pointer(true);
    portrait->setMinimumSize(PORTRAIT_W, PORTRAIT_H);
    portrait->setMaximumSize(PORTRAIT_W, PORTRAIT_H);
    row->addItem(portrait);

    auto* col = vbox(10);
    Panel* tag = st.effect_chip(QStringLiteral("初次见面"), Style::ROSE, Style::TYPE_MICRO);
    tag->set_ignore_pointer(true);
    col->addItem(tag);
    col->setAlignment(tag, Qt::AlignLeft);
    col->addItem(
        st.label(qs(get_str(g.character(id), "name", id)), Style::TYPE_TITLE, Style::INK, true));
    // A long meeting scrolls (drag or wheel); a tap on it still ends the typing.
    // Larger text (the phone's) gets a card as much larger, as far as the canvas allows.
    const qreal k = st.text_scale();
    auto* scroll = new TouchScroll;
    // The text area may shrink to 90 when the window is low. Its upper limit grows with the text
    // scale: at 1.2 it is 204 high and the card below 1080 wide.
    scroll->setMinimumHeight(TEXT_MIN_H);
    scroll->setPreferredHeight(TEXT_H * k);
    scroll->setMaximumHeight(TEXT_H * k);
    scroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    body_ = st.label({}, TEXT_FONT, Style::INK);
    body_->set_wrap(Label::Wrap::Anywhere);
    scroll->set_content(body_);
    connect(scroll, &TouchScroll::tapped, this, [this] { CinemaFx::finish_typewrite(body_); });
    // While it types, the text keeps its newest line in sight; the top fade
    // says the start lies above.
    connect(body_, &Label::shown_changed, this, [this] {
        // A negative count means no typing limit is set, so the reader's own scroll position is
        // left alone.
        if (body_->visible_chars() < 0) return;
        // With the newest line ending at 230 in a view 170 high, the text has to scroll to 60. It
        // only moves further down, never back up.
        const qreal below = body_->shown_bottom() - scroll_->size().height();
        if (below > scroll_->scroll_y()) scroll_->set_scroll_y(below);
    });
    // The handler above reads this field, so it has to be set before the typing starts.
    scroll_ = scroll;
    col->addItem(scroll);
    col->addItem(st.hairline());
    answer_col_ = vbox(10);
    answers_ = holder(answer_col_);
    const Record& labels = get_obj(g.tables().meet_choices, id);
    const QString listen = qs(get_str(labels, "listen", "认真听她说完"));
    const QString joke = qs(get_str(labels, "joke", "开个玩笑带过去"));
    // The default given to get_str stands in for a missing label; this check also covers one that
    // is present but empty.
    Button* a = answer_button(listen.isEmpty() ? QStringLiteral("认真听她说完") : listen);
    Button* b = answer_button(joke.isEmpty() ? QStringLiteral("开个玩笑带过去") : joke);
    connect(a, &Button::clicked, this, [this] { answer(0); });
    connect(b, &Button::clicked, this, [this] { answer(1); });
    answer_col_->addItem(a);
    answer_col_->addItem(b);
    col->addItem(answers_);
    auto* colw = holder(col);
    colw->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    row->addItem(colw);
    row->setStretchFactor(colw, 1);
    card_->stack()->addItem(row);

    // The answers wait for the whole text: until then a press on one falls
    // through to the catcher under the card, which shows the text whole.
    hold_answers(true);
    // The end callback refits the scroll area to the whole text and only then lets the answers
    // take presses.
    CinemaFx::typewrite(body_, text, g.speech_speed(id), 0.3, [this] {
        scroll_->refit();
        hold_answers(false);
    });
    open_card(card_, {.width = CARD_W * k, .margin = 20, .fade_in = true}, Tap::Dismisses);
    card_->set_ignore_pointer(true);    // the catcher under it takes presses on it
    backdrop()->stackBefore(catcher_);  // the catcher lies over the dim
    CinemaFx::fade_in(this);
}

void StoryCard::hold_answers(bool hold) {
    for (int i = 0; i < answer_col_->count(); ++i)
        if (auto* b = dynamic_cast<Button*>(answer_col_->itemAt(i))) {
            // A button that accepts no mouse button lets the press go on to what lies beneath it.
            // Hover is switched along with it, so a held answer does not react to the pointer.
            b->setAcceptedMouseButtons(hold ? Qt::NoButton : Qt::LeftButton);
            b->setAcceptHoverEvents(!hold);
        }
}

void StoryCard::answer(int which) {
    // Only 0 and 1 are answers. The flag is set before anything else happens, so a second call
    // cannot add affinity again.
    if (answered_ || !card_ || (which != 0 && which != 1)) return;
    answered_ = true;
    Style& st = Style::get();
    Game& g = ctx_.game;
    // answer() is public and may be called while the text is still typing; this brings the text to
    // its end first.
    CinemaFx::finish_typewrite(body_);
    g.add_affinity(cid_.toStdString(), which == 0 ? 3 : 1);
    ctx_.play("good");
    // Takes index 0 each time because removal moves the rest up. The widgets are freed later, not
    // here, since one of them may be the button whose click is still being handled.
    while (answer_col_->count() > 0) {
        QGraphicsLayoutItem* it = answer_col_->itemAt(0);
        answer_col_->removeAt(0);
        if (auto* w = dynamic_cast<QGraphicsWidget*>(it)) free_later(w);
    }
    std::string reply = get_str(replies_, which == 0 ? "listen" : "joke");
    // An absent or empty reply gets a stock line to match the answer given.
    if (reply.empty())
        reply = which == 0 ? "她愣了一下，然后笑了：「你还挺会听人说话的。」"
                           : "她翻了个白眼，但没真的生气。";
    Label* l = st.label(qs(reply), Style::TYPE_NOTE, Style::INK_SOFT);
    l->set_wrap(Label::Wrap::Anywhere);
    answer_col_->addItem(l);
    Button* keep = st.button(QStringLiteral("收好这段回忆"), true, Style::TYPE_BODY);
    keep->setMinimumHeight(56);
    keep->setFocusPolicy(Qt::NoFocus);
    st.juice_button(keep);
    connect(keep, &Button::clicked, this, [this] { report(); });
    answer_col_->addItem(keep);
    // The reply and the new button differ in height from the two answers, so the card and its
    // catcher are placed anew.
    relayout();
}

void StoryCard::report() {
    if (claim_report()) Q_EMIT closed();
}

bool StoryCard::dismiss() {
    report();
    return true;
}

bool StoryCard::unhandled_key(QKeyEvent* e) {
    // The cancel key never leaves a meeting unanswered (it would not come again).
    if (is_cancel(e) && !answered_) return true;
    return ModalCard::unhandled_key(e);
}

void StoryCard::relayout() {
    ModalCard::relayout();
    // A layout pass can come before show_story() has run; the catcher and the scroll area do not
    // exist then either.
    if (!card_) return;
    catcher_->setGeometry(card_->geometry());
    scroll_->refit();
}

void StoryCard::mousePressEvent(QGraphicsSceneMouseEvent* e) {
    // A press that reaches the view itself goes no further and also ends the typing.
    e->accept();
    CinemaFx::finish_typewrite(body_);
}

}  // namespace dl
