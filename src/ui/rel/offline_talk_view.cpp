/*
 * Runs a face-to-face chat: a greeting with topics, her reply with possible follow-ups, then a
 * closing line. Each stage types its text into the one label line_, and the choices lead through
 * pick_topic and pick_followup, which ask Game for the outcome and update her face. When she sees
 * you are tired or has no topics, offer_topics goes to end_line instead. The ways out meet in
 * end_talk, which emits closed once. A press on the view completes the line being typed, and the
 * hint above the text says what to do next.
 */
#include "ui/rel/offline_talk_view.h"

#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainter>

#include "kit/captions.h"
#include "kit/style.h"
#include "model/game.h"
#include "ui/common/cinema_fx.h"
#include "ui/rel/relation_rules.h"

namespace dl {

namespace {
constexpr qreal BARS = 28;
constexpr int LINE_FONT = Style::TYPE_LEAD;
constexpr qreal POSTER_W = 232, POSTER_H = 262;
constexpr qreal POSTER_TILT = 3.5;
const QColor& MUTED_ROSE = Style::ROSE_MUTED;
const QColor& ACCENT_RED = Style::ALERT_RED;

// The small card of the last design she got: stars, title, a swatch in its
// tone with the logo badge, and the layout kept. Drawn, and click-through.
class PosterCard : public Widget {
  public:
    // Takes the facts by value and moves them in, so the card does not depend on the record they
    // came from. The title is a child label, not painted text, because it may wrap; its height is
    // settled here, and paint places the swatch from its lower edge.
    PosterCard(QGraphicsItem* parent, PosterFacts f, QString logo)
        : Widget(parent), f_(std::move(f)), logo_(std::move(logo)) {
        set_ignore_pointer(true);
        resize(POSTER_W, POSTER_H);
        // The title is whole, on a second line when it needs one; the swatch gives way.
        Style& st = Style::get();
        const qreal pad = 16, w = POSTER_W - 2 * pad;
        title_ = st.label(qs(f_.title), Style::TYPE_SMALL, Style::INK, true);
        title_->set_wrap(Label::Wrap::Anywhere);
        title_->set_ignore_pointer(true);
        title_->setParentItem(this);
        // One line of the small caption plus a gap of 6: this must match the caption that paint
        // draws at the same padding, or the two would overlap.
        const qreal top = pad + QFontMetricsF(st.font(Style::TYPE_FINE, true)).height() + 6;
        title_->setPos(pad, top);
        fit_height(title_, w);
        // Drawn once: it only tilts and pops.
        setCacheMode(QGraphicsItem::ItemCoordinateCache);
    }
    // The shadow is painted outside the card's rectangle. The margin of 12 covers its size of 10,
    // since the cached image would cut off whatever lies beyond these bounds.
    QRectF boundingRect() const override { return rect().adjusted(-12, -12, 12, 12); }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
        Style& st = Style::get();
        p->setRenderHint(QPainter::Antialiasing);
        BoxStyle card = st.panel_style(Style::PAPER_2, 14);
        card.shadow_size = 10;
        card.paint(p, rect());
        const qreal pad = 16, w = rect().width() - 2 * pad;
        qreal y = pad;
        QFont small = st.font(Style::TYPE_FINE, true);
        p->setFont(small);
        p->setPen(Style::ROSE);
        const QFontMetricsF sm(small);
        p->drawText(QPointF(pad, y + sm.ascent()), QStringLiteral("你 做 的"));
        QFont starf = st.font(Style::TYPE_CAPTION, true);
        p->setFont(starf);
        p->setPen(Style::GOLD_DARK);
        const QString stars = QString(QStringLiteral("★")).repeated(f_.stars);
        const QFontMetricsF stm(starf);
        // drawText places the left end of the baseline, so the width of the stars is subtracted to
        // align them with the right padding.
        p->drawText(QPointF(pad + w - stm.horizontalAdvance(stars), y + stm.ascent() - 1), stars);
        y += sm.height() + 6;
        y = title_->geometry().bottom() + 8;
        const QColor tone = Style::color(qs(f_.swatch));
        // The swatch gets the height left between the title and the bottom caption. With y at 80
        // and a caption height of 14 that is 262 - 80 - 16 - 14 - 8 = 144; a second title line
        // makes it smaller.
        const QRectF sw(pad, y, w, rect().height() - y - pad - sm.height() - 8);
        p->setPen(Qt::NoPen);
        p->setBrush(tone);
        p->drawRoundedRect(sw, 10, 10);
        const qreal r = f_.logo_px / 2.0;
        p->setBrush(Style::PAPER_2);
        p->setPen(QPen(tone.darker(125), 3));
        p->drawEllipse(sw.center(), r, r);
        // The mark as the workbench set it, shrunk until it sits inside the ring.
        QFont logo = st.font(std::max(9, int(r * 0.8)), true);
        // Steps down one pixel at a time until the text fits 1.5 radii. For a logo_px of 60 the
        // radius is 30, so it starts at 24 and looks for a width of 45 or less. It ends at 9 even
        // if the text is still wider. The font must be sized in pixels: pixelSize() is -1 for one
        // sized in points, and the loop would not run.
        for (int px = logo.pixelSize(); px > 8; --px) {
            logo.setPixelSize(px);
            if (QFontMetricsF(logo).horizontalAdvance(logo_) <= 1.5 * r) break;
        }
        p->setFont(logo);
        // Ring and text are darker shades of the swatch's own tone, so they stand out from the
        // light badge without needing colours of their own.
        p->setPen(tone.darker(160));
        p->drawText(QRectF(sw.center() - QPointF(r, r), QSizeF(2 * r, 2 * r)), Qt::AlignCenter,
                    logo_);
        p->setFont(small);
        p->setPen(Style::INK_SOFT);
        p->drawText(QPointF(pad, rect().height() - pad - sm.descent()),
                    QStringLiteral("你留下的版本 · ") + qs(f_.layout));
    }

  private:
    PosterFacts f_;
    QString logo_;
    Label* title_ = nullptr;
};

}  // namespace

// The first order that matches both client and title and has a logo text wins. The name used
// otherwise has no further fallback, so the result is empty for a character without one.
QString poster_logo_text(const Game& g, const std::string& cid) {
    // The workbench sets the logo text of her order of that title; without one, her name.
    const Record& last = g.design_record(cid);
    const std::string title = get_str(last, "order_title");
    for (const Record& o : g.tables().orders)
        if (get_str(o, "client") == cid && get_str(o, "title") == title &&
            !get_str(o, "logo_text").empty())
            return qs(get_str(o, "logo_text"));
    return qs(get_str(g.character(cid), "name"));
}

OfflineTalkView::OfflineTalkView(const Ctx& ctx, QGraphicsItem* parent) : StageView(ctx, parent) {
    setObjectName(QStringLiteral("OfflineTalkView"));
}

void OfflineTalkView::setup(const QString& cid) {
    cid_ = cid;
}

// Empty until build has made the label; hint_text behaves the same way.
QString OfflineTalkView::line_text() const {
    return line_ ? line_->text() : QString();
}

QString OfflineTalkView::hint_text() const {
    return hint_ ? hint_->text() : QString();
}

bool OfflineTalkView::typing() const {
    return CinemaFx::is_typing(line_);
}

// The order matters at the end: offer_topics starts typing at once, so line_, hint_ and leave_
// must exist by then. build_stage likewise has to come before tag_ and title_ are used.
void OfflineTalkView::build() {
    Style& st = Style::get();
    Game& g = ctx_.game;
    const std::string cid = cid_.toStdString();
    const int aff = g.affinity_of(cid);

    StageLook look;
    look.picture = scene_picture(g, cid);
    look.dim = 0.48;
    look.vignette = 0.44;
    look.bokeh = 5;
    look.bars = BARS;
    look.badge = false;
    build_stage(cid_, qs(talk_opening_face(aff, face_book(g, cid))), look);
    if (!g.design_record(cid).empty()) add_poster();

    const std::string place = g.character_place_name(cid);
    const std::string name = get_str(g.character(cid), "name", cid);
    if (place.empty()) {
        // Hides the plate around the tag, not just its text, so that no empty plate is left; the
        // title then shows her name in place of the location.
        tag_->parentWidget()->hide();
        title_->set_text(qs(name));
    } else {
        tag_->set_text(QStringLiteral("日 常"));
        title_->set_text(qs(place));
    }

    Label* who =
        st.label(qs(name), Style::TYPE_BODY, Style::readable(Style::hex(g.name_color(cid))), true);
    hint_ = st.label(QStringLiteral("点击跳过"), Style::TYPE_CAPTION, Style::INK_SOFT);
    leave_ = st.button(QStringLiteral("离开"), false, Style::TYPE_SMALL);
    leave_->setFocusPolicy(Qt::NoFocus);
    st.juice_button(leave_);
    connect(leave_, &Button::clicked, this, [this] { end_talk(); });
    set_head({who, hint_}, leave_);

    // Read before the memory is marked as told. The mark is set whether or not there was a line to
    // show.
    const std::string memory = g.offline_memory_line(cid, 3);
    if (!memory.empty()) set_note(st.label(qs(memory), Style::TYPE_CAPTION, MUTED_ROSE, true));
    g.mark_memory_told(cid, 3);

    // Starts empty as the target for the typing; later stages reuse this same label.
    line_ = add_line({}, LINE_FONT, Style::INK);
    offer_topics();
    CinemaFx::fade_in(this);
}

void OfflineTalkView::add_poster() {
    const std::string cid = cid_.toStdString();
    auto* card = new PosterCard(this, poster_facts(ctx_.game.design_record(cid)),
                                poster_logo_text(ctx_.game, cid));
    // Pinned to the right edge: in a view 1920 wide, x is 1920 - 64 - 232 = 1624. The handler
    // below repeats the sum whenever the view's geometry changes, and having the card as its
    // context ends the connection when the card is destroyed.
    card->setPos(size().width() - 64 - POSTER_W, BARS + 30);
    // Tilt and pop both turn on the transform origin, so it is moved from the corner to the middle
    // of the card.
    card->setTransformOriginPoint(POSTER_W / 2, POSTER_H / 2);
    card->setRotation(POSTER_TILT);
    Style::enter_pop(card, 0.08, 0.9);
    connect(this, &QGraphicsWidget::geometryChanged, card,
            [this, card] { card->setPos(size().width() - 64 - POSTER_W, BARS + 30); });
}

// Types a new text and swaps the hint when it is finished. The later hint is stored first, so it
// is ready even if the typing ends at once, and the handler reads the member, not a captured copy.
// The text changes the height of the body, hence the new fit and layout.
void OfflineTalkView::type_line(const QString& text, const QString& after_hint) {
    after_hint_ = after_hint;
    hint_->set_text(QStringLiteral("点击跳过"));
    const double cps = ctx_.game.speech_speed(cid_.toStdString());
    CinemaFx::typewrite(line_, text, cps, 0.0, [this] { hint_->set_text(after_hint_); });
    refit_body();
    relayout();
}

void OfflineTalkView::finish_line() {
    CinemaFx::finish_typewrite(line_);
}

// Opens the talk in one of three ways. Too little stamina or an empty topic list ends in a single
// closing choice; otherwise the greeting is typed and a draw of topics becomes the buttons.
void OfflineTalkView::offer_topics() {
    Game& g = ctx_.game;
    const std::string cid = cid_.toStdString();
    const Record& topics = get_list(g.chat_for(cid), "topics");
    const TalkOpening open = talk_opening(g.state().chat_count, g.state().stamina, g.chat_cost(),
                                          static_cast<int>(topics.size()));
    if (open == TalkOpening::Tired) {
        std::string tired = get_str(g.chat_again(cid), "tired");
        if (tired.empty()) tired = "她看出你有点累了：「先回去休息吧。明天我还在。」";
        return end_line(qs(tired), QStringLiteral("听她的，先回去"));
    }
    if (open == TalkOpening::NoTopics)
        return end_line(QStringLiteral("她想了想，还是把话咽了回去：「今天先这样吧。」"),
                        QStringLiteral("那明天见"));

    type_line(qs(g.talk_greeting(cid)), QStringLiteral("点击选项接话"));
    // i is the position in the full topic list, which is what do_chat is given, not the button's
    // place on screen. If the draw were 4, 1 and 6, the second button would pass 1.
    for (int i : draw_topics(static_cast<int>(topics.size()), g.rng())) {
        const std::string q = get_str(topics[static_cast<size_t>(i)], "q");
        Button* b = add_choice(qs(talk_quote(q)));
        connect(b, &Button::clicked, this, [this, i] { pick_topic(i); });
    }
}

// The closing choice does the same as the leave button, so the latter is hidden to keep one way
// out on screen.
void OfflineTalkView::end_line(const QString& line, const QString& caption) {
    type_line(line, QString());
    leave_->hide();
    Button* b = add_choice(caption, true);
    connect(b, &Button::clicked, this, [this] { end_talk(); });
}

// The line in progress is completed first, so the greeting is not still typing when her reply
// takes over the label.
void OfflineTalkView::pick_topic(int index) {
    if (closed_) return;
    finish_line();
    Game& g = ctx_.game;
    const std::string cid = cid_.toStdString();
    const Record res = g.do_chat(cid, index);
    // A refused chat changes nothing on screen: no empty answer, no lost topics.
    if (res.empty()) return;
    ctx_.play("good");
    clear_choices();
    // The float appears for a real gain only; a chat that brings 0 still gets its reply and a new
    // face.
    const int gain = get_int(res, "aff", 0);
    set_face(qs(pick_new_face(topic_faces(cid, gain), face_.toStdString(), face_book(g, cid))));
    if (gain > 0)
        Style::get().float_text(this, QStringLiteral("+%1 好感").arg(gain), float_point());
    type_line(qs(talk_quote(get_str(res, "reply"))), QStringLiteral("她说完，等你接话。"));

    // Asked for after do_chat has succeeded, so the follow-ups belong to the chat just held.
    const Record more = g.chat_followups(cid);
    bool any = false;
    // The fixed order keeps the buttons in the same sequence each time. A tone without a record is
    // left out, so there can be from none to three of them.
    for (const char* tone : {"warm", "joke", "quiet"}) {
        const Record& f = get_obj(more, tone);
        if (f.empty()) continue;
        any = true;
        Button* b = add_choice(qs(talk_quote(get_str(f, "say"))));
        const QString t = QString::fromLatin1(tone);
        connect(b, &Button::clicked, this, [this, t] { pick_followup(t); });
    }
    // Without follow-ups the reply is the end, so one closing button takes the place of the
    // choices and of the leave button.
    if (!any) {
        leave_->hide();
        Button* b = add_choice(QStringLiteral("收 好"), true);
        connect(b, &Button::clicked, this, [this] { end_talk(); });
    }
}

void OfflineTalkView::pick_followup(const QString& tone) {
    if (closed_) return;
    finish_line();
    Game& g = ctx_.game;
    const std::string cid = cid_.toStdString();
    // Looked up again by tone, because the button holds just its name. The record is copied, so
    // the calls below that change the game's state cannot alter it midway.
    const Record f = get_obj(g.chat_followups(cid), tone.toStdString());
    if (f.empty()) return;
    // Remembered before the gain, so the line survives a save taken in between.
    g.set_chat_memory(cid, get_str(f, "say"));
    // Two amounts are in play: asked, 6 when the record gives none, picks the face, while gain,
    // what Game really added, goes into the texts. If 6 were asked and 2 granted, the screen would
    // say +2 but her face would answer to 6.
    const int asked = get_int(f, "aff", 6);
    const int gain = g.add_chat_affinity(cid, asked);
    if (gain > 0)
        Style::get().float_text(this, QStringLiteral("+%1 好感").arg(gain), float_point());
    ctx_.play("good");
    set_face(qs(pick_new_face(followup_faces(cid, asked, tone.toStdString()), face_.toStdString(),
                              face_book(g, cid))));
    clear_choices();
    QString text = qs(talk_quote(get_str(f, "reply")));
    // Joined to the reply by a blank line, so both are typed as one text and one press completes
    // them.
    if (!get_str(f, "after").empty()) text += QStringLiteral("\n\n") + qs(get_str(f, "after"));
    // The total is read after the gain was added, so it already includes it. It stays hidden until
    // the typing is done.
    type_line(text, QStringLiteral("好感 +%1 ｜ 现在 %2").arg(gain).arg(g.affinity_of(cid)));
    leave_->hide();
    const std::string flutter = g.flutter_line(cid);
    if (!flutter.empty()) {
        Label* l = Style::get().label(QStringLiteral("（%1）").arg(qs(flutter)),
                                      Style::TYPE_CAPTION, MUTED_ROSE, true);
        // Sits among the choices but is no button: it ignores the pointer, so a press on it can
        // still reach the view and finish the line.
        l->set_wrap(Label::Wrap::Anywhere);
        l->set_ignore_pointer(true);
        add_choice_item(l);
    }
    Button* b = add_choice(captions::BACK_TO_STREET, true);
    connect(b, &Button::clicked, this, [this] { end_talk(); });
}

// Buttons and the cancel key both lead here. The flag is set before the signal, and the two pick
// methods check it, so nothing more is gained once the talk has ended.
void OfflineTalkView::end_talk() {
    if (closed_) return;
    closed_ = true;
    Q_EMIT closed();
}

// Cancel leaves the talk at any stage, even while a line is typing. The key counts as handled even
// when the talk is already closed.
bool OfflineTalkView::unhandled_key(QKeyEvent* e) {
    if (!is_cancel(e)) return false;
    end_talk();
    return true;
}

// Accepting the press keeps it from items beneath the view. With no line being typed it has no
// other effect.
void OfflineTalkView::mousePressEvent(QGraphicsSceneMouseEvent* e) {
    e->accept();
    if (typing()) finish_line();
}

}  // namespace dl
