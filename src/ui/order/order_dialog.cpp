/*
 * Runs a dialogue in three stages: Lines types the client's lines, Answers offers two replies, and
 * Start shows her reaction with the button that emits done. setup must fill the id and lines
 * before build, which lays out the screen and starts the first line. Presses arrive through one
 * catcher and either complete the typing text or move on, while a per-frame tick notices typing
 * that ended by itself. stage_, typing_ and next_ hold all the progress, and relayout reads stage_
 * to decide where the catcher lies.
 */
#include "ui/order/order_dialog.h"

#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>

#include "kit/captions.h"
#include "kit/clock.h"
#include "kit/style.h"
#include "model/game.h"
#include "ui/common/cinema_fx.h"
#include "ui/common/portrait_frame.h"

namespace dl {

namespace {

constexpr qreal BAR_H = 28, SIDE = 48, PANEL_GAP = 18;
constexpr qreal PANEL_H = 318, PANEL_H_PHONE = 400, PHONE_PAD = 36;
constexpr qreal BODY_MIN_H = 150;
constexpr qreal FACE_MIN_H = 260, FACE_MAX_H = 560, FACE_ASPECT = 0.75;

QString q(const char* s) {
    return QString::fromUtf8(s);
}

bool phone(const Game& g) {
    return g.is_mobile_platform() || g.state().force_mobile_style;
}

// Sets a widget's place and holds its size there: a layout whose text changes
// would otherwise shrink a parentless holder back to its preferred size.
void pin(QGraphicsWidget* w, const QRectF& r) {
    w->setMinimumSize(r.size());
    w->setMaximumSize(r.size());
    w->setGeometry(r);
}

}  // namespace

std::string answer_face(const Game& g, const std::string& cid, bool warm) {
    const std::string want = warm && g.has_expr(cid, "happy") ? "happy" : "calm";
    return g.has_expr(cid, want) ? want : g.pick_expr(cid);
}

OrderDialog::OrderDialog(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("OrderDialog"));
}

void OrderDialog::setup(const QString& cid, const std::vector<std::string>& lines) {
    cid_ = cid;
    lines_ = lines;
}

// The cancel key is taken here and does nothing: the order is already paid
// for, and the screen beneath must not swap away under the dialogue.
bool OrderDialog::unhandled_key(QKeyEvent* e) {
    return is_cancel(e);
}

void OrderDialog::build() {
    Style& st = Style::get();
    Game& g = ctx_.game;
    const std::string cid = cid_.toStdString();
    set_stop_pointer(true);

    // A character without a scene of her own gets the room picture instead.
    std::string bg = g.scene_bg(cid);
    if (bg.empty()) bg = g.room_tex();
    CinemaFx::backdrop(this, qs(bg), 0.5, false);
    CinemaFx::letterbox(this, BAR_H);

    face_ = new PortraitFrame(g, this);
    face_->setup(cid_, qs(g.pick_expr(cid)), false);

    auto* head = vbox(6);
    Panel* cap = st.caption_plate(st.label(q("接 单"), Style::TYPE_NOTE, Style::ROSE, true));
    head->addItem(cap);
    head->setAlignment(cap, Qt::AlignLeft);
    std::string place = g.character_place_name(cid);
    if (place.empty()) place = get_str(g.character(cid), "name", cid);
    Label* where = st.label(qs(place), Style::TYPE_HERO, Style::WHITE, true);
    where->set_outline(Style::with_alpha(Style::HALO_DARK, 0.6), 3);
    head->addItem(where);
    heading_ = holder(head, this);
    heading_->set_ignore_pointer(true);

    BoxStyle box = st.panel_style(Style::with_alpha(Style::PAPER_2, 0.96), 26);
    // The phone layout adds 36 below the content, so its bottom margin is 58 instead of 22.
    box.margins = QMarginsF(36, 22, 36, phone(g) ? 22 + PHONE_PAD : 22);
    panel_ = new Panel(box, this);
    panel_->stack()->setSpacing(10);
    auto* top = hbox(12);
    const std::string name = get_str(g.character(cid), "name", cid);
    top->addItem(st.label(qs(name), Style::TYPE_BUTTON, Style::ROSE_DARK, true));
    top->addStretch();
    prompt_ = st.label(q("点击继续"), Style::TYPE_SMALL, Style::INK_SOFT);
    top->addItem(prompt_);
    top->setAlignment(prompt_, Qt::AlignVCenter);
    Widget* top_row = holder(top);
    top_row->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    panel_->add(top_row);
    panel_->add(st.hairline());
    TextScrollPair text = st.text_scroll(QString(), Style::TYPE_BUTTON, Style::INK, BODY_MIN_H);
    body_ = text.label;
    body_scroll_ = text.scroll;
    text.scroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    panel_->add(text.scroll);
    auto* choices = hbox(16);
    // This row stays empty until show_answers fills it, and answer later swaps the two buttons for
    // the start button. Both cast its layout back to a linear one, so it must stay an hbox.
    choice_ = holder(choices);
    choice_->setMinimumHeight(0);
    panel_->add(choice_);

    // At 50 the catcher lies above the panel, which relayout puts at 2, and so takes presses
    // anywhere while lines show. The fade at 100 is drawn over both.
    catcher_ = new TapCatcher(this, [this](QPointF) { press(); });
    catcher_->setZValue(50);

    Style::enter_pop(face_, 0.02, 0.965);
    Style::enter_pop(panel_, 0.06, 0.99);
    CinemaFx::fade_in(this)->setZValue(100);
    clock::every_frame(this, [this](double) { tick(); });
    show_next();
}

void OrderDialog::relayout() {
    // A resize may come before build has made the parts.
    if (!panel_) return;
    const QSizeF s = size();
    const qreal ph = phone(ctx_.game) ? PANEL_H_PHONE : PANEL_H;
    const qreal top = s.height() - BAR_H - PANEL_GAP - ph;
    pin(panel_, QRectF(SIDE, top, s.width() - 2 * SIDE, ph));
    panel_->setTransformOriginPoint(panel_->size().width() / 2, ph / 2);
    // The portrait takes the room above the panel within its limits. In a view 720 high without
    // the phone layout, top is 720 - 28 - 18 - 318 = 356, so the face is 356 - 28 - 40 = 288 high
    // and 216 wide. At 1080 the room is 648 and the face stops at 560 by 420.
    const qreal fh = std::clamp(top - BAR_H - 40, FACE_MIN_H, FACE_MAX_H);
    const qreal fw = fh * FACE_ASPECT;
    face_->setGeometry(QRectF(SIDE + 40, top - 14 - fh, fw, fh));
    face_->setTransformOriginPoint(fw / 2, fh / 2);
    panel_->setZValue(2);
    const QSizeF hs = heading_->effectiveSizeHint(Qt::PreferredSize);
    pin(heading_, QRectF(QPointF(SIDE + 40 + fw + 40, BAR_H + 36), hs));
    // After the lines the catcher shrinks to the text area, because over the whole screen it would
    // cover the answer and start buttons. Its place is read from the scroll area, so the panel has
    // to be pinned first.
    if (stage_ == Stage::Lines)
        catcher_->setGeometry(QRectF(QPointF(0, 0), s));
    else
        catcher_->setGeometry(
            QRectF(body_scroll_->mapToItem(this, QPointF(0, 0)), body_scroll_->size()));
}

// Starts typing a text from its first character; at 65 characters a second, 130 characters take
// about two seconds. The tick at the end settles an empty text at once, so the prompt does not
// offer to skip nothing.
void OrderDialog::type(const QString& text) {
    typing_ = true;
    CinemaFx::typewrite(body_, text, CHARS_PER_SECOND, 0);
    prompt_->set_text(q("点击跳过"));
    tick();
}

// Ends the typing state once the label shows everything. With 12 of 40 characters visible it goes
// on; at 40, or at -1, which stands for the whole text, it stops and the prompt changes.
void OrderDialog::tick() {
    if (!typing_) return;
    const int shown = body_->visible_chars();
    if (shown >= 0 && shown < body_->char_count()) return;
    typing_ = false;
    body_->set_visible_chars(-1);
    prompt_->set_text(q("点击继续"));
}

void OrderDialog::finish_line() {
    CinemaFx::finish_typewrite(body_);
    typing_ = false;
    prompt_->set_text(q("点击继续"));
}

// next_ already points past the line being typed. With two lines, build types the first, a later
// press the second and leaves next_ at 2, and the press after that brings the answers. An empty
// list goes straight to the answers from build.
void OrderDialog::show_next() {
    if (next_ >= lines_.size()) {
        show_answers();
        return;
    }
    type(qs(lines_[next_++]));
}

// While a line types, the first press completes it and the next one moves on, so no line is
// skipped unread by a single press.
void OrderDialog::press() {
    if (stage_ == Stage::Lines) {
        if (typing_)
            finish_line();
        else
            show_next();
    } else if (typing_) {
        finish_line();  // her reply, completed by a press on the text
    }
}

void OrderDialog::show_answers() {
    Style& st = Style::get();
    Game& g = ctx_.game;
    // The stage changes before the relayout below, which picks the catcher's area from it. The
    // catcher is also hidden, leaving the presses to the buttons.
    stage_ = Stage::Answers;
    prompt_->set_text(q("选一句"));
    catcher_->hide();
    // Captions come from the character's own entry, with a general wording for each one she lacks.
    const Record& talk = get_obj(g.tables().order_more, cid_.toStdString());
    const QString caps[] = {qs(get_str(talk, "yes", "没问题，交给我")),
                            qs(get_str(talk, "no", "这单有点赶啊"))};
    auto* row = static_cast<QGraphicsLinearLayout*>(choice_->layout());
    for (int i = 0; i < 2; ++i) {
        Button* b = st.button(caps[i], false, Style::TYPE_BODY);
        b->setMinimumHeight(64);
        b->setPreferredHeight(64);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        st.juice_button(b);
        connect(b, &Button::clicked, this, [this, i] { answer(i); });
        row->addItem(b);
        row->setStretchFactor(b, 1);
        answers_.push_back(b);
    }
    relayout();
}

void OrderDialog::answer(int which) {
    // Leaving Answers further down makes this check hold off a second call, so the affinity is
    // added once.
    if (stage_ != Stage::Answers || which < 0 || which > 1) return;
    Style& st = Style::get();
    Game& g = ctx_.game;
    const std::string cid = cid_.toStdString();
    const bool warm = which == 0;
    // The first answer is the warmer one and gives 3, the second gives 1.
    g.add_affinity(cid, warm ? 3 : 1);
    face_->setup(cid_, qs(answer_face(g, cid, warm)), false);
    ctx_.play("good");
    auto* row = static_cast<QGraphicsLinearLayout*>(choice_->layout());
    for (Button* b : answers_) {
        // This normally runs inside the clicked signal of one of these buttons, so they are taken
        // out of the row and handed to free_later instead of being deleted on the spot.
        row->removeItem(b);
        free_later(b);
    }
    answers_.clear();
    stage_ = Stage::Start;
    const Record& talk = get_obj(g.tables().order_more, cid);
    const std::string reply = get_str(talk, warm ? "yes_reply" : "no_reply");
    start_ = st.button(captions::ORDER_START, true, Style::TYPE_LEAD);
    start_->setMinimumHeight(64);
    start_->setPreferredHeight(64);
    start_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    st.juice_button(start_);
    connect(start_, &Button::clicked, this, [this] { Q_EMIT done(); });
    row->addItem(start_);
    // Without a reply the last line stays on the panel and the catcher stays hidden. With one, the
    // catcher returns so that a press on the text can complete it; the start button works
    // meanwhile.
    if (!reply.empty()) {
        type(qs(reply));
        catcher_->show();
    }
    relayout();
}

}  // namespace dl
