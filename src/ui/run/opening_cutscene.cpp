/*
 * Plays a timed opening of about three seconds: a city picture gives way to a room while two lines
 * of text appear in turn. build creates the layers and schedules every step up front, counted from
 * that moment. A left click or the cancel key ends it early through the same _finish as the last
 * step. The shared _done flag silences steps still waiting and keeps finished from being emitted
 * twice.
 */
#include "ui/run/opening_cutscene.h"

#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPropertyAnimation>

#include "kit/clock.h"
#include "kit/style.h"
#include "model/game.h"
#include "ui/common/cinema_fx.h"
#include "ui/common/cover_picture.h"

namespace dl {

namespace {
constexpr qreal BARS = 34;
constexpr qreal LINE_W = 980;
constexpr qreal HINT_EDGE = 34;  // above the lower bar
constexpr qreal ZOOM_FROM = 1.02, ZOOM_TO = 1.07;
constexpr double ZOOM_S = 3.4;
}  // namespace

const char* const OpeningCutscene::LINES[2] = {
    "你拖着两只纸箱，搬进了这座还不认识你的城市。",
    "三十天后截稿——这一次，要做出一件真正属于自己的作品。"};

OpeningCutscene::OpeningCutscene(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {
    set_stop_pointer(true);
}

void OpeningCutscene::build() {
    Style& st = Style::get();
    Game& game = ctx_.game;
    setOpacity(0.0);

    const QString city = qs(game.city_tex()), room = qs(game.room_tex());
    // A missing picture gives an empty path instead of a request for an absent asset. Creation
    // order is paint order: the room covers the city, the night tint covers both, and the text
    // comes on top.
    city_ = new CoverPicture(this, st.asset_exists(city) ? st.asset(city) : QString());
    room_ = new CoverPicture(this, st.asset_exists(room) ? st.asset(room) : QString());
    room_->setOpacity(0.0);
    new FillLayer(this, Style::with_alpha(Style::NIGHT, 0.58));
    CinemaFx::letterbox(this, BARS);

    auto* col = vbox(14);
    Label* tag = st.label(QStringLiteral("第 1 天 · 清晨"), Style::TYPE_NOTE, Style::PEACH, true);
    tag->set_outline(Style::with_alpha(Style::HALO_DARK, 0.8), 3);
    tag->set_align(Qt::AlignHCenter);
    col->addItem(tag);
    col->setAlignment(tag, Qt::AlignHCenter);
    auto* rule = new Rule(false, Style::with_alpha(Style::WHITE, 0.45));
    rule->setPreferredSize(64, 2);
    rule->setMaximumWidth(64);
    col->addItem(rule);
    col->setAlignment(rule, Qt::AlignHCenter);
    line_ = st.label({}, Style::TYPE_DISPLAY, Style::WHITE, true);
    line_->set_outline(Style::with_alpha(Style::HALO_DARK, 0.55), 4);
    line_->set_wrap(Label::Wrap::Anywhere);
    line_->set_wrap_width(LINE_W);
    line_->set_align(Qt::AlignHCenter);
    line_->setPreferredWidth(LINE_W);
    line_->setOpacity(0.0);
    col->addItem(line_);
    col->setAlignment(line_, Qt::AlignHCenter);
    column_ = holder(col, this);
    // Lets clicks on the text through to this view, which takes them as a skip.
    column_->set_ignore_pointer(true);

    Label* hint = st.label(QStringLiteral("点击跳过"), Style::TYPE_SMALL,
                           Style::with_alpha(Style::WHITE, 0.9));
    hint->set_outline(Style::with_alpha(Style::HALO_DARK, 0.8), 3);
    hint->set_ignore_pointer(true);
    // The hint belongs to no layout, so relayout places it by hand.
    hint->setParentItem(this);
    hint_ = hint;

    // Waits for the event loop because the zoom's centre needs the view's size, which build may
    // not have yet. The zoom lasts 3.4 s against a timeline of 2.95 s, so the picture is still
    // moving when the scene ends.
    clock::after(this, 0, [this] {
        if (_done) return;
        city_->setTransformOriginPoint(size().width() / 2, size().height() / 2);
        city_->setScale(ZOOM_FROM);
        auto* z = new QPropertyAnimation(city_, "scale", city_);
        z->setEndValue(ZOOM_TO);
        z->setDuration(int(ZOOM_S * 1000));
        z->setEasingCurve(QEasingCurve::OutSine);
        z->start(QAbstractAnimation::DeleteWhenStopped);
    });
    fade(this, 1.0, 0.3);

    at(0.2, [this] {
        line_->set_text(QString::fromUtf8(LINES[0]));
        fade(line_, 1.0, 0.4);
    });
    at(1.05, [this] {
        fade(city_, 0.16, 0.55);
        fade(room_, 1.0, 0.55);
    });
    // The fade takes 0.22 s, so the line is invisible at 1.57 when its text is swapped. The
    // closing fade meets _finish the same way: 2.65 + 0.3 = 2.95.
    at(1.35, [this] { fade(line_, 0.0, 0.22); });
    at(1.57, [this] {
        line_->set_text(QString::fromUtf8(LINES[1]));
        fade(line_, 1.0, 0.38);
    });
    at(2.65, [this] { fade(this, 0.0, 0.3); });
    at(2.95, [this] { _finish(); });
}

void OpeningCutscene::relayout() {
    const QSizeF s = size();
    if (column_) {
        const QSizeF c = column_->effectiveSizeHint(Qt::PreferredSize);
        column_->setGeometry(
            QRectF(QPointF((s.width() - c.width()) / 2, (s.height() - c.height()) / 2), c));
    }
    if (hint_) {
        const QSizeF h = hint_->effectiveSizeHint(Qt::PreferredSize);
        // Lower right corner, 14 above the letterbox bar: in a view 720 high, a hint 20 high has
        // its top at 720 - 34 - 14 - 20 = 652.
        hint_->setGeometry(QRectF(
            QPointF(s.width() - HINT_EDGE - h.width(), s.height() - BARS - 14 - h.height()), h));
    }
}

void OpeningCutscene::at(double t, std::function<void()> fn) {
    // Adding 0.5 rounds to the nearest millisecond. _done is tested when the step fires, not when
    // it is scheduled, which is how a skip cancels the rest.
    clock::after(this, int(t * 1000 + 0.5), [this, fn = std::move(fn)] {
        if (!_done) fn();
    });
}

void OpeningCutscene::fade(QGraphicsObject* o, double to, double seconds) {
    // No start value is given, so the fade begins at the current opacity. The animation belongs to
    // its target and deletes itself when it stops.
    auto* a = new QPropertyAnimation(o, "opacity", o);
    a->setEndValue(to);
    a->setDuration(int(seconds * 1000));
    a->start(QAbstractAnimation::DeleteWhenStopped);
}

void OpeningCutscene::_finish() {
    if (_done) return;
    // Set before emitting, so a listener that leads back here cannot trigger a second report.
    _done = true;
    Q_EMIT finished();
}

void OpeningCutscene::pose_first_line() {
    _done = true;  // stops the timeline; nothing will report
    setOpacity(1.0);
    line_->set_text(QString::fromUtf8(LINES[0]));
    line_->setOpacity(1.0);
}

bool OpeningCutscene::unhandled_key(QKeyEvent* e) {
    // Once done, keys and presses are left for others to handle.
    if (_done || !is_cancel(e)) return false;
    _finish();
    return true;
}

void OpeningCutscene::mousePressEvent(QGraphicsSceneMouseEvent* e) {
    if (_done || e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    e->accept();
    _finish();
}

}  // namespace dl
