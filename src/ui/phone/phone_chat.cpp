// The phone's friend list and one character's chat: topics, her reply, a
// follow-up in one of three tones, and the way back.
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

#include "kit/captions.h"
#include "kit/style.h"
#include "model/game.h"
#include "ui/common/portrait_frame.h"
#include "ui/common/stat_bar.h"
#include "ui/common/touch_scroll.h"
#include "ui/phone/phone_rules.h"
#include "ui/phone/phone_ui.h"

namespace dl {

namespace {

constexpr qreal FRIEND_PORTRAIT = 96;
constexpr qreal CHAT_PORTRAIT = 150;
constexpr qreal REPLY_PORTRAIT = 120;
constexpr qreal BUTTON_H = 84;
const QColor& ACCENT_RED = Style::ALERT_RED;
const QColor& GAIN_GREEN = Style::GAIN_GREEN;
// Keys into the follow-up record, in the order the buttons appear. The chosen one is handed on to
// _followup().
const char* const TONES[] = {"warm", "joke", "quiet"};

// A character without a name is shown by its id.
std::string name_of(const Game& g, const std::string& cid) {
    return get_str(g.character(cid), "name", cid);
}

// A bold accent-red line on a pale pink panel (the friend list's notices).
Panel* notice(const QString& text) {
    Style& st = Style::get();
    BoxStyle box = st.flat_style(Style::ROSE_SOFT, 16, 1, Style::ROSE_LINE);
    box.margins = QMarginsF(18, 12, 18, 12);
    auto* p = new Panel(box);
    Label* l = st.label(text, Style::TYPE_SMALL, ACCENT_RED, true);
    l->set_wrap(Label::Wrap::Anywhere);
    p->add(l);
    return p;
}

Label* wrapped(const QString& text, int size, const QColor& color, bool bold = false) {
    Label* l = Style::get().label(text, size, color, bold);
    l->set_wrap(Label::Wrap::Anywhere);
    return l;
}

// Beside her portrait in a reply row, in the overlay's space.
QPointF float_at(QGraphicsItem* overlay, QGraphicsItem* reply) {
    // The point is 120 x 0.7 = 84 across and 6 down in the row. The mapping needs the row in its
    // final place, so callers refit the page first.
    return overlay->mapFromItem(reply, QPointF(REPLY_PORTRAIT * 0.7, 6));
}

Button* tall_button(const QString& text, bool primary, int size = Style::TYPE_BODY) {
    Style& st = Style::get();
    Button* b = st.button(text, primary, size);
    b->setMinimumHeight(BUTTON_H);
    b->setPreferredHeight(BUTTON_H);
    st.juice_button(b);
    return b;
}

}  // namespace

Widget* PhoneOverlay::portrait(const QString& cid, const QString& face, bool badge, qreal side) {
    auto* f = new PortraitFrame(ctx_.game);
    f->setup(cid, face, badge);
    // Equal limits fix the size, so a row cannot stretch the portrait: a side of 96 gives 96 x
    // 110.4.
    f->setMinimumSize(side, side * 1.15);
    f->setMaximumSize(side, side * 1.15);
    f->set_ignore_pointer(true);
    return f;
}

std::string PhoneOverlay::_initial_chat_expr(const std::string& cid) const {
    return initial_chat_expr(ctx_.game, cid);
}

// ---- friend list ----

void PhoneOverlay::build_friends() {
    Style& st = Style::get();
    Game& g = ctx_.game;
    const int today = g.state().day;
    const Record& sched = g.state().scheduled_date;
    const std::string sched_cid = get_str(sched, "cid");
    // An empty id means no date is planned, so no notice is added. A date without a day counts as
    // today's.
    if (!sched_cid.empty())
        add_row(
            notice(qs(date_notice(name_of(g, sched_cid), get_int(sched, "day", today), today))));
    if (g.has_order_today()) {
        const std::string line = order_notice(g.pool_today(), [&g](const std::string& cid) {
            return get_str(g.character(cid), "name");
        });
        if (!line.empty()) add_row(notice(qs(line)));
    }

    for (const auto& [cid, ch] : g.tables().characters.items()) {
        // The "anon" entry and characters not yet met get no card.
        if (cid == "anon" || !g.is_met(cid)) continue;
        const QString id = qs(cid);
        const int aff = g.affinity_of(cid);
        Panel* card = st.compact_panel(Style::with_alpha(Style::WHITE, 0.92), 20);
        auto* row = hbox(16);
        auto* strip = new Panel(st.flat_style(Style::color(tier_color(g.tier_of(cid))), 4, 0));
        strip->setMinimumSize(8, 96);
        strip->setMaximumWidth(8);
        row->addItem(strip);
        Widget* face = portrait(id, qs(_initial_chat_expr(cid)), false, FRIEND_PORTRAIT);
        row->addItem(face);
        row->setAlignment(face, Qt::AlignVCenter);

        auto* col = vbox(5);
        col->addItem(st.label(qs(name_of(g, cid)), Style::TYPE_LEAD, Style::INK, true));
        col->addItem(st.label(QStringLiteral("好感 %1 ｜ %2").arg(aff).arg(qs(get_str(ch, "role"))),
                              Style::TYPE_CAPTION, Style::INK_SOFT));
        auto* bar = new StatBar;
        // The bar is kept as a rendered pixmap, so scrolling the list moves it without painting it
        // again.
        bar->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
        bar->set_values(aff, 100, QString());
        bar->setMinimumHeight(20);
        bar->setMaximumHeight(20);
        bar->setPreferredWidth(320);
        col->addItem(bar);
        auto* foot = hbox(14);
        foot->addItem(st.label(qs(next_stage_line(aff)), Style::TYPE_CAPTION, Style::INK_SOFT));
        const int unread = g.state().unread.get(cid, 0);
        if (unread > 0)
            foot->addItem(st.label(QStringLiteral("%1 条新消息").arg(unread), Style::TYPE_CAPTION,
                                   ACCENT_RED, true));
        foot->addStretch();
        col->addItem(holder(foot));
        Widget* text = holder(col);
        // The text column takes the spare width, which keeps the talk buttons lined up at the
        // right edge.
        text->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        row->addItem(text);
        row->setAlignment(text, Qt::AlignVCenter);

        Button* talk = tall_button(QStringLiteral("聊"), true, Style::TYPE_LEAD);
        talk->setMinimumWidth(120);
        talk->setMaximumWidth(120);
        row->addItem(talk);
        row->setAlignment(talk, Qt::AlignVCenter);
        card->stack()->addItem(row);
        add_row(card);
        // The id is captured by value, as the loop's variables are gone when the click comes. The
        // character and the view name are set before _rebuild(), because build_chat_one() reads
        // the character.
        connect(talk, &Button::clicked, this, [this, id] {
            chat_char_ = id;
            view_ = QStringLiteral("chat_one");
            _rebuild();
        });
    }
    stagger_rows(0.02, 0.035);
}

// ---- one character's chat ----

void PhoneOverlay::build_chat_one() {
    // Building this page also changes the game: it marks messages read, remembered lines told and
    // the after line seen, and it draws from the game's random numbers. A rebuild is therefore not
    // a plain redraw; it may drop lines and show another greeting or other topics.
    Style& st = Style::get();
    Game& g = ctx_.game;
    const std::string cid = chat_char_.toStdString();
    const int today = g.state().day;
    g.mark_read(cid);
    const std::string face = _initial_chat_expr(cid);

    auto* top = hbox(18);
    Widget* pic = portrait(chat_char_, qs(face), true, CHAT_PORTRAIT);
    top->addItem(pic);
    top->setAlignment(pic, Qt::AlignTop);
    BoxStyle bubble_box = st.flat_style(Style::PAPER_DIM, 22, 1, Style::HAIRLINE);
    bubble_box.margins = QMarginsF(20, 16, 20, 16);
    auto* bubble = new Panel(bubble_box);
    bubble->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bubble->stack()->setSpacing(6);
    bubble->add(
        st.label(QStringLiteral("%1 · 表情：%2").arg(qs(name_of(g, cid)), qs(face_caption(face))),
                 Style::TYPE_NOTE, ACCENT_RED, true));
    bubble->add(
        wrapped(qs(get_str(g.tables().expr_lines, face)), Style::TYPE_CAPTION, Style::INK_SOFT));

    const Record& dm = get_obj(g.state().date_memory, cid);
    const std::string choice = get_str(dm, "choice");
    // A date is recalled only if it has a choice, was not told yet, is fresh by a limit of 7 and
    // lies before today. With today 12, a memory of day 12 stays silent and one of day 11 passes
    // the day test. A record without a day counts as today's and is held back.
    if (!choice.empty() && !Game::memory_told(dm) && g.mem_fresh(dm, 7) &&
        get_int(dm, "day", today) < today) {
        std::string line = g.memory_voice_line(cid, "date", choice);
        // A character without a voiced line for this choice still recalls it, through a general
        // sentence that quotes the choice.
        if (line.empty()) line = "「上次约会你说『" + choice + "』，我记着呢。」";
        bubble->add(wrapped(qs(line), Style::TYPE_SMALL, Style::ROSE_DARK));
        // Marked only once the line is in the bubble. The record behind dm is not read after this
        // point.
        g.mark_memory_told(cid, "date_memory");
    }
    const Record& cm = get_obj(g.state().memory, cid);
    const std::string say = get_str(cm, "say");
    // The same tests for something said in a chat, with the shorter limit of 5. The two memories
    // are independent, so one visit can show both lines, the date first.
    if (!say.empty() && !Game::memory_told(cm) && g.mem_fresh(cm, 5) &&
        get_int(cm, "day", today) < today) {
        std::string line = g.memory_voice_line(cid, "chat", say);
        if (line.empty()) line = "「上次你说『" + say + "』，我想了很久。」";
        bubble->add(wrapped(qs(line), Style::TYPE_SMALL, Style::ROSE_DARK));
        g.mark_memory_told(cid, "memory");
    }
    const Record& script = g.chat_for(cid);
    const std::vector<std::string> greetings = get_str_list(script, "greetings");
    std::string greeting = get_str(script, "greeting", "……");
    // The list wins over the single greeting, and the dots stand in when the script has neither.
    // The check also keeps an empty list from being indexed.
    if (!greetings.empty())
        greeting = greetings[static_cast<size_t>(g.rng().below(int(greetings.size())))];
    bubble->add(wrapped(qs(greeting), Style::TYPE_BODY, Style::INK));
    top->addItem(bubble);
    add_row(holder(top));
    // Read here, answered on the room's card.
    const std::string waiting = waiting_message(g, cid);
    if (!waiting.empty())
        add_row(
            wrapped(QStringLiteral("她发来消息：%1").arg(qs(waiting)), 20, Style::ROSE_DARK, true));

    const std::string after = g.after_line(cid);
    if (!after.empty()) {
        add_row(wrapped(qs(after), Style::TYPE_NOTE, ACCENT_RED, true));
        // The line was copied into the label first, so marking it seen cannot take it off this
        // page.
        g.mark_after_seen(cid);
    }

    const std::string refusal = chat_refusal(g, cid);
    // A refusal ends the page here. The greeting, memories and waiting message above are still
    // shown, but no topic can be picked.
    if (!refusal.empty()) {
        add_row(wrapped(qs(refusal), Style::TYPE_NOTE, Style::INK_SOFT));
        return;
    }

    auto* head = hbox(8);
    head->addItem(st.label(QStringLiteral("怎么接话？"), Style::TYPE_BODY, Style::INK, true));
    head->addStretch();
    head->addItem(st.label(QStringLiteral("今天还能聊 %1 次").arg(g.chats_left()),
                           Style::TYPE_CAPTION, Style::INK_SOFT));
    add_row(holder(head));

    const Record& topics = get_list(script, "topics");
    auto* box = vbox(10);
    // The indices point into the script's full topic list, not at button positions. If 4 and 1 are
    // drawn, the first button sends 4, which is what pick_topic() passes on to the game.
    for (int i : pick_topics(int(topics.size()), [&g](int n) { return g.rng().below(n); })) {
        Button* b =
            tall_button(QStringLiteral("「%1」").arg(qs(get_str(topics[size_t(i)], "q"))), false);
        box->addItem(b);
        connect(b, &Button::clicked, this, [this, i] { pick_topic(i); });
    }
    Widget* topic_box = holder(box);
    topic_box->setObjectName(QStringLiteral("TutorialTopics"));
    add_row(topic_box);
}

Widget* PhoneOverlay::reply_row(const QString& face, const QString& line) {
    Style& st = Style::get();
    const Game& g = ctx_.game;
    auto* row = hbox(18);
    Widget* pic = portrait(chat_char_, face, true, REPLY_PORTRAIT);
    row->addItem(pic);
    row->setAlignment(pic, Qt::AlignTop);
    // Pops in with a slight overshoot while it fades in.
    pic->setScale(0.92);
    // Neither animation has a start value, so each begins from what is set here: scale 0.92 and
    // opacity 0. Setting them first also keeps the portrait from flashing at full strength.
    pic->setOpacity(0.0);
    // The middle of the portrait, so it grows evenly: 120 / 2 = 60 across, and 120 x 0.575 = 69 is
    // half of its height of 138.
    pic->setTransformOriginPoint(REPLY_PORTRAIT / 2, REPLY_PORTRAIT * 0.575);
    // Owned by the portrait, so clearing the page in mid-pop takes the animation with it. When it
    // ends by itself, the group frees itself and both its parts.
    auto* pop = new QParallelAnimationGroup(pic);
    auto* grow = new QPropertyAnimation(pic, "scale");
    grow->setEndValue(1.0);
    grow->setDuration(220);
    grow->setEasingCurve(QEasingCurve::OutBack);
    auto* fade = new QPropertyAnimation(pic, "opacity");
    fade->setEndValue(1.0);
    fade->setDuration(180);
    pop->addAnimation(grow);
    pop->addAnimation(fade);
    pop->start(QAbstractAnimation::DeleteWhenStopped);

    auto* col = vbox(6);
    col->addItem(st.label(QStringLiteral("她的表情：%1").arg(qs(face_caption(face.toStdString()))),
                          Style::TYPE_SMALL, ACCENT_RED, true));
    const std::string mood = get_str(g.tables().expr_lines, face.toStdString());
    // A face without a mood line gets no empty label, which would leave a gap in the column.
    if (!mood.empty()) col->addItem(wrapped(qs(mood), Style::TYPE_CAPTION, Style::INK_SOFT));
    col->addItem(wrapped(line, Style::TYPE_BUTTON, Style::INK));
    Widget* text = holder(col);
    text->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    row->addItem(text);
    Widget* w = holder(row);
    w->setObjectName(QStringLiteral("ChatReply"));
    return w;
}

void PhoneOverlay::pick_topic(int index) {
    Style& st = Style::get();
    Game& g = ctx_.game;
    const std::string cid = chat_char_.toStdString();
    const Record res = g.do_chat(cid, index);
    // An empty result means the game did not take the topic. Returning before clear_page() leaves
    // the topics on screen, with no sound played.
    if (res.empty()) return;
    const int gain = get_int(res, "aff", 0);
    ctx_.play("good");
    clear_page();
    Widget* reply = reply_row(qs(topic_reply_face(g, cid, gain)),
                              QStringLiteral("「%1」").arg(qs(get_str(res, "reply"))));
    add_row(reply);
    add_row(st.label(QStringLiteral("接着聊下去……（体力 -%1）").arg(g.chat_cost()),
                     Style::TYPE_SMALL, Style::INK_SOFT));
    add_row(st.label(QStringLiteral("你怎么接？"), Style::TYPE_BODY, Style::INK, true));
    // Fetched after do_chat(), so these are the follow-ups the game offers once the topic has been
    // taken.
    const Record more = g.chat_followups(cid);
    auto* box = vbox(10);
    for (const char* tone : TONES) {
        const Record& f = get_obj(more, tone);
        // A tone missing from the record gets no button, so there may be fewer than three, or
        // none.
        if (f.empty()) continue;
        Button* b = tall_button(QStringLiteral("「%1」").arg(qs(get_str(f, "say"))), false);
        box->addItem(b);
        // Copied into a string so that the lambda holds its own value when the click comes.
        const std::string t = tone;
        connect(b, &Button::clicked, this, [this, t] { _followup(t); });
    }
    if (box->count() > 0) {
        Widget* follow_box = holder(box);
        follow_box->setObjectName(QStringLiteral("ChatFollowups"));
        add_row(follow_box);
    } else {
        // The layout has no owner until holder() wraps it, so an unused one must be freed by hand.
        delete box;
    }
    // The order matters: the new rows are laid out, then the page returns to its top, and only
    // then does float_at() ask where the reply is. Asked earlier, it would map from a row not yet
    // in place.
    refit_page();
    page_area()->set_scroll_y(0);
    // Without a gain nothing floats up, so "+0" is never shown.
    if (gain > 0)
        st.float_text(this, QStringLiteral("+%1 好感").arg(gain), float_at(this, reply), ACCENT_RED,
                      Style::TYPE_BUTTON);
}

void PhoneOverlay::_followup(const std::string& tone) {
    Style& st = Style::get();
    Game& g = ctx_.game;
    const std::string cid = chat_char_.toStdString();
    // The record is looked up again by tone, not kept from pick_topic(). If it is empty, the
    // method leaves before changing the game or the page.
    const Record f = get_obj(g.chat_followups(cid), tone);
    if (f.empty()) return;
    const std::string say = get_str(f, "say");
    g.set_chat_memory(cid, say);
    // The figure shown below is what the game returns, not the script's own number, which counts
    // as 6 when missing.
    const int gain = g.add_chat_affinity(cid, get_int(f, "aff", 6));
    // Only a follow-up with "yu" at step 3 moves the tutorial on to 4. A chat with anyone else
    // leaves the step as it is.
    if (g.tutorial_on() && g.state().tutorial_step == 3 && cid == "yu") g.advance_tutorial(4);
    ctx_.play("good");
    clear_page();
    add_row(
        wrapped(QStringLiteral("你说：「%1」").arg(qs(say)), Style::TYPE_NOTE, Style::INK_SOFT));
    Widget* reply = reply_row(qs(followup_face(g, cid, tone)),
                              QStringLiteral("「%1」").arg(qs(get_str(f, "reply"))));
    add_row(reply);
    // Read after the credit above, so the total shown beside the gain is the current one.
    const int aff = g.affinity_of(cid);
    add_row(st.label(QStringLiteral("好感 +%1 ｜ 现在 %2").arg(gain).arg(aff), Style::TYPE_BODY,
                     GAIN_GREEN, true));
    const std::string flutter = g.flutter_line(cid);
    if (!flutter.empty())
        add_row(wrapped(QStringLiteral("（%1）").arg(qs(flutter)), Style::TYPE_SMALL,
                        Style::ROSE_DARK));
    Button* end = tall_button(
        from_location_ ? captions::BACK_TO_STREET : QStringLiteral("回到好友列表"), true);
    add_row(end);
    connect(end, &Button::clicked, this, [this] {
        // The way back matches the caption. A chat begun from a place closes the phone, while one
        // begun in the friend list sets the view to that list and rebuilds it. The return keeps
        // the first case from rebuilding a page that is about to go.
        if (from_location_) {
            Q_EMIT close_pressed();
            return;
        }
        view_ = QStringLiteral("chat");
        _rebuild();
    });
    // As in pick_topic(), layout and scrolling come before the floating text is placed.
    refit_page();
    page_area()->set_scroll_y(0);
    if (gain > 0)
        st.float_text(this, QStringLiteral("+%1 好感").arg(gain), float_at(this, reply), ACCENT_RED,
                      Style::TYPE_BUTTON);
}

}  // namespace dl
