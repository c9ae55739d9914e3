/*
 * Plays one arc scene on the shared stage: a heading, the lines that the flags allow, then two
 * answers or a single button to go on. setup must come before build, which reads the stored scene.
 * An answer goes through choose, which records it, shows the reply and leaves only the button that
 * calls finish. finish emits done, at most once. Names, pictures, flags and recording go through
 * virtual methods, so a subclass can play another arc with the same flow.
 */
#include "ui/rel/rin_meet_view.h"

#include <utility>

#include "kit/style.h"
#include "model/game.h"
#include "ui/common/cinema_fx.h"
#include "ui/rel/relation_rules.h"

namespace dl {

namespace {
constexpr qreal BARS = 34;
constexpr int LINE_FONT = Style::TYPE_BODY;
const QColor& YOU_GREEN = Style::PLAYER_GREEN;
}  // namespace

RinMeetView::RinMeetView(const Ctx& ctx, QGraphicsItem* parent) : StageView(ctx, parent) {
    setObjectName(QStringLiteral("RinMeetView"));
}

void RinMeetView::setup(const dl::Record& scene) {
    // Anything but an object becomes an empty one, so later lookups fall back to their defaults
    // instead of meeting a wrong type.
    scene_ = scene.is_object() ? scene : Record::object();
}

const Record& RinMeetView::acts() const {
    return get_list(ctx_.game.tables().rin_arc_data, "acts");
}

const Record& RinMeetView::flags() const {
    return ctx_.game.state().rin_arc.flags;
}

QString RinMeetView::backdrop() const {
    const Game& g = ctx_.game;
    // A scene without a "bg" key counts as "office" and gets the afternoon picture. A key that
    // does not start with "office" yields an empty path, and the character's usual scene picture
    // is used.
    const std::string pic = arc_place_picture(get_str(scene_, "bg", "office"), "office");
    if (!pic.empty()) return qs(pic);
    return scene_picture(g, arc_id());
}

QString RinMeetView::line_text(const Record& line) const {
    return qs(get_str(line, "text"));
}

void RinMeetView::record_answer(const std::string& id, int index) {
    ctx_.game.resolve_rin_arc_choice(id, index);
}

void RinMeetView::record_seen(const std::string& id) {
    ctx_.game.mark_rin_arc_scene_seen(id);
}

QString RinMeetView::heading() const {
    const int day = ctx_.game.state().day;
    const std::string act = act_caption(acts(), day);
    return act.empty() ? QStringLiteral("第 %1 天").arg(day)
                       : QStringLiteral("第 %1 天 · %2").arg(day).arg(qs(act));
}

QString RinMeetView::title_text() const {
    // The title label exists only once the stage is built; before that the text is empty.
    return title_ ? title_->text() : QString();
}

QStringList RinMeetView::line_texts() const {
    QStringList out;
    // The column is null before build, which gives an empty list. After an answer the list also
    // holds her reply.
    for (int i = 0; body_col_ && i < body_col_->count(); ++i)
        if (auto* l = dynamic_cast<Label*>(body_col_->itemAt(i))) out << l->text();
    return out;
}

// Both build and finish rely on this count: fewer than two options means the scene has no choice.
int RinMeetView::option_count() const {
    return static_cast<int>(get_list(get_obj(scene_, "choice"), "options").size());
}

void RinMeetView::build() {
    Style& st = Style::get();
    Game& g = ctx_.game;
    StageLook look;
    look.picture = backdrop();
    look.dim = 0.5;
    look.vignette = 0.42;
    look.bokeh = 4;
    look.bars = BARS;
    look.badge = false;
    look.heading_top = true;
    // Has to run first: it creates the tag, the title, the panel and the column of lines that
    // everything below fills.
    build_stage(qs(arc_id()), qs(get_str(scene_, "expr", "calm")), look);
    tag_->set_text(heading());
    title_->set_text(qs(get_str(scene_, "title", "她好像有话想说")));

    Label* who = st.label(name_line(), Style::TYPE_BODY,
                          Style::readable(Style::hex(g.name_color(arc_id()))), true);
    // The last item on the left is given the rest of the row, so the empty label takes the spare
    // width and the name keeps its own.
    set_head({who, st.label({}, Style::TYPE_MICRO, Style::INK_SOFT)},
             st.label(side_caption(), Style::TYPE_MICRO, Style::INK_SOFT, true));

    for (const auto& l : visible_arc_lines(get_list(scene_, "lines"), flags(), chapter())) {
        // A line without a speaker is narration, set smaller and softer. "you" gets the player's
        // green, and any other speaker the normal ink.
        const std::string who_id = get_str(l, "who", "narrator");
        if (who_id == "narrator")
            add_line(line_text(l), LINE_FONT - 2, Style::INK_SOFT);
        else
            add_line(line_text(l), LINE_FONT, who_id == "you" ? YOU_GREEN : Style::INK);
    }

    const Record& choice = get_obj(scene_, "choice");
    if (option_count() >= 2) {
        const std::string prompt = get_str(choice, "prompt");
        if (!prompt.empty()) {
            Label* p = st.label(qs(prompt), Style::TYPE_CAPTION, Style::INK_SOFT);
            p->set_wrap(Label::Wrap::Anywhere);
            p->set_ignore_pointer(true);
            add_choice_item(p);
        }
        const Record& opts = get_list(choice, "options");
        // Only the first two options are offered, even if the scene lists more; choose accepts the
        // same two positions.
        for (int i = 0; i < 2; ++i) {
            Button* b = add_choice(qs(get_str(opts[static_cast<size_t>(i)], "t")), i == 0);
            connect(b, &Button::clicked, this, [this, i] { choose(i); });
        }
    } else {
        Button* b = add_choice(QStringLiteral("继续"), true);
        connect(b, &Button::clicked, this, [this] { finish(); });
    }
    CinemaFx::fade_in(this);
}

void RinMeetView::choose(int index) {
    // Ignores a second answer, an answer after the scene has reported, and any position without a
    // button.
    if (answered_ || reported_ || option_count() < 2 || index < 0 || index > 1) return;
    answered_ = true;
    const Record& opt = get_list(get_obj(scene_, "choice"), "options")[static_cast<size_t>(index)];
    // Recorded at the click, not on closing, so the answer already counts while her reply is being
    // read.
    record_answer(get_str(scene_, "scene_id"), index);
    // The button just clicked is among these and its signal is still running, so they are released
    // later rather than deleted on the spot.
    clear_choices();
    add_line(qs(get_str(opt, "reply")), LINE_FONT, Style::INK, true);
    refit_body(true);
    Button* b = add_choice(QStringLiteral("继续"), true);
    connect(b, &Button::clicked, this, [this] { finish(); });
    ctx_.play("good");
}

void RinMeetView::finish() {
    // Sets the mark and tests its old value in one step, so a second click cannot report again.
    if (std::exchange(reported_, true)) return;
    // A scene without a choice counts as seen once it is closed.
    if (option_count() < 2) record_seen(get_str(scene_, "scene_id"));
    // Kept last because the opener frees this view once it is done; no member should be touched
    // after it.
    Q_EMIT done();
}

}  // namespace dl
