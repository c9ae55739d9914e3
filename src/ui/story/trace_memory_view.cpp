#include "ui/story/trace_memory_view.h"

#include <QKeyEvent>
#include <QPropertyAnimation>

#include "kit/style.h"
#include "model/game.h"
#include "ui/common/portrait_frame.h"

namespace dl {

namespace {
constexpr qreal CARD_W = 820;
constexpr qreal PORTRAIT_W = 210, PORTRAIT_H = 280;
constexpr qreal BODY_H = 200;
}  // namespace

TraceMemoryView::TraceMemoryView(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("TraceMemoryView"));
}

void TraceMemoryView::setup(const QString& title, const QString& body, const QString& expr) {
    title_ = title.isEmpty() ? QStringLiteral("她留下的东西") : title;
    body_ = body;
    expr_ = expr.isEmpty() ? QStringLiteral("calm") : expr;
}

void TraceMemoryView::build() {
    Style& st = Style::get();
    set_stop_pointer(true);
    dim_ = new Button(QString(), this);
    dim_->setFocusPolicy(Qt::NoFocus);
    const BoxStyle veil = st.flat_style(Style::with_alpha(Style::SHADE, 0.5), 0, 0);
    for (auto s : {Button::Normal, Button::Hover, Button::Pressed, Button::Disabled})
        dim_->set_box(s, veil);
    connect(dim_, &Button::clicked, this, [this] { close_card(); });

    card_ = st.panel(Style::with_alpha(Style::PAPER_2, 0.99), 24);
    card_->setParentItem(this);
    card_->set_stop_pointer(true);
    auto* row = hbox(24);
    auto* portrait = new PortraitFrame(ctx_.game);
    portrait->setup(QStringLiteral("yu"), expr_, false);
    portrait->setMinimumSize(PORTRAIT_W, PORTRAIT_H);
    portrait->setMaximumSize(PORTRAIT_W, PORTRAIT_H);
    row->addItem(portrait);
    auto* col = vbox(10);
    col->addItem(st.label(QStringLiteral("她留下的东西"), Style::TYPE_MICRO, Style::ROSE, true));
    col->addItem(st.label(title_, Style::TYPE_HEADING, Style::INK, true));
    col->addItem(st.hairline());
    TextScrollPair body = st.text_scroll(body_, Style::TYPE_NOTE, Style::INK, BODY_H);
    body.scroll->setMaximumHeight(BODY_H);
    col->addItem(body.scroll);
    Button* keep = st.button(QStringLiteral("收 好"), true, Style::TYPE_BODY);
    keep->setMinimumHeight(56);
    st.juice_button(keep);
    connect(keep, &Button::clicked, this, [this] { close_card(); });
    col->addItem(keep);
    auto* colw = holder(col);
    row->addItem(colw);
    row->setStretchFactor(colw, 1);
    card_->stack()->addItem(row);
    relayout();
    card_->setOpacity(0);
    auto* fade = new QPropertyAnimation(card_, "opacity", card_);
    fade->setEndValue(1.0);
    fade->setDuration(250);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void TraceMemoryView::close_card() {
    if (closed_) return;
    closed_ = true;
    Q_EMIT closed();
    free();  // safe alongside an opener's own free
}

bool TraceMemoryView::unhandled_key(QKeyEvent* e) {
    if (!is_cancel(e)) return false;
    close_card();
    return true;
}

void TraceMemoryView::relayout() {
    if (!card_) return;
    dim_->setGeometry(QRectF(QPointF(0, 0), size()));
    const qreal w = std::min(CARD_W, size().width() - 40);
    const qreal h = fit_height(card_, w);
    card_->setPos((size().width() - w) / 2, (size().height() - h) / 2);
}

}  // namespace dl
