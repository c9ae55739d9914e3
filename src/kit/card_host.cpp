#include "kit/card_host.h"

#include <algorithm>

namespace dl {

CardHost::CardHost(QGraphicsWidget* layer) : QObject(layer), layer_(layer) {}

View* CardHost::add(View* card) {
    if (!card) return nullptr;
    prune();
    if (is_open(card->source_name())) {
        delete card;  // never built, never shown
        return nullptr;
    }
    cards_.push_back(card);
    // Above the screen even when the screen opens it while it is still being
    // added (its place among the layer's children comes after its build).
    card->setZValue(CARD_LEVEL);
    card->setParentItem(layer_);  // builds now; the last child at its level is on top
    Q_EMIT changed();
    return card;
}

bool CardHost::take_report(View* card) {
    if (!card || card->property("_reported").toBool()) return false;
    card->setProperty("_reported", true);
    close(card);
    return true;
}

void CardHost::close(View* card) {
    if (!card) return;
    const auto before = cards_.size();
    std::erase_if(cards_, [card](const QPointer<View>& p) { return !p || p == card; });
    free_later(card);
    if (cards_.size() != before) Q_EMIT changed();
}

void CardHost::close_all() {
    const std::vector<QPointer<View>> open = std::move(cards_);
    cards_.clear();
    for (const QPointer<View>& p : open) free_later(p);
    if (!open.empty()) Q_EMIT changed();
}

void CardHost::prune() {
    std::erase_if(cards_, [](const QPointer<View>& p) { return !p || !p->isVisible(); });
}

std::vector<View*> CardHost::cards() const {
    std::vector<View*> out;
    for (const QPointer<View>& p : cards_)
        if (p && p->isVisible()) out.push_back(p);
    return out;
}

View* CardHost::top() const {
    const std::vector<View*> open = cards();
    return open.empty() ? nullptr : open.back();
}

bool CardHost::is_open(const QString& source) const {
    for (View* v : cards())
        if (v->source_name() == source) return true;
    return false;
}

}  // namespace dl
