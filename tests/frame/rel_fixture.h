// A frame for the relationship overlays: a run in its second week with the
// tutorial over and everyone met, and helpers to read and press a view.
#pragma once

#include "kit/style.h"
#include "router_fixture.h"

namespace dl::test {

class RelTest : public RouterTest {
  protected:
    void SetUp() override {
        RouterTest::SetUp();
        RunState& s = game_->edit();
        s.day = 12;
        s.money = 2000;
        s.stamina = 100;
        s.tutorial_active = false;
        for (const char* cid : {"yu", "man", "lin", "zhi", "boss", "su", "bai", "lu", "rin"})
            s.met_flags.set(cid, true);
    }

    // Puts a view on the canvas; it builds as it enters.
    template <class V>
    V* show(V* v, bool settled = true) {
        v->setParentItem(window_->root());
        v->resize(window_->root()->size());
        if (settled) settle();
        return v;
    }

    static QString bare(QString s) { return s.remove(' ').remove(QChar(0x3000)); }

    // The visible buttons under an item, in scene order.
    std::vector<Button*> buttons(const QGraphicsItem* root) const {
        std::vector<Button*> out;
        for (QGraphicsItem* it : window_->game_scene()->items(Qt::AscendingOrder))
            if (auto* b = dynamic_cast<Button*>(it);
                b && b->isVisible() && !b->text().isEmpty() && root->isAncestorOf(b))
                out.push_back(b);
        std::sort(out.begin(), out.end(),
                  [](Button* a, Button* b) { return a->scenePos().y() < b->scenePos().y(); });
        return out;
    }
    QStringList captions(const QGraphicsItem* root) const {
        QStringList out;
        for (Button* b : buttons(root)) out << b->text();
        return out;
    }
    Button* button(const QGraphicsItem* root, const QString& caption) const {
        for (Button* b : buttons(root))
            if (bare(b->text()) == bare(caption)) return b;
        return nullptr;
    }
    // Presses the button with that caption; false when there is none.
    bool press(const QGraphicsItem* root, const QString& caption) {
        Button* b = button(root, caption);
        if (!b) return false;
        b->click();
        settle();
        return true;
    }
    // Presses the n-th button whose caption starts with 「.
    bool press_quoted(const QGraphicsItem* root, int n = 0) {
        for (Button* b : buttons(root))
            if (b->text().startsWith(QStringLiteral("「")) && n-- == 0) {
                b->click();
                settle();
                return true;
            }
        return false;
    }
    // Visible label texts under an item, joined by "|".
    QString shown(const QGraphicsItem* root) const {
        QStringList all;
        for (QGraphicsItem* it : window_->game_scene()->items(Qt::AscendingOrder))
            if (auto* l = dynamic_cast<Label*>(it);
                l && l->isVisible() && root->isAncestorOf(l) && !l->text().isEmpty())
                all << l->text();
        return all.join("|");
    }
    // A table entry for one character, replaced for this test.
    void set_table(Record Tables::*table, const std::string& cid, const Record& value) {
        const_cast<Tables&>(game_->tables()).*table = [&] {
            Record t = game_->tables().*table;
            t[cid] = value;
            return t;
        }();
    }
};

}  // namespace dl::test
