/*
 * Plays a short scene with one character: lines are typed out one after another, then come a
 * prompt with answers, a reply and a button to end. One of the two setup methods has to run before
 * build, which picks the content from the ids they store. Taps lead through tap and show_line to
 * the last line; open_choice then hands control to the buttons, answer records the choice and
 * close marks the scene as seen and emits done. The flags typing_, choice_open_, answered_ and
 * finished_ keep steps from running twice or out of turn. A replay records neither a choice nor a
 * seen mark.
 */
#include "ui/story/character_story_view.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <algorithm>
#include <functional>

#include "kit/clock.h"
#include "kit/modal_card.h"
#include "kit/style.h"
#include "model/game.h"
#include "ui/common/cinema_fx.h"
#include "ui/common/cover_picture.h"
#include "ui/common/portrait_frame.h"

namespace dl {

namespace {
constexpr qreal MARGIN = 48;
constexpr qreal PANEL_GAP = 28;     // between her portrait and the line panel
constexpr qreal PANEL_BOTTOM = 34;  // the panel's distance from the bottom edge
constexpr qreal FACE_MAX_H = 560;
constexpr qreal FACE_ASPECT = 0.75;
constexpr int BODY_LINES = 3;  // the body keeps room for three lines, so short lines do not jump

const QColor& SHADE = Style::NIGHT;

// Tries the text as a palette name first and as a hex value second. When neither gives a colour,
// the invalid one is returned as it is, without passing through readable.
QColor speaker_color(const std::string& c) {
    const QColor named = Style::color(qs(c));
    if (named.isValid()) return Style::readable(named);
    const QColor own = Style::hex(c, {});
    return own.isValid() ? Style::readable(own) : own;
}

// The dark gradient from the top edge and the dark band along the bottom.
class Shade : public Widget {
  public:
    explicit Shade(QGraphicsItem* parent) : Widget(parent) { set_ignore_pointer(true); }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
        const QRectF r = rect();
        QLinearGradient top(0, 0, 0, 190);
        QColor a = SHADE, b = SHADE;
        a.setAlphaF(0.55f);
        b.setAlphaF(0.0f);
        top.setColorAt(0, a);
        top.setColorAt(1, b);
        p->fillRect(QRectF(0, 0, r.width(), 190), top);
        // The band takes 45% of the height up to 340: 324 in a view 720 high, and the full 340
        // from about 756 upwards.
        const qreal band = std::min<qreal>(340, r.height() * 0.45);
        QLinearGradient bottom(0, r.height() - band, 0, r.height());
        QColor c = SHADE;
        c.setAlphaF(0.62f);
        // The clear end is the same dark colour with zero alpha, so the fade changes only in
        // strength and not in hue.
        bottom.setColorAt(0, b);
        bottom.setColorAt(1, c);
        p->fillRect(QRectF(0, r.height() - band, r.width(), band), bottom);
    }
};

// Four marks at the upper right: the stages reached long and rose.
class StageMarks : public Widget {
  public:
    static constexpr qreal LONG = 36, SHORT = 14, H = 6, GAP = 8;
    // The clamp keeps the counts of long and short marks between 0 and 4, which width relies on.
    StageMarks(QGraphicsItem* parent, int stage) : Widget(parent), stage_(std::clamp(stage, 0, 4)) {
        set_ignore_pointer(true);
        resize(width(), H);
    }
    // Has to match the steps taken in paint: four marks with three gaps between them. Stage 2
    // gives 72 + 28 + 24 = 124.
    qreal width() const { return stage_ * LONG + (4 - stage_) * SHORT + 3 * GAP; }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::NoPen);
        qreal x = 0;
        for (int i = 0; i < 4; ++i) {
            const bool on = i < stage_;
            QColor c = on ? Style::ROSE : Style::WHITE;
            if (!on) c.setAlphaF(0.32f);
            const qreal w = on ? LONG : SHORT;
            p->setBrush(c);
            p->drawRoundedRect(QRectF(x, 0, w, H), H / 2, H / 2);
            x += w + GAP;
        }
    }

  private:
    int stage_;
};

}  // namespace

CharacterStoryView::CharacterStoryView(const Ctx& ctx, QGraphicsItem* parent)
    : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("CharacterStoryView"));
    set_stop_pointer(true);
}

void CharacterStoryView::setup(const QString& cid, int stage, bool replay) {
    cid_ = cid;
    stage_ = stage;
    replay_ = replay;
    // No event can have this index, since setup_event stores 0 or more, so an earlier event call
    // leaves no trace.
    event_index_ = -1;
}

void CharacterStoryView::setup_event(const QString& cid, int index) {
    cid_ = cid;
    // A negative index is raised to 0, so that it cannot be taken for the -1 that setup stores.
    event_index_ = std::max(0, index);
    stage_ = 0;
    replay_ = false;
}

QString CharacterStoryView::portrait_expr() const {
    // Before build, or when there was nothing to play, no portrait exists and the name is empty.
    return face_ ? face_->expr : QString();
}

void CharacterStoryView::build() {
    const Game& game = ctx_.game;
    const std::string cid = cid_.toStdString();
    const Record& content = is_event() ? game.character_event_data(cid, event_index_)
                                       : game.character_story_data(cid, stage_);
    if (content.empty()) {
        // Nothing to play: report on the next frame, once the opener holds the view.
        finished_ = true;
        // With finished_ already set, tap and close return at once, so done comes from here alone
        // and nothing is marked as seen. The panel is never made in this case, which relayout
        // checks for.
        clock::after(this, 0, [this] { Q_EMIT done(); });
        return;
    }
    lines_ = story_scene_lines(game, cid, content, replay_);
    // The lines are gathered before the memories are marked as told, so the marking cannot change
    // what this scene says. A replay leaves the marks alone.
    if (!replay_) ctx_.game.mark_memory_told(cid, 4);
    answers_ = story_answers(game, cid, content);
    prompt_ = qs(story_prompt(content));

    Style& st = Style::get();
    std::string bg = game.scene_bg(cid);
    // A scene without a background, or with one whose asset is missing, falls back to the room's
    // picture.
    if (bg.empty() || !st.asset_exists(qs(bg))) bg = game.room_tex();
    CinemaFx::backdrop(this, qs(bg), 0.48, false);
    CinemaFx::vignette(this, 0.44);
    CinemaFx::bokeh(this, 5);
    shade_ = new Shade(this);
    fill_parent(shade_);
    // The whole view's tap surface, clear; it can be told to let presses pass.
    tap_area_ = new Backdrop(
        this, [this] { tap(); }, QColor(), 0);
    // Made before the portrait, the head and the panel, and so stacked beneath them. Those ignore
    // the pointer, which lets a press on them reach this surface.
    fill_parent(tap_area_);

    face_ = new PortraitFrame(game, this);
    face_->setup(cid_,
                 qs(story_opening_face(get_str(content, "expr", "happy"), game.affinity_of(cid),
                                       game.pick_expr(cid))),
                 false);
    face_->set_ignore_pointer(true);

    build_head(content);

    BoxStyle box = st.panel_style(Style::PAPER_2, 26);
    box.margins = QMarginsF(36, 24, 36, 26);
    panel_ = new Panel(box, this);
    panel_->set_ignore_pointer(true);  // taps on the panel advance the scene too
    panel_->stack()->setSpacing(10);
    auto* row = hbox(10);
    name_ = st.label(QString(), Style::TYPE_LEAD, Style::INK, true);
    hint_ = st.label(QStringLiteral("点击继续"), Style::TYPE_CAPTION, Style::INK_SOFT);
    row->addItem(name_);
    row->addStretch();
    row->addItem(hint_);
    row->setAlignment(hint_, Qt::AlignVCenter);
    panel_->stack()->addItem(row);
    body_ = st.label(QString(), Style::TYPE_BUTTON, Style::INK);
    body_->set_wrap(Label::Wrap::Anywhere);
    body_->setMinimumHeight(body_->line_spacing() * BODY_LINES);
    panel_->add(body_);
    answer_box_ = vbox(10);
    Widget* answers = holder(answer_box_);
    // The holder takes no presses itself; the answer buttons placed in it later handle their own.
    answers->set_ignore_pointer(true);
    panel_->add(answers);
    // Hidden until show_line or open_choice has a speaker to name.
    name_->hide();

    // The panel waits 0.2 s, then fades in while the view comes out of black.
    panel_->setOpacity(0.0);
    auto* show = new QSequentialAnimationGroup(panel_);
    show->addPause(200);
    // No start value is given, so the fade begins at the opacity of 0 set above.
    auto* fade = new QPropertyAnimation(panel_, "opacity");
    fade->setEndValue(1.0);
    fade->setDuration(350);
    show->addAnimation(fade);
    show->start(QAbstractAnimation::DeleteWhenStopped);
    CinemaFx::fade_in(this);

    // Without lines the first tap finds nothing to follow and opens the choice.
    if (!lines_.empty()) show_line(0);
}

void CharacterStoryView::build_head(const Record& content) {
    Style& st = Style::get();
    auto* col = vbox(6);
    QString eyebrow;
    if (is_event())
        eyebrow = QStringLiteral("日 常 · 事 件");
    else if (replay_)
        eyebrow = QStringLiteral("回 忆\u3000·\u3000%1 / 4").arg(stage_);
    else
        eyebrow = QStringLiteral("她 的 故 事\u3000·\u3000%1 / 4").arg(stage_);
    QColor soft = Style::WHITE;
    soft.setAlphaF(0.78f);
    col->addItem(st.label(eyebrow, Style::TYPE_CAPTION, soft, true));
    Label* title = st.label(qs(get_str(content, "title", "她的故事")), Style::TYPE_DISPLAY,
                            Style::WHITE, true);
    QColor halo = SHADE;
    halo.setAlphaF(0.35f);
    title->set_outline(halo, 3);
    col->addItem(title);
    head_ = holder(col, this);
    head_->set_ignore_pointer(true);
    // An event has no stage, so marks_ stays null there and relayout skips it.
    if (!is_event()) marks_ = new StageMarks(this, stage_);
}

void CharacterStoryView::relayout() {
    // A layout pass can come before build has made the widgets, or after a build that found no
    // content.
    if (!panel_) return;
    const QSizeF s = size();
    // In a view of 1280 by 720 the portrait is 504 high and 378 wide at x = 28.8. The panel then
    // starts at 434.8 and is 797.2 wide, ending 48 short of the right edge.
    const qreal face_h = std::min(FACE_MAX_H, s.height() * 0.7);
    const qreal face_w = face_h * FACE_ASPECT;
    face_->resize(face_w, face_h);
    face_->setPos(MARGIN * 0.6, s.height() - face_h - PANEL_BOTTOM * 0.5);
    // Scaling starts from the middle of the lower edge, so the small bump in show_line does not
    // lift the portrait off its base.
    face_->setTransformOriginPoint(face_w / 2, face_h);

    const qreal left = face_->x() + face_w + PANEL_GAP;
    // In a narrow view the panel keeps 420 and, being placed from the right edge, reaches over the
    // portrait instead of leaving the screen.
    const qreal w = std::max<qreal>(420, s.width() - left - MARGIN);
    // The text wraps, so the height follows from the width. The panel is anchored at the bottom
    // and grows upwards.
    const qreal h = fit_height(panel_, w);
    panel_->setGeometry(QRectF(s.width() - MARGIN - w, s.height() - PANEL_BOTTOM - h, w, h));

    const qreal head_w = std::min<qreal>(s.width() * 0.6, 900);
    const qreal head_h = fit_height(head_, head_w);
    head_->setGeometry(QRectF(MARGIN, 40, head_w, head_h));
    if (marks_) marks_->setPos(s.width() - MARGIN - static_cast<StageMarks*>(marks_)->width(), 56);
}

void CharacterStoryView::show_line(int i) {
    // An index outside the list leaves the current line as it is.
    if (i < 0 || i >= int(lines_.size())) return;
    index_ = i;
    const Record& line = lines_[size_t(i)];
    const StorySpeaker who = story_speaker(ctx_.game, get_str(line, "who", "narrator"));
    name_->set_text(qs(who.name));
    name_->set_color(speaker_color(who.color));
    name_->show();
    hint_->set_text(QStringLiteral("点击跳过"));
    typing_ = true;
    CinemaFx::typewrite(body_, qs(get_str(line, "text")), who.cps, 0);
    // The reveal is the label's own animation: the line is whole when it ends.
    const auto reveals = body_->findChildren<QAbstractAnimation*>(QStringLiteral("typewriter"),
                                                                  Qt::FindDirectChildrenOnly);
    // No animation under that name means that there is nothing to wait for, so the line counts as
    // whole at once.
    if (reveals.isEmpty())
        line_whole();
    else
        for (QAbstractAnimation* a : reveals)
            connect(a, &QAbstractAnimation::finished, this, [this, i] {
                // The reveal of a skipped line may report its end when a later line is already
                // being typed. Without the comparison with the captured index it would cut that
                // line short.
                if (typing_ && index_ == i) line_whole();
            });
    if (who.her) {
        face_->setScale(0.985);
        auto* bump = new QPropertyAnimation(face_, "scale", face_);
        bump->setEndValue(1.0);
        bump->setDuration(240);
        bump->setEasingCurve(QEasingCurve::OutCubic);
        bump->start(QAbstractAnimation::DeleteWhenStopped);
    }
    relayout();
}

// Reached from a skipping tap, from the end of the reveal and from a line that has none. The next
// tap then moves on.
void CharacterStoryView::line_whole() {
    CinemaFx::finish_typewrite(body_);
    typing_ = false;
    hint_->set_text(QStringLiteral("点击继续"));
}

void CharacterStoryView::tap() {
    if (finished_ || choice_open_) return;
    // A tap during the reveal only completes the line. With three lines, leaving each one while it
    // is still typing takes two taps, and the last of them opens the choice.
    if (typing_) {
        line_whole();
        return;
    }
    if (index_ + 1 >= int(lines_.size())) {
        ctx_.play("page");
        open_choice();
    } else {
        ctx_.play("click");
        show_line(index_ + 1);
    }
}

void CharacterStoryView::open_choice() {
    choice_open_ = true;
    tap_area_->set_ignore_pointer(true);  // from now on only the buttons act
    hint_->set_text(QStringLiteral("你的回答"));
    // Any reveal is ended before the prompt is set, so that it cannot go on writing into the same
    // label.
    CinemaFx::finish_typewrite(body_);
    body_->set_text(prompt_);
    name_->set_text(QStringLiteral("旁白"));
    name_->set_color(Style::INK_SOFT);
    name_->show();
    Style& st = Style::get();
    for (size_t i = 0; i < answers_.size(); ++i) {
        Button* b = st.button(qs(answers_[i].caption), false, Style::TYPE_BODY);
        b->setPreferredHeight(56);
        st.juice_button(b);
        answer_box_->addItem(b);
        // The button carries just its index, which answer checks against the list before using it.
        connect(b, &Button::clicked, this, [this, i] { answer(i); });
        buttons_.push_back(b);
    }
    // Content without answers would leave the scene with no way to close.
    if (answers_.empty()) add_keep_button();
    relayout();
}

void CharacterStoryView::clear_answers() {
    // This runs inside the click of one of these buttons, so they are deleted later and not on the
    // spot. Until then they would still take up room and show, hence the removal from the layout
    // and the hiding.
    for (Button* b : buttons_) {
        answer_box_->removeItem(b);
        b->hide();
        b->deleteLater();
    }
    buttons_.clear();
}

void CharacterStoryView::set_face(const QString& expr) {
    face_->setup(cid_, expr, false);
    face_->update();
}

void CharacterStoryView::answer(size_t i) {
    // The first answer wins; a second press that arrives before the buttons are gone is ignored.
    if (answered_ || i >= answers_.size()) return;
    answered_ = true;
    const StoryAnswer a = answers_[i];
    ctx_.play("good");
    clear_answers();
    Game& game = ctx_.game;
    const std::string cid = cid_.toStdString();
    // A story stage is resolved only while the game holds no choice for it, so playing it again
    // does not resolve it twice. An event is resolved without such a check.
    if (!replay_) {
        if (is_event())
            game.resolve_character_event_choice(cid, event_index_, a.aff);
        else if (game.character_story_choice(cid, stage_).empty())
            game.resolve_character_story_choice(cid, stage_, a.aff, a.caption);
    }
    // Chosen after the choice has been recorded, so pick_expr is asked with the game already in
    // its new state.
    set_face(qs(story_answer_face(a.aff, game.has_expr(cid, "happy"), game.has_expr(cid, "calm"),
                                  game.pick_expr(cid))));
    body_->set_text(qs(a.reply));
    name_->set_text(QStringLiteral("旁白"));
    name_->set_color(Style::INK_SOFT);
    hint_->set_text(QStringLiteral("这段记忆已经留下"));
    add_keep_button();
    relayout();
}

// Serves two paths: after a reply, and in place of the answers when the content has none. In the
// second case close runs without a choice having been made.
void CharacterStoryView::add_keep_button() {
    Style& st = Style::get();
    Button* keep = st.button(QStringLiteral("收 好"), true, Style::TYPE_LEAD);
    keep->setPreferredSize(220, 60);
    keep->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    st.juice_button(keep);
    answer_box_->addItem(keep);
    answer_box_->setAlignment(keep, Qt::AlignRight);
    connect(keep, &Button::clicked, this, [this] { close(); });
    buttons_.push_back(keep);
}

void CharacterStoryView::close() {
    if (finished_) return;
    // Set before the game is touched, so a second press or a late tap finds the scene over and the
    // marking happens once.
    finished_ = true;
    if (!replay_) {
        Game& game = ctx_.game;
        const std::string cid = cid_.toStdString();
        if (is_event())
            game.mark_character_event_seen(cid, event_index_);
        else
            game.mark_character_story_seen(cid, stage_);
    }
    // Emitted last, so a listener finds the scene already marked as seen. The view does not free
    // itself here.
    Q_EMIT done();
}

}  // namespace dl
