/*
 * Builds one card from a PlaceholderSpec, with a dim layer and a HUD bar when the spec asks for
 * them, the inputs as short text and one button per action. A click, a press() call and the cancel
 * key all end in emit_by_name, which raises a signal of this object by its name. Inputs given to
 * setup before build are on the card from the start; later changes show once _rebuild runs.
 */
#include "screens/placeholder_view.h"

#include <QKeyEvent>

#include "frame/services.h"
#include "frame/signal_wire.h"
#include "frame/style.h"
#include "ui/dim_layer.h"
#include "ui/hud_bar.h"

namespace dl {

namespace {
constexpr qreal CARD_MIN_W = 640;
constexpr int PER_ROW = 3;
constexpr qreal HUD_LEFT = 20, HUD_TOP = 18, HUD_BOTTOM = 138;

// Turns one input into a short text. A record is named by the first of the listed keys that holds
// a string, so one with both title and id shows its title; an object with none of them shows its
// number of entries.
QString describe(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<QStringList>())
        return v.toStringList().join(QStringLiteral(" / ")).left(60);
    if (v.metaType() == QMetaType::fromType<Record>()) {
        const Record& r = *static_cast<const Record*>(v.constData());
        if (r.is_object()) {
            for (const char* key : {"title", "id", "rank", "cid", "text"})
                if (r.contains(key) && r[key].is_string())
                    return QString::fromStdString(r[key].get<std::string>()).left(40);
            return QStringLiteral("%1 项").arg(r.size());
        }
        return QString::fromStdString(r.dump()).left(40);
    }
    return v.toString();
}
}  // namespace

PlaceholderView::PlaceholderView(PlaceholderSpec spec, QGraphicsItem* parent)
    : View(parent), spec_(std::move(spec)) {
    setObjectName(spec_.class_name);
    if (spec_.overlay) set_stop_pointer(true);
}

QString PlaceholderView::detail_text() const {
    QStringList parts;
    for (const QVariant& v : inputs_) parts << describe(v);
    // The phone's page and chat partner are public members that may change after setup, so they
    // are read again on every call.
    if (spec_.source == QLatin1String("phone_ui")) {
        parts << QStringLiteral("页面：%1").arg(view);
        if (!chat_char.isEmpty()) parts << chat_char;
    }
    return parts.isEmpty() ? QStringLiteral("这一页还在做") : parts.join(QStringLiteral(" · "));
}

void PlaceholderView::build() {
    Style& st = Style::get();
    if (spec_.overlay) {
        dim_ = new DimLayer(this);
    }
    Panel* card = st.panel(Style::PAPER, 26);
    card->setParentItem(this);
    card->stack()->setSpacing(12);
    card->add(st.micro_label(spec_.source + QStringLiteral(" · 占位"), Style::ROSE),
              Qt::AlignHCenter);
    card->add(st.label(spec_.class_name, 40, Style::INK, true), Qt::AlignHCenter);
    detail_ = st.label(detail_text(), 22, Style::INK_SOFT);
    detail_->set_wrap(Label::Wrap::Anywhere);
    detail_->set_wrap_width(CARD_MIN_W - 60);
    detail_->set_align(Qt::AlignHCenter);
    card->add(detail_, Qt::AlignHCenter);
    card->add(st.hairline());

    QGraphicsLinearLayout* row = nullptr;
    for (size_t i = 0; i < spec_.actions.size(); ++i) {
        // Starts a new row before every third button: five actions give a row of three and a row
        // of two.
        if (i % PER_ROW == 0) {
            row = hbox(10);
            card->add(holder(row), Qt::AlignHCenter);
        }
        const PlaceholderAction& a = spec_.actions[i];
        Button* b = st.button(a.caption, i == 0, 22);
        b->setObjectName(QString::fromLatin1(a.signal));
        // The lambda keeps the index and looks the action up in spec_ when clicked, so it holds no
        // reference to a local of this loop.
        connect(b, &Button::clicked, this, [this, i] { fire(spec_.actions[i]); });
        row->addItem(b);
    }
    card_ = card;
    Style::pop_card(card, 0.96);

    if (spec_.hud) {
        hud_ = new HudBar;
        hud_->setParentItem(this);
        hud_->setObjectName(QStringLiteral("HudBar"));
        connect(hud_, &HudBar::date_pressed, this, &PlaceholderView::date_pressed);
        connect(hud_, &HudBar::phone_pressed, this, &PlaceholderView::phone_pressed);
        connect(hud_, &HudBar::menu_pressed, this, &PlaceholderView::menu_pressed);
    }
}

void PlaceholderView::relayout() {
    const QSizeF s = size();
    if (card_) {
        const QSizeF c = card_->effectiveSizeHint(Qt::PreferredSize).expandedTo({CARD_MIN_W, 0});
        // Centred, but with a HUD the top stays at 158 or lower: on a height of 1080 a card 900
        // tall would start at 90 and is moved to 158.
        const qreal top = spec_.hud ? std::max(HUD_BOTTOM + 20, (s.height() - c.height()) / 2)
                                    : (s.height() - c.height()) / 2;
        card_->setGeometry(QRectF(QPointF((s.width() - c.width()) / 2, top), c));
    }
    if (hud_)
        hud_->setGeometry(
            QRectF(HUD_LEFT, HUD_TOP, s.width() - 2 * HUD_LEFT, HUD_BOTTOM - HUD_TOP));
}

void PlaceholderView::fire(const PlaceholderAction& a) {
    play_sound("click");
    // The argument is fetched at the moment of the press. The signal goes out before free(), so
    // listeners still find the view in place.
    emit_by_name(this, a.signal, a.arg ? a.arg() : QVariant());
    if (spec_.frees_self) free();
}

bool PlaceholderView::press(const char* signal) {
    for (const PlaceholderAction& a : spec_.actions)
        if (qstrcmp(a.signal, signal) == 0) {
            fire(a);
            return true;
        }
    return false;
}

bool PlaceholderView::unhandled_key(QKeyEvent* e) {
    // Without a cancel signal the key is left unconsumed, for others to handle.
    if (!spec_.cancel_signal || !is_cancel(e)) return false;
    emit_by_name(this, spec_.cancel_signal);
    if (spec_.frees_self) free();
    return true;
}

void PlaceholderView::refresh_top() {
    ++refreshes;
    if (hud_) hud_->refresh();
}

void PlaceholderView::_rebuild() {
    ++rebuilds;
    // Rewrites the detail text alone; the buttons and the HUD stay as build made them.
    if (detail_) detail_->set_text(detail_text());
}

}  // namespace dl
