// The router's table of views. The screens and overlays of the city, the
// work and the phone are placeholder cards until their own views arrive;
// each card offers the signals its routes listen to.
#include <QStringList>
#include <algorithm>

#include "frame/main_rollback.h"
#include "frame/style.h"
#include "model/game.h"
#include "screens/placeholder_view.h"
#include "screens/title_main.h"
#include "ui/menu_overlay.h"
#include "ui/ng_plus_view.h"
#include "ui/opening_cutscene.h"

namespace dl {

namespace {

using Action = PlaceholderAction;

// Wraps a record so that it can travel as the one argument of a signal.
QVariant rec(const Record& r) {
    return QVariant::fromValue(r);
}

// Runs setup before handing the view over, so a factory's caller gets a card that already has its
// inputs. The card has no parent yet.
View* card(PlaceholderSpec spec, const QVariantList& inputs) {
    auto* v = new PlaceholderView(std::move(spec));
    v->setup(inputs);
    return v;
}

// Which extra buttons appear is decided once, from the game state at the time the card is built.
// The event action keeps a reference to the game, so the game has to outlive the card.
View* room(Router& r, const QVariantList& in) {
    Game& g = r.game();
    std::vector<Action> acts{{"门 · 出门", "door_pressed"},  {"电脑 · 接活", "work_pressed"},
                             {"床 · 收工", "sleep_pressed"}, {"手机", "phone_pressed"},
                             {"日历", "date_pressed"},       {"菜单", "menu_pressed"}};
    if (g.contest_work_unlocked()) acts.push_back({"大赛作品", "contest_pressed"});
    if (!g.state().pending_event.empty()) {
        acts.push_back({"处理意外", "event_done", [&g] {
                            const Record& choices = get_list(g.state().pending_event, "choices");
                            if (!choices.empty()) g.apply_event_choice(choices[0]);
                            return QVariant();
                        }});
    }
    if (g.can_confess()) acts.push_back({"告白之后", "confession_done"});
    return card({.class_name = "RoomScreen",
                 .source = "room_screen",
                 .hud = true,
                 .actions = acts,
                 .cancel_signal = "menu_pressed"},
                in);
}

// One button per location, all sharing the signal location_selected; the id sent along tells them
// apart. A location without a name shows its id.
View* city(Router& r, const QVariantList& in) {
    std::vector<Action> acts;
    for (const Record& loc : r.game().location_list()) {
        // Captured by value below, since this string ends with its loop pass while the action runs
        // later.
        const QString id = qs(get_str(loc, "id"));
        acts.push_back({qs(get_str(loc, "name", get_str(loc, "id"))), "location_selected",
                        [id] { return QVariant(id); }});
    }
    acts.push_back({"回家", "back_pressed"});
    return card({.class_name = "CityScreen",
                 .source = "city_screen",
                 .hud = true,
                 .actions = acts,
                 .cancel_signal = "back_pressed"},
                in);
}

// Expects the location id as the first input. With an empty list, value(0) gives an invalid
// QVariant and the lookup is made with an empty id.
View* place(Router& r, const QVariantList& in) {
    Game& g = r.game();
    const std::string id = in.value(0).toString().toStdString();
    const Record& loc = g.location_by_id(id);
    std::vector<Action> acts{{"返回", "back_pressed"}};
    // The first of today's commissions from someone here, as the real list offers them.
    const std::vector<std::string> chars = get_str_list(loc, "chars");
    // An order counts only if its client is one of the people here and it is in the pool. The loop
    // stops at the first such order, so the card has at most one order button, and none when
    // nothing fits.
    for (const Record& o : g.tables().orders) {
        const std::string client = get_str(o, "client");
        if (std::find(chars.begin(), chars.end(), client) == chars.end() || !g.in_pool(o)) continue;
        acts.push_back(
            {"接单 · " + qs(get_str(o, "title")), "order_chosen", [o] { return rec(o); }});
        break;
    }
    // Likewise at most one chat button, for the first person here whom the player has met. With
    // chars A, B, C and only B and C met, the button is for B.
    for (const std::string& c : chars) {
        if (!g.is_met(c)) continue;
        const QString cid = qs(c);
        acts.push_back({"聊天 · " + qs(get_str(g.character(c), "name", c)), "chat_pressed",
                        [cid] { return QVariant(cid); }});
        break;
    }
    acts.push_back({"再看一遍", "meet_done"});
    auto* v = card({.class_name = "LocationScreen",
                    .source = "location_screen",
                    .actions = acts,
                    .cancel_signal = "back_pressed"},
                   in);
    // Leaves the id on the view as a Qt property, so code that holds only a View pointer can read
    // which location it shows.
    v->setProperty("loc_id", qs(id));
    return v;
}

// Both actions read the game when they run, not when the card is built. There is no cancel signal
// here, so the card names no way out besides its two buttons, and leaving goes through the action
// that aborts the order.
View* work(Router& r, const QVariantList& in) {
    Game& g = r.game();
    std::vector<Action> acts{
        {"交 付", "submitted",
         [&g] {
             // Hands in the order's own targets as the finished design. Targets that lack a logo
             // or title size count as 1 and 2.
             const Record& o = g.state().current_order;
             const Record t = g.design_targets(o);
             return rec(g.evaluate_design(o, get_str(t, "tone"), get_int(t, "logo", 1),
                                          get_int(t, "title_size", 2)));
         }},
        {"离 开", "back_pressed", [&g] {
             g.abort_order();
             return QVariant();
         }}};
    const std::string title = get_str(g.state().current_order, "title");
    // The inputs are const, so the order's title is added to a copy; setup receives it as the last
    // input.
    QVariantList shown = in;
    shown << qs(title);
    return card({.class_name = "WorkScreen", .source = "work_screen", .actions = acts}, shown);
}

// Offers at most three of today's gigs: with five on the board, only indexes 0, 1 and 2 get a
// button. The contest and close buttons come after them, so an empty board still leaves a way to
// close.
View* gigs(Router& r, const QVariantList& in) {
    Game& g = r.game();
    std::vector<Action> acts;
    const Record board = g.gigs_today();
    for (size_t i = 0; i < board.size() && i < 3; ++i) {
        // A copy, because board is local to this function while the action can run long after it
        // has returned.
        const Record o = board[i];
        acts.push_back({qs(get_str(o, "title", "接活")), "order_selected", [o] { return rec(o); }});
    }
    if (g.contest_work_unlocked()) acts.push_back({"大赛作品", "contest_pressed"});
    acts.push_back({"关 闭", "closed"});
    return card({.class_name = "PcGigsView",
                 .source = "pc_gigs_view",
                 .overlay = true,
                 .actions = acts,
                 .cancel_signal = "closed"},
                in);
}

// A card with fixed actions; an overlay that frees itself once it has reported.
enum class Kind { Screen, Overlay, SelfFreeing };
// Returns a factory that builds the same card on each call. Both overlay kinds set overlay, and
// SelfFreeing sets frees_self as well; Screen sets neither.
Router::Factory fixed(QString cls, QString source, Kind kind, std::vector<Action> acts,
                      const char* cancel = nullptr) {
    // Captures by value, as the factory lives on in the static table. For cancel only the pointer
    // is copied, so it must point to text that lasts, such as a string literal.
    return [=](Router&, const QVariantList& in) {
        return card({.class_name = cls,
                     .source = source,
                     .overlay = kind != Kind::Screen,
                     .actions = acts,
                     .cancel_signal = cancel,
                     .frees_self = kind == Kind::SelfFreeing},
                    in);
    };
}

// Factory for a finished view with a default constructor. The router and the inputs are dropped
// here, so a view that needs either cannot be listed this way.
template <class T>
Router::Factory real() {
    return [](Router&, const QVariantList&) -> View* { return new T; };
}

}  // namespace

// Built on the first call and shared from then on; the views themselves are made anew each time a
// factory runs. The keys are the class names by which a view is looked up, so renaming one means
// changing it wherever it is asked for. A repeated key would not add a second row.
const std::map<QString, Router::Factory>& Router::view_table() {
    static const std::map<QString, Factory> table{
        {"TitleScreen", real<TitleScreen>()},
        {"NgPlusView", real<NgPlusView>()},
        {"OpeningCutscene", real<OpeningCutscene>()},
        {"MenuOverlay", real<MenuOverlay>()},
        {"RoomScreen", room},
        {"CityScreen", city},
        {"LocationScreen", place},
        {"WorkScreen", work},
        {"PcGigsView", gigs},
        {"OrderDialog",
         fixed("OrderDialog", "order_dialog", Kind::Overlay, {{"开始改稿", "done"}})},
        {"ResultScreen", fixed("ResultScreen", "result_screen", Kind::Screen,
                               {{"回 家", "next_pressed"}, {"再 接 一 单", "again_pressed"}})},
        {"ContestWorkView", fixed("ContestWorkView", "contest_work_view", Kind::SelfFreeing,
                                  {{"关 闭", "closed"}}, "closed")},
        {"ContestTutorialView",
         fixed("ContestTutorialView", "contest_tutorial_view", Kind::SelfFreeing,
               {{"去 准 备", "go_pressed"}, {"稍 后", "skip_pressed"}})},
        {"DaySummaryScreen",
         fixed("DaySummaryScreen", "day_summary_screen", Kind::Screen, {{"下 一 天", "next_day"}})},
        {"ContestView", fixed("ContestView", "contest_view", Kind::Screen, {{"继 续", "done"}})},
        {"EndingView",
         fixed("EndingView", "ending_view", Kind::Screen, {{"回 到 标 题", "title_pressed"}})},
        {"GameOverScreen", fixed("GameOverScreen", "gameover_screen", Kind::Screen,
                                 {{"重 新 开 始", "restart_pressed"}})},
        {"AlbumScreen", fixed("AlbumScreen", "album_screen", Kind::Screen,
                              {{"返回", "back_pressed"}}, "back_pressed")},
        {"PhoneOverlay",
         fixed("PhoneOverlay", "phone_ui", Kind::Overlay,
               {{"收起手机", "close_pressed"}, {"设置", "menu_pressed"}}, "close_pressed")},
        {"OfflineTalkView", fixed("OfflineTalkView", "offline_talk_view", Kind::SelfFreeing,
                                  {{"结 束", "closed"}}, "closed")},
    };
    return table;
}

}  // namespace dl
