/*
 * Plays one date from script to farewell: build draws the stage, choose_place settles where it
 * happens, answer applies the reply, and the last button emits done. A script with "where" skips
 * the choice of place and goes straight to choose_place. The members place_, answered_ and
 * reported_ are one-way latches, so a step already taken is ignored when it is asked for again.
 * Game holds the lasting state (affinity and memories), while the view keeps the chosen place and
 * the answers on offer. setup must come before build, which reads the id, the script and the paid
 * flag.
 */
#include "ui/rel/date_view.h"

#include <utility>

#include "kit/style.h"
#include "model/game.h"
#include "ui/common/cinema_fx.h"
#include "ui/rel/relation_rules.h"

namespace dl {

namespace {
// Added to the answer's own affinity when the chosen place is the one she prefers: an answer worth
// 10 then asks for 14.
constexpr int PLACE_BONUS = 4;
constexpr int INTRO_FONT = Style::TYPE_NOTE, LINE_FONT = Style::TYPE_BODY,
              REPLY_FONT = Style::TYPE_BUTTON;
// References, not copies, so binding them at start-up does not read Style's colours before they
// are initialised.
const QColor& ACCENT_RED = Style::ALERT_RED;
const QColor& AFTER_ROSE = Style::ROSE_MUTED;
const QColor& GAIN_GREEN = Style::GAIN_GREEN;
}  // namespace

DateView::DateView(const Ctx& ctx, QGraphicsItem* parent) : StageView(ctx, parent) {
    setObjectName(QStringLiteral("DateView"));
}

void DateView::setup(const QString& cid, const dl::Record& script, bool paid) {
    cid_ = cid;
    script_ = script;
    paid_ = paid;
}

// Reads the labels now in the body column, so the result changes as the date moves on. Items that
// are not labels are skipped, and before the column exists the list is empty.
QStringList DateView::story_texts() const {
    QStringList out;
    for (int i = 0; body_col_ && i < body_col_->count(); ++i)
        if (auto* l = dynamic_cast<Label*>(body_col_->itemAt(i))) out << l->text();
    return out;
}

void DateView::build() {
    Style& st = Style::get();
    Game& g = ctx_.game;
    const std::string cid = cid_.toStdString();
    // Kept for the whole date: answer compares place_ with it for the bonus, and a script that
    // names its place is entered with it.
    pref_ = g.date_pref_index(cid);
    // A script that says where it goes is drawn there and asks for no place.
    const std::string bg = g.place_bg(get_str(script_, "bg"));
    named_ = !get_str(script_, "where").empty();

    StageLook look;
    look.picture = bg.empty() ? scene_picture(g, cid) : qs(bg);
    look.dim = 0.46;
    look.vignette = 0.4;
    look.bokeh = 6;
    look.badge = true;
    look.portrait_delay = 0;
    look.portrait_from = 0.94;
    look.panel_delay = 0.04;
    look.panel_from = 0.97;
    // She asked you out: never the day's sad or tired face.
    const QString face = qs(get_str(script_, "face", g.affinity_of(cid) >= 80 ? "happy" : "smile"));
    build_stage(cid_, face, look);

    const QString name = qs(get_str(g.character(cid), "name", cid));
    tag_->set_text(QStringLiteral("约 会"));
    title_->set_text(name + QStringLiteral(" · 约会"));

    Label* who = st.label(name + QStringLiteral(" · 约会"), Style::TYPE_BODY,
                          Style::readable(Style::hex(g.name_color(cid))), true);
    Label* count = st.label(
        QStringLiteral("第 %1 次约会").arg(date_number(g.state().date_count.get(cid, 0), paid_)),
        Style::TYPE_CAPTION, Style::ROSE_DARK, true);
    std::vector<QGraphicsWidget*> head{who, count};
    // Price and stamina are shown for a bought date; an invited one leaves them out.
    if (paid_)
        head.push_back(st.label(
            QStringLiteral("¥%1 · %2 体力").arg(Game::DATE_COST).arg(g.date_stamina_cost()),
            Style::TYPE_CAPTION, ACCENT_RED, true));
    head.push_back(
        st.label({}, Style::TYPE_CAPTION, Style::INK_SOFT));  // takes the rest of the row
    set_head(head);

    if (!get_str(script_, "intro").empty())
        add_line(qs(get_str(script_, "intro")), INTRO_FONT, Style::INK_SOFT);
    // choose_place clears the body and writes the intro again, so the intro added above is not
    // doubled. Passing pref_ makes place_ equal to it, which means a named place earns the bonus.
    // A negative index would be refused there.
    if (named_) {
        CinemaFx::fade_in(this);
        choose_place(pref_);
        return;
    }
    add_line(QStringLiteral("「去哪儿？」她问。"), LINE_FONT, Style::INK);
    const Record& places = g.date_places(cid);
    // The button carries the index into date_places, and choose_place uses that same index to look
    // the place up, so the buttons must keep the table's order.
    for (int i = 0; i < static_cast<int>(places.size()); ++i) {
        Button* b = add_choice(qs(get_str(places[static_cast<size_t>(i)], "t")));
        connect(b, &Button::clicked, this, [this, i] { choose_place(i); });
    }
    // Staggers the entrance: three buttons get 0.06, 0.095 and 0.13.
    for (size_t i = 0; i < choice_items().size(); ++i)
        Style::enter(choice_items()[i], 0.06 + 0.035 * double(i));
    CinemaFx::fade_in(this);
}

void DateView::choose_place(int place) {
    Game& g = ctx_.game;
    const std::string cid = cid_.toStdString();
    const Record& at = named_ ? empty_record() : g.date_place(cid, place);
    // The first valid place wins. These checks come before anything is cleared, so a refused index
    // leaves the choices on screen. An empty record counts as refusal only when the script names
    // no place, since a named script has an empty record here by design.
    if (place_ >= 0 || place < 0 || (!named_ && at.empty())) return;
    // A named place was not clicked, so it makes no sound.
    if (!named_) ctx_.play("page");
    place_ = place;
    clear_choices();
    clear_body();
    if (!get_str(script_, "intro").empty())
        add_line(qs(get_str(script_, "intro")), INTRO_FONT, Style::INK_SOFT);
    if (!at.empty()) {
        // The picture and her face follow the place chosen: the old backdrop
        // (the first two children, cover and veil) gives way to the new one.
        const std::string bg = g.place_bg(get_str(at, "bg"));
        if (!bg.empty()) {
            // The child list is taken before the new backdrop is added, so entries 0 and 1 are
            // still the old cover and veil. They are hidden, not deleted.
            const QList<QGraphicsItem*> old = childItems();
            CinemaFx::backdrop(this, qs(bg), 0.46, false);
            for (int i = 0; i < 2 && i < old.size(); ++i) old[i]->setVisible(false);
        }
        if (!get_str(at, "face").empty()) set_face(qs(get_str(at, "face")));
        add_line(qs(get_str(at, "line")), LINE_FONT, Style::INK);
    }

    // One recall: the last date when it is fresh and not today, else a recent chat.
    std::string recall;
    // Names the memory that was used, so that it can be marked once its line is on screen; it
    // stays empty when neither memory qualifies.
    std::string told;
    const Record& dm = get_obj(g.state().date_memory, cid);
    const Record& cm = get_obj(g.state().memory, cid);
    const std::string choice = get_str(dm, "choice");
    const std::string say = get_str(cm, "say");
    // The day must be strictly earlier: a date remembered on day 12 is not recalled on day 12, and
    // the chat memory gets its turn instead. A memory already told is passed over as well.
    if (!choice.empty() && !Game::memory_told(dm) && g.mem_fresh(dm, 7) &&
        get_int(dm, "day", 0) < g.state().day) {
        told = "date_memory";
        recall = g.memory_voice_line(cid, "date", choice);
        if (recall.empty()) recall = "（她还记得上次你说的" + recall_quote(choice) + "。）";
    } else if (!say.empty() && !Game::memory_told(cm) && g.mem_fresh(cm, 4)) {
        told = "memory";
        recall = g.memory_voice_line(cid, "chat", say);
        // With no voice line, a bracketed text is an action, not speech, so it follows "你" without
        // quotation. The rfind at position 0 is a starts-with test for the full-width or the ASCII
        // bracket: "（笑了笑）" takes the first form, "晚安" the second.
        if (recall.empty())
            recall = say.rfind("（", 0) == 0 || say.rfind("(", 0) == 0
                         ? "（上次聊天，你" + say + "，她一直记着。）"
                         : "（上次聊天你说" + recall_quote(say) + "，她一直记着。）";
    }
    if (!recall.empty()) add_line(qs(recall), INTRO_FONT, ACCENT_RED);
    if (!told.empty()) g.mark_memory_told(cid, told);
    if (g.dated_yesterday(cid)) {
        const std::string chain = get_str(g.tables().dates_chain, cid);
        if (!chain.empty()) add_line(qs(chain), INTRO_FONT, ACCENT_RED);
    }
    // A script line containing "去哪儿" asks for the place, which is settled by now, so it is dropped
    // along with empty lines.
    for (const auto& l : get_list(script_, "lines")) {
        const std::string t = to_text(l);
        if (t.empty() || t.find("去哪儿") != std::string::npos) continue;
        add_line(qs(t), LINE_FONT, Style::INK);
    }

    // Kept in a member because the buttons pass just an index, which answer checks and looks up
    // here.
    answers_ = date_answers(script_, at);
    for (int i = 0; i < static_cast<int>(answers_.size()); ++i) {
        Button* b = add_choice(qs(get_str(answers_[static_cast<size_t>(i)], "t")));
        connect(b, &Button::clicked, this, [this, i] { answer(i); });
    }
    for (size_t i = 0; i < choice_items().size(); ++i)
        Style::enter(choice_items()[i], 0.03 + 0.025 * double(i));
}

void DateView::answer(int index) {
    // Needs a chosen place and accepts one answer per date, so the affinity cannot be gained
    // twice.
    if (answered_ || place_ < 0 || index < 0 || index >= static_cast<int>(answers_.size())) return;
    answered_ = true;
    Game& g = ctx_.game;
    const std::string cid = cid_.toStdString();
    const Record a = answers_[static_cast<size_t>(index)];
    const int bonus = place_ == pref_ ? PLACE_BONUS : 0;
    // An answer without "aff" counts as 10. The face below is chosen from this requested amount
    // and the affinity before the gain.
    const int asked = get_int(a, "aff", 10) + bonus;
    const int before = g.affinity_of(cid);
    set_face(qs(date_face(asked, before, face_book(g, cid))));
    // Remembered before the gain, as the chat does.
    g.set_date_memory(cid, get_str(a, "t"),
                      named_ ? get_str(script_, "where") : get_str(g.date_place(cid, place_), "t"));
    g.add_affinity(cid, asked);
    // Measured from the change in affinity, not taken from asked, so the player sees what was
    // really added. If 95 could rise no further than 100, asking for 14 would show +5.
    const int gain = g.affinity_of(cid) - before;
    Style::get().float_text(this, QStringLiteral("+%1 好感").arg(gain), float_point());
    ctx_.play("good");

    clear_choices();
    clear_body();
    if (!get_str(script_, "intro").empty())
        add_line(qs(get_str(script_, "intro")), INTRO_FONT, Style::INK_SOFT);
    add_line(qs(get_str(a, "reply")), REPLY_FONT, Style::INK);
    if (!get_str(a, "after").empty()) add_line(qs(get_str(a, "after")), INTRO_FONT, AFTER_ROSE);
    add_line(qs(date_gain_line(gain, bonus, g.affinity_of(cid))), Style::TYPE_NOTE, GAIN_GREEN,
             true);
    Button* back = add_choice(QStringLiteral("回去"), true);
    connect(back, &Button::clicked, this, [this] {
        // exchange returns the old value: the first click gets false and emits done, a second one
        // gets true and stops.
        if (std::exchange(reported_, true)) return;
        Q_EMIT done();
    });
    // The reply has replaced the longer story text, so the body is fitted again.
    refit_body();
}

}  // namespace dl
