/*
 * Asks a yes/no question on a card over a dimming button that fills the view. setup() only stores
 * the texts and build() reads them, so it has to be called first. The buttons, a click on the
 * backdrop and the cancel key all lead to answer(), which emits one signal for the first answer
 * and ignores later ones. The dialog does not free itself: free_when_answered() connects that to
 * both signals.
 */
#include "ui/common/confirm_view.h"

#include <QKeyEvent>
#include <QPropertyAnimation>

#include "kit/style.h"

namespace dl {

namespace {
constexpr qreal CARD_MIN_W = 820;
constexpr qreal BODY_H = 180;
constexpr qreal BUTTON_H = 80;
constexpr int BUTTON_FONT = 24;
}  // namespace

ConfirmView::ConfirmView(QGraphicsItem* parent)
    : View(parent), ok_text_(QStringLiteral("确 定")), cancel_text_(QStringLiteral("取 消")) {}

void ConfirmView::setup(const QString& title, const QString& body, const QString& confirm,
                        const QString& cancel) {
    title_ = title;
    body_ = body;
    ok_text_ = confirm;
    cancel_text_ = cancel;
}

void ConfirmView::build() {
    Style& st = Style::get();
    setZValue(zValue());
    backdrop_ = new Button(QString(), this);
    backdrop_->setFocusPolicy(Qt::NoFocus);
    const BoxStyle veil = st.flat_style(QColor::fromRgbF(0.1f, 0.08f, 0.07f, 0.58f), 0, 0);
    // All states share one look, so the veil does not change under the pointer or when pressed.
    for (auto s : {Button::Normal, Button::Hover, Button::Pressed, Button::Disabled})
        backdrop_->set_box(s, veil);
    backdrop_->setOpacity(0);
    auto* fade = new QPropertyAnimation(backdrop_, "opacity", backdrop_);
    fade->setEndValue(1.0);
    fade->setDuration(180);
    fade->setEasingCurve(QEasingCurve::OutSine);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
    connect(backdrop_, &Button::clicked, this, [this] { answer(false); });

    card_ = st.panel(QColor::fromRgbF(1, 1, 1, 0.985f), 28);
    card_->setParentItem(this);
    card_->set_stop_pointer(true);
    card_->setMinimumWidth(CARD_MIN_W);
    card_->stack()->setSpacing(14);
    card_->add(st.label(title_, 34, Style::INK, true));
    TextScrollPair body = st.text_scroll(body_, 22, Style::INK_SOFT, BODY_H);
    body.scroll->setMaximumHeight(BODY_H);
    card_->add(body.scroll);
    auto* row = hbox(12);
    cancel_ = st.button(cancel_text_, false, BUTTON_FONT);
    ok_ = st.button(ok_text_, true, BUTTON_FONT);
    // Two equal halves: the same preferred width, the same stretch.
    const qreal bw = std::max(cancel_->effectiveSizeHint(Qt::PreferredSize).width(),
                              ok_->effectiveSizeHint(Qt::PreferredSize).width());
    for (Button* b : {cancel_, ok_}) {
        b->setPreferredWidth(bw);
        b->setMinimumHeight(BUTTON_H);
        b->setPreferredHeight(BUTTON_H);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        st.juice_button(b);
        row->addItem(b);
        row->setStretchFactor(b, 1);
    }
    // Decided by the wording: a confirm text containing these characters gets the ad icon.
    if (ok_text_.contains(QStringLiteral("广告"))) st.set_ad_icon(ok_, true, 24);
    card_->stack()->addItem(row);
    connect(cancel_, &Button::clicked, this, [this] { answer(false); });
    connect(ok_, &Button::clicked, this, [this] { answer(true); });
    Style::pop_card(card_);
}

void ConfirmView::relayout() {
    // A layout pass can do nothing until build() has made the card.
    if (!card_) return;
    backdrop_->setGeometry(QRectF(QPointF(0, 0), size()));
    QSizeF s = card_->effectiveSizeHint(Qt::PreferredSize);
    // The view's width has the last word: normally at least 820, but in a view 800 wide the card
    // gets 760.
    s.setWidth(std::min(std::max(s.width(), CARD_MIN_W), size().width() - 40));
    // Asked for after the width is settled, since the height is fitted to that width.
    s.setHeight(fit_height(card_, s.width()));
    card_->setPos((size().width() - s.width()) / 2, (size().height() - s.height()) / 2);
}

bool ConfirmView::unhandled_key(QKeyEvent* e) {
    // Once answered, the key is reported as unhandled.
    if (!is_cancel(e) || answered_) return false;
    answer(false);
    return true;
}

void ConfirmView::answer(bool yes) {
    if (answered_) return;
    // Set before the signal goes out, so a slot that leads back here cannot cause a second answer.
    answered_ = true;
    if (yes)
        Q_EMIT confirmed();
    else
        Q_EMIT cancelled();
}

void free_when_answered(ConfirmView* dialog) {
    QPointer<ConfirmView> guard(dialog);
    auto drop = [guard] { free_later(guard); };
    QObject::connect(dialog, &ConfirmView::confirmed, dialog, drop);
    QObject::connect(dialog, &ConfirmView::cancelled, dialog, drop);
}

}  // namespace dl
