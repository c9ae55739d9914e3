/*
 * Shows the phone as a single placeholder card that names the current page and character, with
 * buttons to close it or open the settings. build() reads view_ and chat_char_ when it makes the
 * card; after a later change, _rebuild() must be called to refresh the line.
 */
#include "ui/phone_ui.h"

#include <QKeyEvent>

#include "model/game.h"
#include "ui/placeholder_card.h"

namespace dl {

PhoneOverlay::PhoneOverlay(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("PhoneOverlay"));
}

bool PhoneOverlay::unhandled_key(QKeyEvent* e) {
    if (!is_cancel(e)) return false;
    Q_EMIT close_pressed();
    return true;
}

QString PhoneOverlay::detail() const {
    QString d = QStringLiteral("页面：%1").arg(view_);
    if (!chat_char_.isEmpty()) d += QStringLiteral(" · ") + chat_char_;
    return d;
}

// Does nothing before build(), which is harmless because build() takes the current detail()
// itself.
void PhoneOverlay::_rebuild() {
    if (card_) card_->set_detail(detail());
}

// needs: the real phone; until then a card naming its page.
void PhoneOverlay::build() {
    std::vector<PlaceholderAction> acts{
        {QStringLiteral("收起手机"), [this] { Q_EMIT close_pressed(); }},
        {QStringLiteral("设置"), [this] { Q_EMIT menu_pressed(); }},
    };
    card_ = new PlaceholderCard(this, ctx_,
                                {.class_name = QStringLiteral("PhoneOverlay"),
                                 .detail = detail(),
                                 .overlay = true,
                                 .actions = std::move(acts)});
    set_stop_pointer(true);
}

}  // namespace dl
