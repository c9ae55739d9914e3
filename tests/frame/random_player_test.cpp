// Seeded random players: from the title, each step presses a button that
// lies on top where it is drawn, taps somewhere, or presses Enter, Space or
// the cancel key, as a player in a hurry would. After every step no card is
// open twice, no card outlives the screen it was opened over, and every
// figure stays in its range.
#include <QGraphicsView>
#include <map>
#include <random>
#include <set>

#include "kit_util.h"
#include "router_fixture.h"

namespace dl::test {
namespace {

class RandomPlayer : public RouterTest {
  protected:
    // Enabled buttons that a press at their centre reaches.
    std::vector<Button*> pressable() const {
        std::vector<Button*> out;
        QGraphicsScene* scene = window_->game_scene();
        for (QGraphicsItem* it : scene->items()) {
            auto* b = dynamic_cast<Button*>(it);
            if (!b || !b->isVisible() || b->is_disabled() || b->opacity() <= 0) continue;
            if (b->text().contains(QStringLiteral("退出"))) continue;  // would end the program
            const QPointF at = b->mapToScene(b->rect().center());
            if (!scene->sceneRect().contains(at)) continue;
            for (QGraphicsItem* top : scene->items(at)) {
                if (!top->acceptedMouseButtons()) continue;
                if (top == b || b->isAncestorOf(top)) out.push_back(b);
                break;
            }
        }
        return out;
    }

    void step(std::mt19937& rng) {
        const int kind = std::uniform_int_distribution<int>(0, 9)(rng);
        if (kind < 6) {
            const std::vector<Button*> buttons = pressable();
            if (!buttons.empty()) {
                Button* b =
                    buttons[std::uniform_int_distribution<size_t>(0, buttons.size() - 1)(rng)];
                last_ = b->text();
                // A pressed button takes the keyboard focus, as in a window,
                // and keeps it when the card it opens comes over it.
                window_->game_scene()->setFocusItem(b);
                kit_test::click(*window_->game_scene(), b->mapToScene(b->rect().center()));
                settle();
                return;
            }
        }
        if (kind < 7) {
            const QSizeF s = window_->game_scene()->sceneRect().size();
            const QPointF at(std::uniform_real_distribution<qreal>(0, s.width())(rng),
                             std::uniform_real_distribution<qreal>(0, s.height())(rng));
            last_ = QStringLiteral("tap");
            kit_test::click(*window_->game_scene(), at);
            settle();
            return;
        }
        static const int keys[] = {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape};
        const int key = keys[kind - 7];
        last_ = QStringLiteral("key %1").arg(key, 0, 16);
        press_key(key);
    }

    // The faults a step must never leave behind; "" when none.
    std::string fault(const QString& screen_before, const std::set<View*>& cards_before) {
        // Every view drawn, wherever it was parented: no two of a kind.
        std::map<QString, int> open;
        for (QGraphicsItem* it : window_->game_scene()->items())
            if (auto* v = dynamic_cast<View*>(it); v && v->isVisible()) ++open[v->source_name()];
        for (const auto& [name, n] : open)
            if (n > 1) return "open twice: " + name.toStdString();
        for (View* v : router_->cards().cards())
            if (screen() != screen_before && cards_before.count(v) && v->isVisible())
                return "a card outlived its screen: " + v->source_name().toStdString();
        const RunState& s = game_->state();
        if (s.stamina < 0 || s.stamina > game_->stamina_max())
            return "stamina " + std::to_string(s.stamina);
        if (s.money < -kMoneyMax || s.money > kMoneyMax) return "money " + std::to_string(s.money);
        if (s.day < 1 || s.day > kDayMax) return "day " + std::to_string(s.day);
        for (const auto& [cid, a] : s.affinity)
            if (a < 0 || a > 100) return "affinity of " + cid + " " + std::to_string(a);
        return {};
    }

    QString last_;
};

TEST_F(RandomPlayer, NoCardTwiceNoCardLeftBehindNoFigureOutOfRange) {
    start_router();
    for (unsigned seed : {1u, 7u, 42u, 2026u}) {
        std::mt19937 rng(seed);
        game_->new_game();
        router_->show_title();
        settle();
        for (int i = 0; i < 400; ++i) {
            const QString before = screen();
            std::set<View*> cards;
            for (View* v : router_->cards().cards()) cards.insert(v);
            step(rng);
            const std::string f = fault(before, cards);
            ASSERT_TRUE(f.empty())
                << "seed " << seed << " step " << i << " after " << last_.toStdString() << " on "
                << before.toStdString() << ": " << f;
        }
    }
}

}  // namespace
}  // namespace dl::test
