// The layout audit. What counts as on screen: an item that is visible with an
// effective opacity above the driver's threshold, in a view not hidden under
// a view above that paints the whole canvas. Callers finish the entrances
// first (the --audit mode does; a script settles), so nothing is mid-flight.
#include "dev/layout_audit.h"

#include <QCursor>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "dev/drive.h"
#include "kit/card_host.h"
#include "kit/game_window.h"
#include "kit/modal_card.h"
#include "kit/view.h"
#include "kit/widgets.h"
#include "model/game.h"

namespace dl {

namespace {

constexpr qreal SLACK = 1.5;         // rounding of layouts and fonts
constexpr qreal CARD_MARGIN = 24;    // canvas units a card keeps from the edge
constexpr qreal MIN_TARGET_PX = 44;  // a fingertip, in physical pixels
constexpr qreal MIN_TEXT_PX = 12;    // the smallest readable text, in physical pixels
constexpr qreal OVERLAP = 4;         // texts may touch by this much each way
constexpr qreal OPAQUE = 0.9;        // a panel this solid hides what lies under it
constexpr int CAPTION_CHARS = 40;

std::string u8(const QString& s) {
    return s.toStdString();
}

QString caption_of(QString s) {
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    s = s.trimmed();
    if (s.size() > CAPTION_CHARS) s = s.left(CAPTION_CHARS) + QStringLiteral("…");
    return s;
}

bool inside(const QRectF& outer, const QRectF& r) {
    return outer.adjusted(-SLACK, -SLACK, SLACK, SLACK).contains(r);
}

// A text as drawn: its item, the rects of its lines on the canvas and where
// it stands in its view's paint order.
struct Text {
    QGraphicsItem* item = nullptr;
    const View* view = nullptr;
    QString text;
    QFont font;
    std::vector<QRectF> lines;
    QRectF ink;                    // all its lines
    QRectF shown;                  // the ink less what clipping ancestors cut off
    int order = 0;                 // in its view's paint order
    Button* caption_of = nullptr;  // the button whose own caption it is
};

// The clipping ancestors' rects on the canvas, nearest first.
std::vector<std::pair<QGraphicsItem*, QRectF>> clips_of(QGraphicsItem* it) {
    std::vector<std::pair<QGraphicsItem*, QRectF>> out;
    for (QGraphicsItem* p = it->parentItem(); p; p = p->parentItem())
        if (p->flags() & QGraphicsItem::ItemClipsChildrenToShape)
            out.emplace_back(p, p->mapToScene(p->shape()).boundingRect());
    return out;
}

QRectF clipped(QGraphicsItem* it, QRectF r) {
    for (const auto& [p, c] : clips_of(it)) r = r.intersected(c);
    return r;
}

// The lines a label paints, in its own coordinates, as its paint lays them out.
std::vector<QRectF> label_lines(const Label* l) {
    const QFontMetricsF fm(l->text_font());
    const qreal w = l->size().width(), h = l->size().height(), ow = l->outline_width();
    const QStringList lines = l->lines_at(l->wrap() == Label::Wrap::Anywhere ? w - 2 * ow : -1);
    const qreal lh = fm.height(), total = lh * qreal(lines.size());
    const Qt::Alignment a = l->align();
    qreal y0 = 0;
    if (a & Qt::AlignVCenter) y0 = (h - total) / 2;
    if (a & Qt::AlignBottom) y0 = h - total;
    std::vector<QRectF> out;
    for (int i = 0; i < lines.size(); ++i) {
        const qreal lw = fm.horizontalAdvance(lines[i]);
        qreal x = ow;
        if (a & Qt::AlignHCenter) x = (w - lw) / 2;
        if (a & Qt::AlignRight) x = w - lw - ow;
        out.emplace_back(x - ow, y0 + lh * i - ow, lw + 2 * ow, lh + 2 * ow);
    }
    return out;
}

QRectF united(const std::vector<QRectF>& rs) {
    QRectF u;
    for (const QRectF& r : rs) u = u.united(r);
    return u;
}

// Why a label's box is too small for its text, or empty.
QString box_shortfall(const Label* l, const std::vector<QRectF>& lines) {
    const QSizeF box = l->size();
    qreal need_w = 0;
    for (const QRectF& r : lines) need_w = std::max(need_w, r.width());
    const qreal need_h = QFontMetricsF(l->text_font()).height() * qreal(lines.size());
    if (need_h > box.height() + SLACK)
        return QStringLiteral("needs %1 high, has %2")
            .arg(need_h, 0, 'f', 0)
            .arg(box.height(), 0, 'f', 0);
    if (need_w > box.width() + SLACK)
        return QStringLiteral("needs %1 wide, has %2")
            .arg(need_w, 0, 'f', 0)
            .arg(box.width(), 0, 'f', 0);
    return {};
}

// A scroll area cues what it cuts at each edge: the ▼ (its "scroll_cue") for
// what lies below, the top fade once scrolled for what lies above.
bool shows_cue(const QGraphicsItem* area, const QRectF& clip, const QRectF& ink) {
    const QGraphicsObject* o = area->toGraphicsObject();
    if (!o) return false;
    const bool cut_below = ink.bottom() > clip.bottom() + SLACK;
    const bool cut_above = ink.top() < clip.top() - SLACK;
    auto* sa = dynamic_cast<const ScrollArea*>(o);
    const bool above_ok = !cut_above || (sa && sa->top_fade());
    const bool below_ok = !cut_below || o->property("scroll_cue").toBool();
    return (cut_above || cut_below) && above_ok && below_ok;
}

bool names_a_key(const QString& s) {
    static const QRegularExpression keys(
        QStringLiteral("\\b(Esc|Escape|Enter|Return|Space|Tab|Shift|Ctrl|Alt|F[1-9]|F1[0-2])\\b|"
                       "空格|回车|退格|方向键|键盘|快捷键|按键"),
        QRegularExpression::CaseInsensitiveOption);
    return keys.match(s).hasMatch();
}

bool spans(const QGraphicsItem* it, const QRectF& canvas) {
    return inside(it->mapToScene(it->shape()).boundingRect(), canvas);
}

bool takes_presses(const QGraphicsItem* it) {
    return it->acceptedMouseButtons() & Qt::LeftButton;
}

// True when presses over most of the canvas land in layer: it holds them
// on purpose (a coach's shade with a hole in it), unlike a full-size holder
// that lets presses through to what lies beneath.
bool holds_presses(QGraphicsScene* scene, const QGraphicsItem* layer, const QRectF& canvas) {
    constexpr int COLS = 8, ROWS = 6;
    int held = 0;
    for (int i = 0; i < COLS; ++i)
        for (int j = 0; j < ROWS; ++j) {
            const QPointF at(canvas.left() + canvas.width() * (i + 0.5) / COLS,
                             canvas.top() + canvas.height() * (j + 0.5) / ROWS);
            const QGraphicsItem* t = press_target(scene, at);
            if (t && (t == layer || layer->isAncestorOf(t))) ++held;
        }
    return held * 4 >= COLS * ROWS * 3;
}

// What covers target on purpose: a dim, or an item of a layer over the whole
// canvas that holds the presses there, one target is not in.
bool modal_layer(QGraphicsScene* scene, const QGraphicsItem* cover, const QGraphicsItem* target,
                 const QRectF& canvas) {
    if (dynamic_cast<const Backdrop*>(cover)) return true;
    for (const QGraphicsItem* x = cover; x && !dynamic_cast<const View*>(x); x = x->parentItem())
        if (spans(x, canvas) && !x->isAncestorOf(target) && holds_presses(scene, x, canvas))
            return true;
    return false;
}

// A view that keeps presses from the views beneath: a card, or a view with
// (or being) a layer over the whole canvas that takes them.
bool modal_view(View* v, const QRectF& canvas) {
    if (dynamic_cast<ModalCard*>(v) || (takes_presses(v) && spans(v, canvas))) return true;
    bool modal = false;
    own_items(v, [&](QGraphicsItem* it) {
        if (!modal && seen(it) && dynamic_cast<Widget*>(it) && takes_presses(it) &&
            spans(it, canvas))
            modal = true;
    });
    return modal;
}

bool covers(const QGraphicsItem* it) {
    if (dynamic_cast<const Backdrop*>(it)) return true;
    auto* p = dynamic_cast<const Panel*>(it);
    return p && p->box().bg.alphaF() >= OPAQUE;
}

struct Audit {
    QGraphicsScene* scene = nullptr;
    AuditSetup setup;
    QRectF canvas;
    Record out = Record::array();
    // Scroll areas without a cue: those that cut a text, and the first text
    // each hides wholly (a finding only when the area cuts none).
    struct Hidden {
        const View* view;
        Label* label;
        QRectF box;
    };
    std::vector<QGraphicsItem*> cut_areas;
    std::vector<std::pair<QGraphicsItem*, Hidden>> hidden;  // in the order met

    void hidden_content() {
        for (const auto& [area, h] : hidden)
            if (std::find(cut_areas.begin(), cut_areas.end(), area) == cut_areas.end())
                add(h.view, "cut_text", h.label->text(), h.box,
                    QStringLiteral("hidden in a scroll area that shows no cue"));
        hidden.clear();
    }

    void add(const View* v, const char* kind, const QString& caption, const QRectF& r,
             const QString& detail) {
        out.push_back(Record{{"view", u8(v->source_name())},
                             {"kind", kind},
                             {"caption", u8(caption_of(caption))},
                             {"rect", rect_record(r)},
                             {"detail", u8(detail)}});
    }

    // ---- texts ----

    void label(const View* v, Label* l) {
        const std::vector<QRectF> own = label_lines(l);
        const QRectF box = scene_rect(l);
        const QString why = box_shortfall(l, own);
        if (!why.isEmpty()) return add(v, "cut_text", l->text(), box, why);
        const QRectF ink = l->mapRectToScene(united(own));
        for (const auto& [p, c] : clips_of(l)) {
            if (inside(c, ink)) continue;
            const bool scrolls = dynamic_cast<ScrollArea*>(p->toGraphicsObject());
            if (scrolls && shows_cue(p, c, ink)) return;
            if (scrolls && !c.intersects(ink)) {
                // Wholly out of its area: said once for the area, below.
                if (std::none_of(hidden.begin(), hidden.end(),
                                 [&](const auto& h) { return h.first == p; }))
                    hidden.emplace_back(p, Hidden{v, l, box});
                return;
            }
            if (scrolls) cut_areas.push_back(p);
            return add(v, "cut_text", l->text(), box,
                       c.intersects(ink) ? QStringLiteral("partly clipped by its container")
                                         : QStringLiteral("clipped away by its container"));
        }
        if (!inside(canvas, clipped(l, ink)))
            return add(v, "cut_text", l->text(), box, QStringLiteral("runs past the canvas edge"));
        // Out of the box drawn behind it, though its own box is wide enough.
        for (QGraphicsItem* p = l->parentItem(); p && !dynamic_cast<View*>(p); p = p->parentItem())
            if (auto* panel = dynamic_cast<Panel*>(p)) {
                if (!inside(scene_rect(panel), ink))
                    add(v, "cut_text", l->text(), box, QStringLiteral("runs out of its panel"));
                break;
            }
    }

    std::vector<Text> texts_of(const View* v, int after) {
        std::vector<Text> out;
        int order = 0;
        own_items(const_cast<View*>(v), [&](QGraphicsItem* it) {
            ++order;
            if (order <= after || !seen(it)) return;
            Text t;
            t.item = it;
            t.view = v;
            t.order = order;
            if (auto* l = dynamic_cast<Label*>(it)) {
                if (l->shown_text().isEmpty()) return;
                label(v, l);
                t.text = l->text();
                t.font = l->text_font();
                for (const QRectF& r : label_lines(l)) t.lines.push_back(l->mapRectToScene(r));
            } else if (auto* b = dynamic_cast<Button*>(it)) {
                if (b->text().isEmpty()) return;
                const QFontMetricsF fm(b->text_font());
                const QSizeF s(fm.horizontalAdvance(b->text()), fm.height());
                const QRectF r = b->rect();
                t.text = b->text();
                t.font = b->text_font();
                t.caption_of = b;
                t.lines.push_back(b->mapRectToScene(
                    QRectF(r.center() - QPointF(s.width() / 2, s.height() / 2), s)));
            } else {
                return;
            }
            t.ink = united(t.lines);
            t.shown = clipped(it, t.ink);
            out.push_back(std::move(t));
        });
        return out;
    }

    void phone_text(const Text& t) {
        const qreal item_scale = std::sqrt(std::abs(t.item->sceneTransform().determinant()));
        const qreal px = t.font.pixelSize() * item_scale * setup.px_scale;
        if (t.font.pixelSize() > 0 && px < MIN_TEXT_PX)
            add(t.view, "small_text", t.text, t.ink,
                QStringLiteral("%1 px high").arg(px, 0, 'f', 1));
        if (names_a_key(t.text))
            add(t.view, "keyboard_hint", t.text, t.ink,
                QStringLiteral("names a key on a touch screen"));
    }

    // Two texts of one view drawn over each other. Not overlapping: copies of
    // one text (an outline or a shadow), a button's caption and the labels
    // inside it, and a text hidden under something solid drawn between them.
    void overlaps(const std::vector<Text>& ts, const std::vector<QGraphicsItem*>& solid,
                  const std::vector<int>& solid_order) {
        for (size_t i = 0; i < ts.size(); ++i) {
            const Text& a = ts[i];
            if (a.shown.isEmpty()) continue;
            for (size_t j = i + 1; j < ts.size(); ++j) {
                const Text& b = ts[j];
                if (b.shown.isEmpty() || !a.shown.intersects(b.shown)) continue;
                if (a.text.trimmed() == b.text.trimmed()) continue;
                if ((a.caption_of && a.caption_of->isAncestorOf(b.item)) ||
                    (b.caption_of && b.caption_of->isAncestorOf(a.item)))
                    continue;
                QRectF hit;
                for (const QRectF& la : a.lines)
                    for (const QRectF& lb : b.lines) {
                        const QRectF x =
                            la.intersected(lb).intersected(a.shown).intersected(b.shown);
                        if (x.width() > OVERLAP && x.height() > OVERLAP) hit = hit.united(x);
                    }
                if (hit.isEmpty()) continue;
                bool hidden = false;
                for (size_t k = 0; k < solid.size() && !hidden; ++k)
                    hidden = solid_order[k] > a.order && solid_order[k] < b.order &&
                             !solid[k]->isAncestorOf(a.item) &&
                             solid[k]->mapToScene(solid[k]->shape()).boundingRect().contains(hit);
                if (hidden) continue;
                add(a.view, "overlap", a.text, a.ink,
                    QStringLiteral("overlaps \"%1\"").arg(caption_of(b.text)));
            }
        }
    }

    // ---- cards ----

    void cards(const View* v) {
        bool after_dim = false;
        const bool hosted = v->zValue() >= CardHost::CARD_LEVEL;
        for (QGraphicsItem* c : v->childItems()) {
            if (!seen(c)) continue;
            if (dynamic_cast<Backdrop*>(c)) after_dim = true;
            auto* p = dynamic_cast<Panel*>(c);
            if (!p || !(after_dim || hosted)) continue;
            const QRectF r = scene_rect(p);
            const qreal gap = std::min({r.left() - canvas.left(), r.top() - canvas.top(),
                                        canvas.right() - r.right(), canvas.bottom() - r.bottom()});
            if (gap < CARD_MARGIN - 0.5) {
                const Label* l = first_label_under(p);
                add(v, "card_margin", l ? l->text() : QString(), r,
                    QStringLiteral("%1 from the canvas edge").arg(gap, 0, 'f', 0));
            }
        }
    }

    // ---- pressables ----

    void pressables(const View* v) {
        own_items(const_cast<View*>(v), [&](QGraphicsItem* it) {
            QGraphicsObject* o = it->toGraphicsObject();
            if (!o || !seen(o) || !is_pressable(o)) return;
            const Pressable p = describe_pressable(o, v);
            const QString cap = p.text.isEmpty() ? p.tooltip : p.text;
            const QRectF whole = scene_rect(o);
            // A tap-anywhere layer is no target.
            if (spans(o, canvas)) return;
            // Scrolled out of its area: a drag brings it back.
            const QRectF shown = clipped(o, whole);
            if (shown.isEmpty()) return;
            if (!inside(canvas, shown))
                add(v, "off_canvas", cap, whole, QStringLiteral("not inside the canvas"));
            const QPointF at = shown.center();
            if (canvas.contains(at)) {
                QGraphicsItem* t = press_target(scene, at);
                if (t && t != o && !o->isAncestorOf(t) && !modal_layer(scene, t, o, canvas)) {
                    QString what;
                    if (QGraphicsObject* to = t->toGraphicsObject()) {
                        what = QString::fromLatin1(to->metaObject()->className());
                        what.remove(QStringLiteral("dl::"));
                        if (auto* b = dynamic_cast<Button*>(to); b && !b->text().isEmpty())
                            what += QStringLiteral(" \"%1\"").arg(caption_of(b->text()));
                        else if (const Label* l = first_label_under(t))
                            what += QStringLiteral(" \"%1\"").arg(caption_of(l->text()));
                    }
                    add(v, "covered", cap, whole,
                        QStringLiteral("a press at its centre goes to %1").arg(what));
                }
            }
            const qreal side = std::min(whole.width(), whole.height()) * setup.px_scale;
            if (setup.phone && side < MIN_TARGET_PX)
                add(v, "small_target", cap, whole,
                    QStringLiteral("short side %1 px").arg(side, 0, 'f', 0));
        });
    }

    // ---- backdrops, button captions, other targets ----

    // A backdrop (a layer marked "backdrop") paints the whole canvas, at its
    // zoom and about its origin: else what lies behind it shows at the edges.
    void backdrops(const View* v) {
        own_items(const_cast<View*>(v), [&](QGraphicsItem* it) {
            QGraphicsObject* o = it->toGraphicsObject();
            if (!o || !seen(o) || !o->property("backdrop").toBool()) return;
            const QRectF painted = clipped(o, o->mapRectToScene(o->boundingRect()));
            if (inside(painted, canvas)) return;
            const QRectF shown = painted.intersected(canvas);
            add(v, "uncovered_backdrop", QString(), painted,
                QStringLiteral("covers %1x%2 of the canvas's %3x%4")
                    .arg(shown.width(), 0, 'f', 0)
                    .arg(shown.height(), 0, 'f', 0)
                    .arg(canvas.width(), 0, 'f', 0)
                    .arg(canvas.height(), 0, 'f', 0));
        });
    }

    // A button's caption drawn wider than the button itself.
    void button_captions(const View* v) {
        own_items(const_cast<View*>(v), [&](QGraphicsItem* it) {
            auto* b = dynamic_cast<Button*>(it);
            if (!b || !seen(b) || b->text().isEmpty()) return;
            const qreal need = QFontMetricsF(b->text_font()).horizontalAdvance(b->text());
            if (need <= b->size().width() + SLACK) return;
            add(v, "wide_caption", b->text(), scene_rect(b),
                QStringLiteral("caption %1 wide, button %2")
                    .arg(need, 0, 'f', 0)
                    .arg(b->size().width(), 0, 'f', 0));
        });
    }

    // Phone arrangement: what takes presses with the pointing hand (a slider,
    // a portrait to press) is a target too, though no click finds it by name.
    void other_targets(const View* v) {
        if (!setup.phone) return;
        own_items(const_cast<View*>(v), [&](QGraphicsItem* it) {
            QGraphicsObject* o = it->toGraphicsObject();
            if (!o || !seen(o) || is_pressable(o) || !dynamic_cast<Widget*>(o)) return;
            if (!takes_presses(o) || !o->hasCursor() ||
                o->cursor().shape() != Qt::PointingHandCursor || spans(o, canvas))
                return;
            const QRectF whole = scene_rect(o);
            if (clipped(o, whole).isEmpty()) return;
            const qreal side = std::min(whole.width(), whole.height()) * setup.px_scale;
            if (side >= MIN_TARGET_PX) return;
            const Label* l = first_label_under(o);
            add(v, "small_target", l ? l->text() : o->toolTip(), whole,
                QStringLiteral("short side %1 px").arg(side, 0, 'f', 0));
        });
    }

    void run() {
        // Every view down to the topmost modal layer (a card, a dim) or to one
        // that paints the whole canvas: what lies under them is out of play.
        for (View* v : shown_views(scene)) {
            std::vector<QGraphicsItem*> solid;
            std::vector<int> solid_order;
            int order = 0, dim = 0;
            own_items(v, [&](QGraphicsItem* it) {
                ++order;
                if (!seen(it)) return;
                if (covers(it)) solid.push_back(it), solid_order.push_back(order);
                if (dynamic_cast<Backdrop*>(it) && !dim) dim = order;
            });
            pressables(v);
            backdrops(v);
            button_captions(v);
            other_targets(v);
            // What the view laid under its own dim is out of play too.
            const std::vector<Text> ts = texts_of(v, dim);
            if (setup.phone)
                for (const Text& t : ts) phone_text(t);
            overlaps(ts, solid, solid_order);
            cards(v);
            hidden_content();
            if (modal_view(v, canvas) || v->covers_canvas()) break;
        }
    }
};

}  // namespace

AuditSetup audit_setup(const GameWindow& window, const Game& game) {
    AuditSetup s;
    s.phone = game.is_mobile_platform() || game.state().force_mobile_style;
    s.px_scale = window.canvas_scale() * window.devicePixelRatioF();
    return s;
}

Record layout_audit(QGraphicsScene* scene, const AuditSetup& setup) {
    Audit a;
    a.scene = scene;
    a.setup = setup;
    a.canvas = scene->sceneRect();
    a.run();
    return a.out;
}

}  // namespace dl
