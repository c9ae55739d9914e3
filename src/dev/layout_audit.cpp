// The layout audit. What counts as on screen: an item that is visible with an
// effective opacity above the driver's threshold, in a view not hidden under
// a view above that paints the whole canvas. Callers finish the entrances
// first (the --audit mode does; a script settles), so nothing is mid-flight.
#include "dev/layout_audit.h"

#include <QCursor>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <memory>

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
// Readable text: body text 4.5:1 against what is drawn behind it, text of
// 24 canvas units and more 3:1; a tenth of the pixels behind may be worse
// (a rule or an edge of a picture crossing the line).
constexpr qreal BODY_CONTRAST = 4.5, LARGE_CONTRAST = 3.0, LARGE_TEXT = 24;
constexpr qreal CONTRAST_SPARE = 0.1;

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

// ---- contrast ----

qreal channel(qreal c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

qreal luminance(qreal r, qreal g, qreal b) {
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
}

qreal ratio_of(qreal la, qreal lb) {
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The glyphs' colour over one pixel behind them (the text's alpha blends them).
qreal pixel_contrast(const QColor& text, qreal alpha, QRgb behind) {
    const qreal br = qRed(behind) / 255.0, bg = qGreen(behind) / 255.0, bb = qBlue(behind) / 255.0;
    const qreal tr = alpha * text.redF() + (1 - alpha) * br;
    const qreal tg = alpha * text.greenF() + (1 - alpha) * bg;
    const qreal tb = alpha * text.blueF() + (1 - alpha) * bb;
    return ratio_of(luminance(tr, tg, tb), luminance(br, bg, bb));
}

// A line of dashes or dots (a tear line) says nothing to read.
bool decoration(const QString& s) {
    static const QRegularExpression rule(QStringLiteral("^[\\s\\-—–·.…]*$"));
    return rule.match(s).hasMatch();
}

// Turns an item's painting off while the scene behind it is rendered.
class Unpainted {
  public:
    explicit Unpainted(QGraphicsItem* it) : it_(it), was_(it->opacity()) { it_->setOpacity(0); }
    ~Unpainted() { it_->setOpacity(was_); }
    Unpainted(const Unpainted&) = delete;
    Unpainted& operator=(const Unpainted&) = delete;

  private:
    QGraphicsItem* it_;
    qreal was_;
};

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

    // ---- contrast ----

    // Text that cannot be read for its colour: the glyphs' colour against the
    // pixels the scene draws behind them (the scene rendered without the
    // text; a button's own box drawn back). An outlined text is read against
    // its outline over what lies behind; a greyed button's caption is not
    // meant to be read as live.
    void contrast(const std::vector<Text>& ts, size_t i) {
        const Text& t = ts[i];
        const QRectF area = t.shown.intersected(canvas);
        if (area.width() < 1 || area.height() < 1 || decoration(t.text)) return;
        for (QGraphicsItem* p = t.item; p; p = p->parentItem())
            if (auto* b = dynamic_cast<Button*>(p); b && b->is_disabled()) return;
        QColor ink;
        QColor ring;
        if (auto* l = dynamic_cast<Label*>(t.item)) {
            ink = l->color();
            if (l->outline_width() >= 2) ring = l->outline_color();
        } else {
            ink = t.caption_of->text_color(t.caption_of->state());
        }
        const qreal alpha = ink.alphaF() * t.item->effectiveOpacity();
        if (alpha <= 0 || shaded(t, area)) return;
        // Texts of the view drawn across it are not its ground (they overlap,
        // said apart); of a text and its shadow copies only the one on top is read.
        std::vector<QGraphicsItem*> off;
        for (size_t j = 0; j < ts.size(); ++j) {
            if (j == i || !ts[j].shown.intersects(t.shown)) continue;
            const bool copy = ts[j].text.trimmed() == t.text.trimmed();
            if (copy && j > i) return;
            off.push_back(ts[j].item);
        }
        QImage behind = render_behind(t, area, off);
        if (ring.isValid()) {
            // The outline is the ground the glyphs are read against.
            QPainter p(&behind);
            p.fillRect(behind.rect(), ring);
        }
        std::vector<std::pair<qreal, QRgb>> ratios;
        {
            ratios.reserve(size_t(behind.width()) * size_t(behind.height()));
            for (const QRectF& line : t.lines) {
                const QRect px = line.intersected(area).translated(-area.topLeft()).toAlignedRect();
                for (int y = std::max(0, px.top()); y <= std::min(behind.height() - 1, px.bottom());
                     ++y) {
                    const auto* row = reinterpret_cast<const QRgb*>(behind.constScanLine(y));
                    for (int x = std::max(0, px.left());
                         x <= std::min(behind.width() - 1, px.right()); ++x)
                        ratios.emplace_back(pixel_contrast(ink, alpha, row[x]), row[x]);
                }
            }
        }
        if (ratios.empty()) return;
        const auto at = ratios.begin() + std::ptrdiff_t(qreal(ratios.size()) * CONTRAST_SPARE);
        std::nth_element(ratios.begin(), at, ratios.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        const qreal item_scale = std::sqrt(std::abs(t.item->sceneTransform().determinant()));
        const bool large = t.font.pixelSize() * item_scale >= LARGE_TEXT - 0.01;
        const qreal need = large ? LARGE_CONTRAST : BODY_CONTRAST;
        if (at->first < need)
            add(t.view, "low_contrast", t.text, t.ink,
                QStringLiteral("%1 on %2: %3:1, needs %4:1")
                    .arg(ink.name(), QColor(at->second).name())
                    .arg(at->first, 0, 'f', 2)
                    .arg(need, 0, 'f', 1));
    }

    // A text under a layer above that holds the presses and darkens it (a
    // dim, a coach's shade) is out of play on purpose.
    bool shaded(const Text& t, const QRectF& area) {
        const QPointF at = area.center();
        for (QGraphicsItem* it : scene->items(at, Qt::IntersectsItemShape, Qt::DescendingOrder)) {
            if (it == t.item) break;
            if (it->isAncestorOf(t.item) || !seen(it) || !takes_presses(it)) continue;
            if (!dynamic_cast<Backdrop*>(it) && !modal_layer(scene, it, t.item, canvas)) continue;
            const QImage with = render_area(area, nullptr);
            if (with != render_area(area, it)) return true;
        }
        return false;
    }

    QImage render_area(const QRectF& area, QGraphicsItem* without) {
        const QRect px = area.toAlignedRect();
        QImage img(px.size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::white);
        QPainter p(&img);
        std::unique_ptr<Unpainted> off;
        if (without) off = std::make_unique<Unpainted>(without);
        scene->render(&p, QRectF(QPointF(0, 0), QSizeF(px.size())), QRectF(px),
                      Qt::IgnoreAspectRatio);
        return img;
    }

    // A header that ends in a separator with nothing after it (「柚子 ·」).
    void dangling_dot(const Text& t) {
        static const QRegularExpression tail(QStringLiteral("[·・•|｜]\\s*$"));
        if (!decoration(t.text) && tail.match(t.text).hasMatch())
            add(t.view, "dangling_dot", t.text, t.ink,
                QStringLiteral("ends in a separator with nothing after it"));
    }

    // The canvas area behind a text as drawn without it, one pixel a canvas unit.
    QImage render_behind(const Text& t, const QRectF& area,
                         const std::vector<QGraphicsItem*>& also) {
        const QRect px = area.toAlignedRect();
        QImage img(px.size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // A label on a captioned button lies over the button's own caption:
        // the button goes, its box is drawn back.
        Button* on = t.caption_of;
        for (QGraphicsItem* it = t.item->parentItem(); !on && it; it = it->parentItem())
            if (auto* b = dynamic_cast<Button*>(it); b && !b->text().isEmpty()) on = b;
        {
            std::vector<std::unique_ptr<Unpainted>> off;
            off.push_back(
                std::make_unique<Unpainted>(on ? static_cast<QGraphicsItem*>(on) : t.item));
            for (QGraphicsItem* it : also) off.push_back(std::make_unique<Unpainted>(it));
            scene->render(&p, QRectF(QPointF(0, 0), QSizeF(px.size())), QRectF(px),
                          Qt::IgnoreAspectRatio);
        }
        if (Button* b = on) {
            p.setTransform(b->sceneTransform() * QTransform::fromTranslate(-px.left(), -px.top()));
            p.setOpacity(b->effectiveOpacity());
            b->box(b->state()).paint(&p, b->rect());
        }
        p.end();
        return img.convertToFormat(QImage::Format_RGB32);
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
            // Greyed with nothing saying why: a tooltip gives the reason.
            if (!p.enabled && p.tooltip.isEmpty())
                add(v, "silent_disabled", cap, whole,
                    QStringLiteral("greyed out with no reason given"));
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
        std::vector<View*> above;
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
            {
                // Read as the view draws it: a coach's shade or a card above
                // darkens what it covers on purpose, and what it hides is out of play.
                std::vector<std::unique_ptr<Unpainted>> off;
                for (View* up : above)
                    if (!up->isAncestorOf(v)) off.push_back(std::make_unique<Unpainted>(up));
                for (size_t i = 0; i < ts.size(); ++i) contrast(ts, i);
            }
            for (const Text& t : ts) dangling_dot(t);
            above.push_back(v);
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
