/*
 * Picks the one widget the tutorial's coach points at, along with its key and texts, by searching
 * the live tree of views. find_target() reads the step from the game state, and by_step() tries
 * the cards that may lie over a screen before the step's own search. Within a step, what lies
 * nearest the player is tried first, so the first match is the next thing to press. Nothing is
 * kept between calls; an empty result means no fitting widget is up. Widgets are recognised by
 * captions, labels and names, so changing one on a screen without its counterpart in contract
 * loses the target.
 */
#include "app/tutorial_targets.h"

#include <QRegularExpression>
#include <algorithm>
#include <functional>

#include "kit/caption_button.h"
#include "kit/view.h"
#include "kit/widgets.h"
#include "model/game.h"
#include "screens/city_screen.h"
#include "screens/location_screen.h"
#include "screens/result_screen.h"
#include "screens/room_screen.h"
#include "screens/work_screen.h"
#include "ui/hud/hud_bar.h"
#include "ui/order/order_dialog.h"
#include "ui/phone/msg_overlay.h"
#include "ui/phone/phone_ui.h"

namespace dl::tutorial {

namespace {

using Visit = std::function<bool(QGraphicsItem*)>;

// Depth-first in child order; stops at the first item visit accepts.
QGraphicsItem* walk(QGraphicsItem* root, const Visit& visit) {
    // A null root finds nothing, so callers may pass a view that isn't there. The root itself is
    // never offered to visit. A hidden root finds nothing either, since Qt hides children along
    // with their parent.
    if (!root) return nullptr;
    for (QGraphicsItem* c : root->childItems()) {
        // A hidden item is skipped with everything beneath it, so the coach doesn't point at what
        // the player can't see.
        if (!c->isVisible()) continue;
        if (visit(c)) return c;
        if (QGraphicsItem* found = walk(c, visit)) return found;
    }
    return nullptr;
}

// QGraphicsItem is no QObject, so qobject_cast won't do here. Null passes through as null, which
// lets first_button() hand on a walk that found nothing.
Button* as_button(QGraphicsItem* it) {
    return dynamic_cast<Button*>(it);
}

// A button can be enabled and still refuse its press, which it marks with the REFUSES property. A
// button without that property counts as willing, as an invalid QVariant reads as false.
bool usable(const Button* b) {
    return b && b->isEnabled() && !b->property(contract::REFUSES).toBool();
}

Button* first_button(QGraphicsItem* root, const std::function<bool(Button*)>& ok) {
    return as_button(walk(root, [&](QGraphicsItem* it) {
        Button* b = as_button(it);
        return b && ok(b);
    }));
}

// The button's box: the widget that holds it.
QGraphicsWidget* box_of(Button* b) {
    if (!b) return nullptr;
    // A button without a parent widget stands for itself.
    if (auto* p = b->parentWidget()) return p;
    return b;
}

// The icon_label property may hold a Label or plain text. The Label is tried first, as its text is
// read live; a string gives no QObject and falls through to toString(). No property gives an empty
// caption.
QString icon_caption(const Button* b) {
    const QVariant v = b->property("icon_label");
    if (!v.isValid()) return {};
    if (auto* l = qobject_cast<Label*>(v.value<QObject*>())) return l->text();
    return v.toString();
}

bool is(const View* v, const char* name) {
    return v && v->source_name() == QLatin1String(name);
}

// Pairs of the game's tone id and the caption on the workbench. The first pair is also the
// fallback in work_names().
const char* const TONE_NAMES[][2] = {
    {"peach", "粉色"}, {"mint", "薄荷绿"}, {"sky", "天蓝"}, {"gold", "金色"}};
// Indexed by the order's logo value, 0 to 2; the layout names below go by title_size in the same
// way.
const char* const LOGO_NAMES[] = {"小", "中", "大"};
const char* const LAYOUT_NAMES[] = {"留白", "适中", "满版"};

// The key is plain ASCII, but the title holds Chinese text and has to be decoded as UTF-8; read as
// Latin-1 it would come out garbled.
Target make(QGraphicsWidget* node, const char* key, const QString& tag, const char* title,
            const QString& body) {
    return Target{node, QString::fromLatin1(key), tag, QString::fromUtf8(title), body};
}

// Rows 10-13 and 24-27: the workbench's rows in order, then delivery.
// Whether node is root or lies under it.
bool under(const QGraphicsItem* node, const QGraphicsItem* root) {
    for (const QGraphicsItem* it = node; it; it = it->parentItem())
        if (it == root) return true;
    return false;
}

// Adds widgets that should stay in sight beside the target. Nulls are dropped, so callers can pass
// the result of a search without checking it.
template <typename... W>
Target keeping(Target t, W*... widgets) {
    for (QGraphicsWidget* w : {static_cast<QGraphicsWidget*>(widgets)...})
        if (w) t.keep.emplace_back(w);
    return t;
}

// The panel that holds a widget, or the widget itself.
QGraphicsWidget* panel_of(QGraphicsWidget* w) {
    // The climb starts at the widget itself, so a Panel returns itself; null comes back as null.
    for (QGraphicsItem* up = w; up; up = up->parentItem())
        if (auto* p = dynamic_cast<Panel*>(up)) return p;
    return w;
}

// Points at the first row not yet right: with the tone done and the logo not, at the logo option.
// An undone row whose button can't be found is passed over for the next one. Steps 1 and 4 share
// this search, and own selects the keys and wording of step 4.
std::optional<Target> workbench(const Game& game, WorkScreen* w, const QString& tag, bool own) {
    // The brief and her words say which option the row wants.
    QGraphicsWidget* brief = find_label_target(w, contract::BRIEF_FOCUS);
    auto with_brief = [&](Target t) { return keeping(std::move(t), brief, w->quotes()); };
    const WorkScreen::TutorialMarks& m = w->tutorial_marks();
    const WorkNames n = work_names(game);
    struct Row {
        bool done;
        const QString& title;
        const QString& option;
        const char *key, *heading, *body;
    };
    // The rows hold references, the option's into n, so n has to outlive them. The mark called
    // title belongs to the layout row.
    const Row rows[] = {
        {m.tone, contract::ROW_TONE, n.tone, own ? "step4_tone" : "step1_tone", "先选主色",
         own ? "这张海报要的是「%1」，点它。" : "这张海报要的是「%1」，点它把主色定下来。"},
        {m.logo, contract::ROW_LOGO, n.logo, own ? "step4_logo" : "step1_logo", "再调 logo",
         own ? "点「%1」，让 logo 大小对上要求。" : "点「%1」，让 logo 大小对上她的要求。"},
        {m.title, contract::ROW_LAYOUT, n.layout, own ? "step4_layout" : "step1_layout",
         "最后调版面", own ? "点「%1」，把版面调对。" : "点「%1」，把版面调整到她想要的方向。"},
    };
    for (const Row& r : rows) {
        if (r.done) continue;
        if (Button* b = find_option_button(w, r.title, r.option))
            return with_brief(
                make(b, r.key, tag, r.heading, QString::fromUtf8(r.body).arg(r.option)));
    }
    // Delivery is offered only when all three marks are set, so a row skipped above for want of a
    // button can't lead to handing in unfinished work.
    if (!(m.tone && m.logo && m.title)) return std::nullopt;
    if (Button* b = find_button(w, contract::DELIVER))
        return with_brief(make(b, own ? "step4_deliver" : "step1_deliver", tag,
                               own ? "完成角色委托" : "把作品交给甲方",
                               QStringLiteral("主色、logo、版面都调对了，再点「交付给甲方」。")));
    return std::nullopt;
}

// Cards come before the step's own search because they lie over the screen it looks at. The order
// dialogue counts in step 4 alone; the message, fragment, story and moment cards count in any
// step. When several are up, the first in this order wins.
std::optional<Target> cards(const Game& game, const Views& v, int step) {
    if (step == 4) {
        if (View* dialog = find_view(v.router, QStringLiteral("order_dialog"))) {
            const QString tag = QStringLiteral("新手委托 4 / 4");
            // The start button has to be tried before the choices: find_story_choice() takes any
            // usable button with a caption and would accept the start button as an answer. With
            // neither up, she is still talking.
            if (Button* b = find_button(dialog, contract::ORDER_START))
                return make(b, "step4_order_start", tag, "开始改稿",
                            QStringLiteral("点「开始改稿」，进入工作台完成她的单。"));
            if (Button* b = find_story_choice(dialog))
                return make(box_of(b), "step4_order_choice", tag, "接下她的单",
                            QStringLiteral("两个回答都可以，接完再开始改稿。"));
            // Her lines' panel takes the press (a press anywhere would do):
            // lit, it leaves the card room, and the card keeps off the heading.
            auto* talk = qobject_cast<OrderDialog*>(dialog);
            // Without a body to find the panel from, the whole dialogue is lit.
            QGraphicsWidget* lines = talk && talk->body() ? panel_of(talk->body()) : dialog;
            Label* heading = find_label_starting(dialog, contract::ORDER_HEADING);
            return keeping(make(lines, "step4_order_listen", tag, "先听她说完",
                                QStringLiteral("点一下对话框，听她把委托讲完。")),
                           heading ? heading->parentWidget() : nullptr);
        }
    }
    if (auto* msg = qobject_cast<MsgOverlay*>(find_view(v.router, QStringLiteral("msg_overlay")))) {
        const QString tag = step == 5 ? QStringLiteral("最后一步") : QStringLiteral("她的消息");
        // Once a reply is picked, the closing button is wanted, in its night or day wording.
        // Before that the whole box of replies is the target, as any of them will do.
        if (msg->picked()) {
            Button* b = find_button(msg, contract::MSG_NIGHT);
            if (!b) b = find_button(msg, contract::MSG_DAY);
            if (b)
                return make(b, "msg_close", tag, "回完她的消息",
                            QStringLiteral("点一下收尾，再继续出门。"));
        } else if (QGraphicsWidget* box = find_named(msg, contract::MSG_CHOICES)) {
            return make(box, "msg_choice", tag, "先回她的消息",
                        QStringLiteral("三条都可以选，回完再出门。"));
        }
    }
    if (View* f = find_view(v.router, QStringLiteral("fragment_view")))
        if (Button* b = find_button(f, contract::KEEP))
            return make(b, "exclusive_after", QStringLiteral("她的后来"), "收好这段后续",
                        QStringLiteral("点「收好」，继续今天的流程。"));
    if (View* beat = find_view(v.router, QStringLiteral("story_beat_view")))
        if (Button* b = find_story_choice(beat)) {
            // The story it asks her to read is lit with its button, none of it shaded.
            Target t = make(b, "story_beat", QStringLiteral("主线剧情"), "先看完这段剧情",
                            QStringLiteral("点「继续」，看完后再做新手委托。"));
            t.lit.emplace_back(panel_of(b));
            return t;
        }
    if (View* moment = find_view(v.router, QStringLiteral("moment_view")))
        if (Button* b = find_button(moment, contract::LIKE))
            return make(b, "moment_like", QStringLiteral("刚刚 · 朋友圈"), "先点个赞",
                        QStringLiteral("点「点赞」收下这条朋友圈，再继续。"));
    (void)game;
    return std::nullopt;
}

// Tried from the front backwards: the list of gigs, the workbench, then the computer in the room.
// The list opens over the room, whose computer is still in the tree behind it, so looking for the
// computer first would point behind the list.
std::optional<Target> step1(const Game& game, const Views& v) {
    const QString tag = QStringLiteral("新手委托 1 / 4");
    if (v.gigs)
        if (Button* b = find_button(v.gigs, contract::TAKE_GIG))
            return make(b, "step1_take", tag, "选一张委托，点「接单」",
                        QStringLiteral("接单后会进入工作台。"));
    if (auto* w = qobject_cast<WorkScreen*>(v.current))
        if (auto t = workbench(game, w, tag, false)) return t;
    if (QGraphicsWidget* t = find_label_target(v.current, contract::PC))
        return make(t, "step1_pc", tag, "从电脑接第一单",
                    QStringLiteral("点高亮的「电脑 · 接活」。"));
    return std::nullopt;
}

// Steps 2 and 5 share the way out: result screen, room, city. The last flag changes the
// destination from the tea shop to the mall, along with the keys and texts.
std::optional<Target> going_out(const Views& v, const QString& tag, bool last) {
    if (is(v.current, "result_screen"))
        if (Button* b = find_button(v.current, contract::RESULT_HOME)) {
            auto* result = qobject_cast<ResultScreen*>(v.current);
            // The verdict is what the step shows: her scores and the review stay in sight.
            auto holder_of = [&](const QString& text) -> QGraphicsWidget* {
                Label* l = find_label_starting(v.current, text);
                return l ? l->parentWidget() : nullptr;
            };
            return keeping(make(b, last ? "step5_result" : "step2_result", tag, "先回房间",
                                last ? QStringLiteral("点「收工回房间」，然后出门去商业区。")
                                     : QStringLiteral("点「收工回房间」，然后出门去找柚子。")),
                           find_label_starting(v.current, contract::RESULT_TITLE),
                           result ? result->balance_line() : nullptr,
                           holder_of(contract::RESULT_SCORE), holder_of(contract::RESULT_REVIEW));
        }
    if (is(v.current, "room_screen"))
        if (QGraphicsWidget* t = find_label_target(v.current, contract::DOOR))
            return make(t, last ? "step5_door" : "step2_door", tag, "出门去城市",
                        QStringLiteral("点高亮的「门 · 出门」。"));
    if (is(v.current, "city_screen")) {
        // The same pin text finds the label on the map and fills the %1 in the hint, so the two
        // can't differ.
        const QString& pin = last ? contract::MALL_PIN : contract::TEA_PIN;
        if (QGraphicsWidget* t = find_label_target(v.current, pin))
            return make(t, last ? "step5_mall" : "step2_tea", tag, last ? "去商业区" : "去柚子奶茶",
                        QStringLiteral("点地图上的「%1」。").arg(pin));
    }
    return std::nullopt;
}

std::optional<Target> step3(const Views& v) {
    const QString tag = QStringLiteral("新手委托 3 / 4");
    // An open chat comes before the button that opens it. The phone may be showing another view or
    // have no topic up; then the search goes on to the screen.
    if (auto* phone = qobject_cast<PhoneOverlay*>(v.phone);
        phone && phone->view() == QLatin1String("chat_one"))
        if (Button* b = find_topic_button(phone))
            return make(box_of(b), "step3_topic", tag, "先聊一句",
                        QStringLiteral("话题都可以选，选一个你想问的。"));
    // The chat button may carry its caption beside an icon or as its own text, so both kinds are
    // tried.
    Button* chat = find_icon_button(v.current, contract::CHAT);
    if (!chat) chat = find_button(v.current, contract::CHAT);
    if (chat)
        return make(chat, "step3_chat", tag, "和柚子聊天",
                    QStringLiteral("点角色卡下面的「聊天」。"));
    return std::nullopt;
}

// Leads back from the chat to the exclusive order: out of the phone, to the order in the place's
// list, then through the workbench. The phone comes first because it covers the place.
std::optional<Target> step4(const Game& game, const Views& v) {
    const QString tag = QStringLiteral("新手委托 4 / 4");
    if (v.phone) {
        // A phone opened from a place offers the way back to the street, which is preferred;
        // otherwise its close button is found by tooltip.
        if (Button* b = find_button(v.phone, contract::BACK_TO_STREET))
            return make(b, "step4_back_street", tag, "接完话了，回街上",
                        QStringLiteral("点「回到街上」，去完成柚子的专属委托。"));
        if (Button* b = find_tooltip_button(v.phone, contract::CLOSE_PHONE_TIP))
            return make(b, "step4_close", tag, "先收起手机",
                        QStringLiteral("点右上角 X 收起手机。"));
    }
    if (auto* place = qobject_cast<LocationScreen*>(v.current)) {
        // The order is matched by id, since the caption on its button wouldn't tell which order it
        // takes. If it isn't listed or can't be taken yet, the target becomes the way back to the
        // city.
        for (const OrderButtonEntry& e : place->order_buttons())
            if (e.b && e.b->isEnabled() && get_str(e.order, "id") == contract::FIRST_ORDER)
                return make(e.b, "step4_exclusive", tag, "接柚子的角色委托",
                            QStringLiteral("角色委托已经进列表，先点「接单」把它做完。"));
        if (Button* b = find_tooltip_button(place, contract::BACK_TIP))
            return make(b, "step4_back", tag, "回城市",
                        QStringLiteral("如果专属委托不在列表里，先回城市再进来看看。"));
    }
    if (auto* w = qobject_cast<WorkScreen*>(v.current))
        if (auto t = workbench(game, w, tag, true)) return t;
    return std::nullopt;
}

// The way out is tried first; a buy button is looked for only when no result, room or city target
// matches, as inside a shop.
std::optional<Target> step5(const Views& v) {
    const QString tag = QStringLiteral("最后一步");
    if (auto t = going_out(v, tag, true)) return t;
    if (Button* b = find_button(v.current, contract::BUY))
        return make(b, "step5_buy", tag, "买一件物品",
                    QStringLiteral("礼品或便利店消耗品都可以。"));
    return std::nullopt;
}

}  // namespace

View* find_view(QGraphicsItem* root, const QString& source_name) {
    return dynamic_cast<View*>(walk(root, [&](QGraphicsItem* it) {
        auto* v = dynamic_cast<View*>(it);
        return v && v->source_name() == source_name;
    }));
}

// Both captions go through caption_key() before they are compared, and the wanted text need only
// be part of the button's. Disabled and refusing buttons are passed over.
Button* find_button(QGraphicsItem* root, const QString& text) {
    const QString want = caption_key(text);
    return first_button(
        root, [&](Button* b) { return usable(b) && caption_key(b->text()).contains(want); });
}

// Takes the first usable button with a caption, whatever it says, so call it on a card where any
// such button is a fair answer.
Button* find_story_choice(QGraphicsItem* root) {
    return first_button(root,
                        [](Button* b) { return usable(b) && !caption_key(b->text()).isEmpty(); });
}

// Finds the row by its label, which must match exactly, and then searches the label's parent, so
// the same option text in another row isn't picked.
Button* find_option_button(QGraphicsItem* root, const QString& row, const QString& option) {
    Button* found = nullptr;
    walk(root, [&](QGraphicsItem* it) {
        auto* l = dynamic_cast<Label*>(it);
        if (!l || l->text() != row || !l->parentItem()) return false;
        QGraphicsItem* line = l->parentItem();
        Button* b = find_button(line, option);
        // If the wanted option isn't usable, any usable button of the row will do. A row with none
        // lets the walk go on to another label with the same text.
        if (!b) b = first_button(line, usable);
        found = b;
        return b != nullptr;
    });
    return found;
}

Button* find_icon_button(QGraphicsItem* root, const QString& text) {
    return first_button(root, [&](Button* b) {
        const QString cap = icon_caption(b);
        return usable(b) && !cap.isEmpty() && cap.contains(text);
    });
}

// Doesn't ask usable(), unlike find_button(): a disabled button with this tooltip is found too.
// The same holds for find_topic_button().
Button* find_tooltip_button(QGraphicsItem* root, const QString& text) {
    return first_button(root, [&](Button* b) { return b->toolTip().contains(text); });
}

Button* find_topic_button(QGraphicsItem* root) {
    return first_button(root, [](Button* b) { return b->text().startsWith(contract::TOPIC_MARK); });
}

// Finds a label by part of its text and returns the nearest Button or Panel around it: for a label
// in a Panel inside a Button, the Panel. The climb stops below root, so root is never the target,
// and a label in neither is passed over.
QGraphicsWidget* find_label_target(QGraphicsItem* root, const QString& text) {
    QGraphicsWidget* found = nullptr;
    walk(root, [&](QGraphicsItem* it) {
        auto* l = dynamic_cast<Label*>(it);
        if (!l || !l->text().contains(text)) return false;
        for (QGraphicsItem* up = l->parentItem(); up && up != root; up = up->parentItem()) {
            if (dynamic_cast<Button*>(up) || dynamic_cast<Panel*>(up)) {
                // The cast relies on the test above: Button and Panel are both widgets.
                found = static_cast<QGraphicsWidget*>(up->toGraphicsObject());
                return true;
            }
        }
        return false;
    });
    return found;
}

Label* find_label_starting(QGraphicsItem* root, const QString& text) {
    return dynamic_cast<Label*>(walk(root, [&](QGraphicsItem* it) {
        auto* l = dynamic_cast<Label*>(it);
        return l && l->text().startsWith(text);
    }));
}

// Asks the screens that know their figure first: a visible HUD in the room or the city, then the
// place's own label. Other screens are searched by text.
QGraphicsWidget* find_stamina_figure(View* screen) {
    HudBar* hud = nullptr;
    if (auto* room = qobject_cast<RoomScreen*>(screen)) hud = room->hud();
    if (auto* city = qobject_cast<CityScreen*>(screen)) hud = city->hud();
    if (hud && hud->isVisible()) return hud->stamina_value();
    if (auto* place = qobject_cast<LocationScreen*>(screen)) return place->stamina_label();
    // Matches a label made up of the stamina prefix and a figure such as 3/5, with nothing after
    // it. Being static, the pattern is built once.
    static const QRegularExpression figure(QStringLiteral("^%1\\d+/\\d+$").arg(contract::STAMINA));
    return dynamic_cast<Label*>(walk(screen, [&](QGraphicsItem* it) {
        auto* l = dynamic_cast<Label*>(it);
        return l && figure.match(l->text()).hasMatch();
    }));
}

QGraphicsWidget* find_named(QGraphicsItem* root, const QString& name) {
    return dynamic_cast<QGraphicsWidget*>(walk(root, [&](QGraphicsItem* it) {
        auto* w = dynamic_cast<QGraphicsWidget*>(it);
        return w && w->objectName() == name;
    }));
}

// Turns the current order's targets into the captions find_option_button() looks for. An unknown
// tone stays 粉色. Numbers are clamped to the tables: a missing logo counts as 1 and gives 中, while
// a title_size of 5 becomes 2 and gives 满版.
WorkNames work_names(const Game& game) {
    const Record t = game.design_targets(game.state().current_order);
    const std::string tone = get_str(t, "tone", "peach");
    WorkNames n{QString::fromUtf8(TONE_NAMES[0][1]), {}, {}};
    for (const auto& pair : TONE_NAMES)
        if (tone == pair[0]) n.tone = QString::fromUtf8(pair[1]);
    n.logo = QString::fromUtf8(LOGO_NAMES[std::clamp(get_int(t, "logo", 1), 0, 2)]);
    n.layout = QString::fromUtf8(LAYOUT_NAMES[std::clamp(get_int(t, "title_size", 2), 0, 2)]);
    return n;
}

namespace {

std::optional<Target> by_step(const Game& game, const Views& v, int step) {
    if (auto t = cards(game, v, step)) return t;
    switch (step) {
        case 1:
            return step1(game, v);
        case 2:
            return going_out(v, QStringLiteral("新手委托 2 / 4"), false);
        case 3:
            return step3(v);
        case 4:
            return step4(game, v);
        // Only step 5 gets here, because find_target() has already turned away steps outside 1 to
        // 5.
        default:
            return step5(v);
    }
}

}  // namespace

std::optional<Target> find_target(const Game& game, const Views& v) {
    const int step = game.state().tutorial_step;
    // Outside steps 1 to 5 there is nothing to point at, whatever is on the screen.
    if (step < 1 || step > 5) return std::nullopt;
    std::optional<Target> t = by_step(game, v, step);
    // A target on the screen itself leaves its stamina figure in sight.
    if (t && t->node && v.current && under(t->node, v.current))
        *t = keeping(std::move(*t), find_stamina_figure(v.current));
    return t;
}

}  // namespace dl::tutorial
