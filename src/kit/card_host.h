// The one owner of the cards: every card opens through it, above the screen
// and every card already open, and is freed by it on its first report. A
// card of a kind that is open already is never opened a second time.
#pragma once

#include <QObject>
#include <QPointer>
#include <type_traits>
#include <vector>

#include "kit/view.h"

namespace dl {

class CardHost : public QObject {
    Q_OBJECT
  public:
    // The cards' level among the layer's children; screens lie at 0.
    static constexpr qreal CARD_LEVEL = 1;
    // Cards become layer's children, above what it holds when they open.
    explicit CardHost(QGraphicsWidget* layer);

    // Adds card above every open card and answers it; when a card of its kind
    // (its source name) is open, card is dropped unbuilt and null answered.
    template <class T>
    T* open(T* card) {
        return static_cast<T*>(add(card));
    }
    // The first of card's reports through this closes it and then runs fn
    // with the signal's arguments; later reports, of any signal, do nothing.
    template <class T, class S, class... A, class Fn>
    void on_report(T* card, void (S::*report)(A...), Fn fn) {
        static_assert(std::is_base_of_v<S, T>, "the report is the card's own signal");
        if (!card) return;
        QPointer<View> guard(card);
        connect(card, report, this, [this, guard, fn](A... a) {
            if (!take_report(guard)) return;
            fn(a...);
        });
    }
    // Frees an open card, deferred; safe on a closed or null card.
    void close(View* card);
    // Frees every open card (the screen under them is leaving).
    void close_all();
    // The open cards, bottom to top.
    std::vector<View*> cards() const;
    View* top() const;
    bool is_open(const QString& source) const;

  signals:
    // After a card opened or closed.
    void changed();

  private:
    View* add(View* card);
    bool take_report(View* card);
    void prune();

    QGraphicsWidget* layer_;
    std::vector<QPointer<View>> cards_;
};

}  // namespace dl
