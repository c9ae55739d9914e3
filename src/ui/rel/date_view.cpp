#include "ui/rel/date_view.h"

#include <utility>

#include "kit/style.h"
#include "model/game.h"
#include "ui/common/cinema_fx.h"
#include "ui/rel/relation_rules.h"

namespace dl {

namespace {
constexpr int PLACE_BONUS = 4;
constexpr int INTRO_FONT = 20, LINE_FONT = 23, REPLY_FONT = 26;
const QColor ACCENT_RED(0xC2, 0x5B, 0x4E);
const QColor AFTER_ROSE(0x8A, 0x6A, 0x72);
const QColor GAIN_GREEN(0x4E, 0x8A, 0x5C);
}  // namespace

DateView::DateView(const Ctx& ctx, QGraphicsItem* parent) : StageView(ctx, parent) {
    setObjectName(QStringLiteral("DateView"));
}

void DateView::setup(const QString& cid, const dl::Record& script, bool paid) {
    cid_ = cid;
    script_ = script;
    paid_ = paid;
}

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
    pref_ = g.date_pref_index(cid);

    StageLook look;
    look.picture = scene_picture(g, cid);
    look.dim = 0.46;
    look.vignette = 0.4;
    look.bokeh = 6;
    look.badge = true;
    look.portrait_delay = 0;
    look.portrait_from = 0.94;
    look.panel_delay = 0.04;
    look.panel_from = 0.97;
    const QString face = g.affinity_of(cid) >= 80 ? QStringLiteral("happy") : qs(g.pick_expr(cid));
    build_stage(cid_, face, look);

    const QString name = qs(get_str(g.character(cid), "name", cid));
    tag_->set_text(QStringLiteral("约 会"));
    title_->set_text(name + QStringLiteral(" · 约会"));

    Label* who = st.label(name + QStringLiteral(" · 约会"), 22,
                          QColor(QStringLiteral("#") + qs(g.name_color(cid))), true);
    who->set_outline(who->color().darker(175), 2);
    Label* count = st.label(
        QStringLiteral("第 %1 次约会").arg(date_number(g.state().date_count.get(cid, 0), paid_)),
        16, Style::ROSE, true);
    std::vector<QGraphicsWidget*> head{who, count};
    if (paid_)
        head.push_back(
            st.label(QStringLiteral("¥%1 · %2 体力").arg(Game::DATE_COST).arg(g.action_cost(30)),
                     16, ACCENT_RED, true));
    head.push_back(st.label({}, 16, Style::INK_SOFT));  // takes the rest of the row
    set_head(head);

    if (!get_str(script_, "intro").empty())
        add_line(qs(get_str(script_, "intro")), INTRO_FONT, Style::INK_SOFT);
    add_line(QStringLiteral("「去哪儿？」她问。"), LINE_FONT, Style::INK);
    for (int i = 0; i < static_cast<int>(Game::DATE_PLACES.size()); ++i) {
        Button* b = add_choice(qs(get_str(Game::DATE_PLACES[static_cast<size_t>(i)], "t")));
        connect(b, &Button::clicked, this, [this, i] { choose_place(i); });
    }
    for (size_t i = 0; i < choice_items().size(); ++i)
        Style::enter(choice_items()[i], 0.06 + 0.035 * double(i));
    CinemaFx::fade_in(this);
}

void DateView::choose_place(int place) {
    if (place_ >= 0 || place < 0 || place >= static_cast<int>(Game::DATE_PLACES.size())) return;
    Game& g = ctx_.game;
    const std::string cid = cid_.toStdString();
    ctx_.play("page");
    place_ = place;
    clear_choices();
    clear_body();
    if (!get_str(script_, "intro").empty())
        add_line(qs(get_str(script_, "intro")), INTRO_FONT, Style::INK_SOFT);
    add_line(qs(get_str(Game::DATE_PLACES[static_cast<size_t>(place)], "line")), LINE_FONT,
             Style::INK);

    // One recall: the last date when it is fresh and not today, else a recent chat.
    std::string recall;
    const Record& dm = get_obj(g.state().date_memory, cid);
    const Record& cm = get_obj(g.state().memory, cid);
    const std::string choice = get_str(dm, "choice");
    const std::string say = get_str(cm, "say");
    if (!choice.empty() && g.mem_fresh(dm, 7) && get_int(dm, "day", 0) < g.state().day) {
        recall = g.memory_voice_line(cid, "date", choice);
        if (recall.empty()) recall = "（她还记得上次你说的" + recall_quote(choice) + "。）";
    } else if (!say.empty() && g.mem_fresh(cm, 4)) {
        recall = g.memory_voice_line(cid, "chat", say);
        if (recall.empty())
            recall = say.rfind("（", 0) == 0 || say.rfind("(", 0) == 0
                         ? "（上次聊天，你" + say + "，她一直记着。）"
                         : "（上次聊天你说" + recall_quote(say) + "，她一直记着。）";
    }
    if (!recall.empty()) add_line(qs(recall), INTRO_FONT, ACCENT_RED);
    if (g.dated_yesterday(cid)) {
        const std::string chain = get_str(g.tables().dates_chain, cid);
        if (!chain.empty()) add_line(qs(chain), INTRO_FONT, ACCENT_RED);
    }
    for (const auto& l : get_list(script_, "lines")) {
        const std::string t = to_text(l);
        if (t.empty() || t.find("去哪儿") != std::string::npos) continue;
        add_line(qs(t), LINE_FONT, Style::INK);
    }

    answers_ = date_answers(script_, place);
    for (int i = 0; i < static_cast<int>(answers_.size()); ++i) {
        Button* b = add_choice(qs(get_str(answers_[static_cast<size_t>(i)], "t")));
        connect(b, &Button::clicked, this, [this, i] { answer(i); });
    }
    for (size_t i = 0; i < choice_items().size(); ++i)
        Style::enter(choice_items()[i], 0.03 + 0.025 * double(i));
}

void DateView::answer(int index) {
    if (answered_ || place_ < 0 || index < 0 || index >= static_cast<int>(answers_.size())) return;
    answered_ = true;
    Game& g = ctx_.game;
    const std::string cid = cid_.toStdString();
    const Record a = answers_[static_cast<size_t>(index)];
    const int bonus = place_ == pref_ ? PLACE_BONUS : 0;
    const int asked = get_int(a, "aff", 10) + bonus;
    const int before = g.affinity_of(cid);
    set_face(qs(date_face(asked, before, face_book(g, cid))));
    // Remembered before the gain, as the chat does.
    g.set_date_memory(cid, get_str(a, "t"),
                      get_str(Game::DATE_PLACES[static_cast<size_t>(place_)], "t"));
    g.add_affinity(cid, asked);
    const int gain = g.affinity_of(cid) - before;
    Style::get().float_text(this, QStringLiteral("+%1 好感").arg(gain), float_point());
    ctx_.play("good");

    clear_choices();
    clear_body();
    if (!get_str(script_, "intro").empty())
        add_line(qs(get_str(script_, "intro")), INTRO_FONT, Style::INK_SOFT);
    add_line(qs(get_str(a, "reply")), REPLY_FONT, Style::INK);
    if (!get_str(a, "after").empty()) add_line(qs(get_str(a, "after")), INTRO_FONT, AFTER_ROSE);
    add_line(qs(date_gain_line(gain, bonus, g.affinity_of(cid))), 20, GAIN_GREEN, true);
    Button* back = add_choice(QStringLiteral("回去"), true);
    connect(back, &Button::clicked, this, [this] {
        if (std::exchange(reported_, true)) return;
        Q_EMIT done();
    });
    refit_body();
}

}  // namespace dl
