// The UI driver's operations: what a script may ask and do, one per line.
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QImage>
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "app/router.h"
#include "dev/drive.h"
#include "dev/layout_audit.h"
#include "kit/game_window.h"
#include "kit/style.h"
#include "kit/view.h"
#include "model/game.h"
#include "sim/driver.h"
#include "ui/run/tutorial_manager.h"

namespace dl {

namespace {

constexpr double MAX_WAIT_S = 3600;
constexpr double SETTLE_MAX_S = 30;

std::string u8(const QString& s) {
    return s.toStdString();
}

Record screen_name(UiDriver& d) {
    const QString s = d.screen_name();
    return s.isEmpty() ? Record(nullptr) : Record(u8(s));
}

// The captions on screen, for an error that says what a script could have pressed.
std::string captions(const std::vector<Pressable>& items, bool by_tip) {
    std::string out;
    for (const Pressable& p : items) {
        const QString c = by_tip ? p.tooltip : p.text;
        if (c.isEmpty()) continue;
        out += (out.empty() ? "" : ", ") + ("\"" + u8(c) + "\"") + (p.enabled ? "" : " (disabled)");
    }
    return out.empty() ? "nothing" : out;
}

Record press(UiDriver& d, const sim::Args& a, bool by_tip) {
    const QString want = caption_key(QString::fromStdString(a.str(0)));
    const int n = a.int_or(1, 0);
    if (n < 0) throw sim::BadArgs("argument 2 must be 0 or more");
    const std::vector<Pressable> items = visible_pressables(d.scene());
    std::vector<const Pressable*> matches, enabled;
    for (const Pressable& p : items) {
        if (caption_key(by_tip ? p.tooltip : p.text) != want) continue;
        matches.push_back(&p);
        if (p.enabled) enabled.push_back(&p);
    }
    const char* what = by_tip ? "tooltip" : "caption";
    if (size_t(n) >= enabled.size()) {
        if (size_t(n) < matches.size()) throw DriveError("\"" + a.str(0) + "\" is disabled");
        throw DriveError("no visible item with the " + std::string(what) + " \"" + a.str(0) + "\"" +
                         (matches.empty() ? "" : " at index " + std::to_string(n)) +
                         "; visible: " + captions(items, by_tip));
    }
    QGraphicsObject* target = enabled[size_t(n)]->item;
    if (!target) throw DriveError("the item went away");
    auto* w = dynamic_cast<QGraphicsWidget*>(target);
    press_at(d.scene(), w ? w->mapToScene(w->rect().center())
                          : target->mapToScene(target->boundingRect().center()));
    d.flush();
    return screen_name(d);
}

// A finger on the middle of the item drawn with the caption, reachable or
// not: the press goes to whatever lies there. Refused when the item is not
// shown whole, so a script sees what a player cannot aim at.
Record tap_item(UiDriver& d, const sim::Args& a) {
    const QString want = caption_key(QString::fromStdString(a.str(0)));
    QGraphicsObject* target = nullptr;
    for (View* v : shown_views(d.scene())) {
        own_items(v, [&](QGraphicsItem* it) {
            QGraphicsObject* o = it->toGraphicsObject();
            if (target || !o || !seen(o) || !is_pressable(o)) return;
            if (caption_key(describe_pressable(o, v).text) == want) target = o;
        });
        if (target) break;
    }
    if (!target) throw DriveError("nothing shown with the caption \"" + a.str(0) + "\"");
    const QRectF r = scene_rect(target);
    // A finger aims at a button it sees whole: not cut by the canvas edge or
    // by a clipping container (a scroll area) around it.
    QRectF shown = d.scene()->sceneRect();
    for (QGraphicsItem* p = target->parentItem(); p; p = p->parentItem())
        if (p->flags() & QGraphicsItem::ItemClipsChildrenToShape)
            shown = shown.intersected(p->mapToScene(p->shape()).boundingRect());
    if (!shown.adjusted(-1, -1, 1, 1).contains(r))
        throw DriveError("\"" + a.str(0) + "\" is not shown whole: it lies at " +
                         rect_record(r).dump() + ", the screen shows " + rect_record(shown).dump());
    press_at(d.scene(), r.center());
    d.flush();
    return screen_name(d);
}

Qt::MouseButton mouse_button(const std::string& name) {
    if (name == "left") return Qt::LeftButton;
    if (name == "right") return Qt::RightButton;
    if (name == "middle") return Qt::MiddleButton;
    throw sim::BadArgs("argument 3 must be \"left\", \"right\" or \"middle\"");
}

Record key(UiDriver& d, const sim::Args& a) {
    static const std::map<std::string, std::pair<int, QString>> keys = {
        {"cancel", {Qt::Key_Escape, QString()}},
        {"F11", {Qt::Key_F11, QString()}},
        {"enter", {Qt::Key_Return, QStringLiteral("\r")}},
        {"space", {Qt::Key_Space, QStringLiteral(" ")}},
    };
    const std::string name = a.str(0);
    auto it = keys.find(name);
    if (it == keys.end())
        throw sim::BadArgs("argument 1 must be \"cancel\", \"F11\", \"enter\" or \"space\"");
    QKeyEvent down(QEvent::KeyPress, it->second.first, Qt::NoModifier, it->second.second);
    QCoreApplication::sendEvent(&d.window(), &down);
    QKeyEvent up(QEvent::KeyRelease, it->second.first, Qt::NoModifier, it->second.second);
    QCoreApplication::sendEvent(&d.window(), &up);
    d.flush();
    return screen_name(d);
}

Record screen(UiDriver& d) {
    Record overlays = Record::array();
    Router& r = d.router();
    // Every other open view, bottom to top: the router's stack and the screen's own.
    std::vector<View*> views = views_top_first(d.scene());
    for (auto it = views.rbegin(); it != views.rend(); ++it) {
        View* v = *it;
        if (v == &r || v == r.current_screen() || !v->isVisible()) continue;
        overlays.push_back(u8(v->source_name()));
    }
    Record tutorial = nullptr;
    const Game& g = r.game();
    if (g.tutorial_on() && r.tutorial()) {
        const TutorialManager::Status st = r.tutorial()->status();
        QString target;
        Record rect = nullptr, spot = nullptr, hint = nullptr;
        bool lit = false, clear = false;
        auto box = [](const QRectF& h) {
            return Record::array({h.x(), h.y(), h.width(), h.height()});
        };
        if (st.target) {
            // A hotspot or a pin has no caption of its own: its first label names it.
            if (auto* b = dynamic_cast<Button*>(st.target.data())) target = b->text();
            if (target.isEmpty())
                if (Label* l = first_label_under(st.target)) target = l->text();
            if (auto* b = dynamic_cast<Button*>(st.target.data()); b && target.isEmpty())
                target = b->toolTip();
            const QRectF h = st.target->mapRectToItem(r.tutorial(), st.target->rect());
            rect = box(h);
            spot = box(st.hole);
            hint = box(st.hint);
            // On screen the target lies in the hole; the hint card covers neither it
            // nor what the step keeps clear.
            const QRectF shown = h.intersected(QRectF(QPointF(0, 0), r.tutorial()->size()));
            lit = st.hole.contains(shown);
            clear = !st.hint.intersects(st.hole) &&
                    std::none_of(st.keep.begin(), st.keep.end(),
                                 [&](const QRectF& k) { return st.hint.intersects(k); });
        }
        tutorial = Record{{"step", g.state().tutorial_step},
                          {"card", st.card},
                          {"key", u8(st.key)},
                          {"title", u8(st.title)},
                          {"target", u8(target)},
                          {"rect", rect},
                          {"spot", spot},
                          {"hint", hint},
                          {"lit", lit},
                          {"hint_clear", clear}};
    }
    return Record{{"screen", screen_name(d)}, {"overlays", overlays}, {"tutorial", tutorial}};
}

Record buttons(UiDriver& d) {
    Record out = Record::array();
    for (const Pressable& p : visible_pressables(d.scene()))
        out.push_back(Record{{"text", u8(p.text)},
                             {"tooltip", u8(p.tooltip)},
                             {"enabled", p.enabled},
                             {"primary", p.primary},
                             {"view", u8(p.view)},
                             {"rect", rect_record(scene_rect(p.item))}});
    return out;
}

Record open(UiDriver& d, const sim::Args& a) {
    const QString cls = QString::fromStdString(a.str(0));
    Record rest = Record::array();
    for (size_t i = 1; i < a.size(); ++i) rest.push_back(a.at(i));
    // The order talk shows the order begun, else one from the client named: with
    // neither it would be an empty order that plays to a result.
    if (cls == QLatin1String("OrderDialog") && d.model().game().state().current_order.empty()) {
        const std::string client = a.str_or(1, "");
        if (client.empty() || !d.model().game().tables().characters.contains(client))
            throw sim::BadArgs(
                "OrderDialog needs a client id as argument 2 when no order is begun");
    }
    if (!d.router().open(cls, rest)) {
        std::string known;
        for (const auto& [name, e] : Router::view_table())
            known += (known.empty() ? "" : ", ") + u8(name);
        throw DriveError("unknown view class: " + u8(cls) + " (known: " + known + ")");
    }
    d.flush();
    return screen_name(d);
}

Record shot(UiDriver& d, const sim::Args& a) {
    const QString path = QString::fromStdString(a.str(0));
    d.flush();
    const QImage img = d.window().render_frame(d.size());
    if (!img.save(path, "PNG")) throw DriveError("cannot write " + a.str(0));
    return nullptr;
}

// A point differs when a channel is off by more than this: the window's item
// caches and a fresh render round their edges apart by a few steps.
constexpr int GRAB_CHANNEL_TOLERANCE = 48;

// What the window system shows against a fresh render of the same frame:
// stale paint (a region an item left and nobody repainted) shows as a
// difference. Optionally keeps both pictures in a folder.
Record window_diff(UiDriver& d, const sim::Args& a) {
    if (!d.shown())
        throw DriveError("window_diff needs a real window (QT_QPA_PLATFORM=xcb on a display)");
    const double most = a.has(0) ? a.real(0) : 0.002;
    const QString keep = QString::fromStdString(a.str_or(1, ""));
    d.flush();
    // The scene's changes reach the view, its paint the window system.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    GameWindow& w = d.window();
    QScreen* screen = w.screen();
    if (!screen) throw DriveError("the window has no screen");
    const QImage grab =
        screen->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    // A scaled screen grabs device pixels: the shot is drawn at the same ratio.
    const QImage shot =
        w.render_frame(d.size(), w.devicePixelRatioF()).convertToFormat(QImage::Format_RGB32);
    if (!keep.isEmpty()) {
        grab.save(keep + "/grab.png", "PNG");
        shot.save(keep + "/shot.png", "PNG");
    }
    if (grab.size() != shot.size())
        throw DriveError("the grabbed window is " + std::to_string(grab.width()) + "x" +
                         std::to_string(grab.height()) + ", the frame " +
                         std::to_string(shot.width()) + "x" + std::to_string(shot.height()));
    qint64 off = 0;
    QRect box;
    for (int y = 0; y < grab.height(); ++y) {
        const auto* g = reinterpret_cast<const QRgb*>(grab.constScanLine(y));
        const auto* r = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
        for (int x = 0; x < grab.width(); ++x) {
            const int dr = std::abs(qRed(g[x]) - qRed(r[x]));
            const int dg = std::abs(qGreen(g[x]) - qGreen(r[x]));
            const int db = std::abs(qBlue(g[x]) - qBlue(r[x]));
            if (std::max({dr, dg, db}) <= GRAB_CHANNEL_TOLERANCE) continue;
            ++off;
            box |= QRect(x, y, 1, 1);
        }
    }
    const double share =
        double(off) / double(std::max<qint64>(1, qint64(grab.width()) * grab.height()));
    // The differing area in canvas coordinates, as the other operations give rects.
    const qreal ratio = shot.devicePixelRatio();
    const QRectF window_box(box.x() / ratio, box.y() / ratio, box.width() / ratio,
                            box.height() / ratio);
    const QRectF canvas =
        box.isEmpty() ? QRectF() : w.viewportTransform().inverted().mapRect(window_box);
    return Record{{"same", share <= most},
                  {"share", std::round(share * 1e5) / 1e5},
                  {"rect", box.isEmpty() ? Record(nullptr) : rect_record(canvas)}};
}

Record game(UiDriver& d, const sim::Args& a) {
    Record cmd = Record::array();
    for (size_t i = 0; i < a.size(); ++i) cmd.push_back(a.at(i));
    if (cmd.empty()) throw sim::BadArgs("missing argument 1 (the operation)");
    Record out = d.model().handle(cmd);
    d.flush();
    return out;
}

const std::map<std::string, UiDriver::Op>& table() {
    static const std::map<std::string, UiDriver::Op> ops = {
        {"screen", [](UiDriver& d, const sim::Args&) { return screen(d); }},
        {"texts", [](UiDriver& d, const sim::Args&) { return visible_texts(d.scene()); }},
        {"buttons", [](UiDriver& d, const sim::Args&) { return buttons(d); }},
        {"click", [](UiDriver& d, const sim::Args& a) { return press(d, a, false); }},
        {"click_tip", [](UiDriver& d, const sim::Args& a) { return press(d, a, true); }},
        {"tap",
         [](UiDriver& d, const sim::Args& a) {
             if (a.size() == 1 && a.at(0).is_string()) return tap_item(d, a);
             const Qt::MouseButton b = mouse_button(a.str_or(2, "left"));
             press_at(d.scene(), QPointF(a.real(0), a.real(1)), b);
             d.flush();
             return screen_name(d);
         }},
        // Presses the middle of the tutorial's spotlight, as a player following it would.
        {"tap_spot",
         [](UiDriver& d, const sim::Args&) {
             Router& r = d.router();
             QGraphicsWidget* t = r.tutorial() ? r.tutorial()->status().target.data() : nullptr;
             if (!t || !r.game().tutorial_on()) throw DriveError("the tutorial spotlights nothing");
             press_at(d.scene(), t->mapRectToScene(t->rect()).center(), Qt::LeftButton);
             d.flush();
             return screen_name(d);
         }},
        {"key", [](UiDriver& d, const sim::Args& a) { return key(d, a); }},
        {"wait",
         [](UiDriver& d, const sim::Args& a) {
             const double s = a.real(0);
             if (!(s >= 0 && s <= MAX_WAIT_S))
                 throw sim::BadArgs("argument 1 must be seconds from 0 to 3600");
             d.frames(int(std::lround(s * 60)));
             return Record(nullptr);
         }},
        {"settle", [](UiDriver& d, const sim::Args&) { return Record(d.settle(SETTLE_MAX_S)); }},
        {"game", [](UiDriver& d, const sim::Args& a) { return game(d, a); }},
        {"open", [](UiDriver& d, const sim::Args& a) { return open(d, a); }},
        {"shot", [](UiDriver& d, const sim::Args& a) { return shot(d, a); }},
        {"window_diff", [](UiDriver& d, const sim::Args& a) { return window_diff(d, a); }},
        {"tree", [](UiDriver& d, const sim::Args&) { return item_tree(d.scene()); }},
        {"audit",
         [](UiDriver& d, const sim::Args&) {
             d.flush();
             return layout_audit(d.scene(), audit_setup(d.window(), d.model().game()));
         }},
    };
    return ops;
}

}  // namespace

const std::map<std::string, UiDriver::Op>& drive_ops() {
    return table();
}

}  // namespace dl
