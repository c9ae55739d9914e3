// The router's table of views: each class name with how its route shows it,
// the route's inputs read from a JSON array. The cards that the room and the
// places open go through the same card host as in play, freed on a report.
#include "app/router.h"
#include "kit/card_host.h"
#include "kit/style.h"
#include "model/game.h"
#include "screens/album_screen.h"
#include "screens/day_summary_screen.h"
#include "ui/story/character_story_view.h"
#include "ui/story/confess_chain.h"
#include "ui/story/confession_view.h"
#include "ui/side/contest_work_view.h"
#include "ui/rel/date_view.h"
#include "ui/story/event_view.h"
#include "ui/side/fishing_view.h"
#include "ui/story/fragment_view.h"
#include "ui/story/gallery_confession_view.h"
#include "ui/rel/gift_picker.h"
#include "ui/rel/invite_view.h"
#include "ui/story/memory_view.h"
#include "ui/story/moment_view.h"
#include "ui/phone/msg_overlay.h"
#include "ui/rel/offline_talk_view.h"
#include "ui/rel/profile_view.h"
#include "ui/rel/rin_meet_view.h"
#include "ui/side/stall_view.h"
#include "ui/story/story_archive_view.h"
#include "ui/story/story_beat_view.h"
#include "ui/story/story_card.h"

namespace dl {

namespace {

// A missing argument, one of another JSON type, or args that are not an array gives def, so a
// route can be opened with a short list. An empty string that is present is kept: for ["", 3],
// index 0 with default "tea" gives "" and index 1 gives "tea".
QString arg_str(const Record& args, size_t i, const char* def = "") {
    // The tests run left to right and must stay in that order: indexing a const array past its end
    // is not checked, and get would throw on a value that is not a string.
    return qs(args.is_array() && i < args.size() && args[i].is_string() ? args[i].get<std::string>()
                                                                        : std::string(def));
}

// Only the presence of the argument is tested here. How a value of another type is read is left to
// to_int, which is handed the same default.
int arg_int(const Record& args, size_t i, int def = 0) {
    return args.is_array() && i < args.size() ? to_int(args[i], def) : def;
}

// Only a JSON true or false counts; a 1 or the string "true" gives def.
bool arg_bool(const Record& args, size_t i, bool def = false) {
    return args.is_array() && i < args.size() && args[i].is_boolean() ? args[i].get<bool>() : def;
}

// The fallback is an empty object rather than null, so a setup can look up keys in the result
// without testing it first.
Record arg_rec(const Record& args, size_t i) {
    return args.is_array() && i < args.size() && args[i].is_object() ? args[i] : Record::object();
}

// A missing list gives no lines. An entry that is not a string becomes an empty line instead of
// being dropped, so the later lines keep their positions: ["a", 5, "b"] gives "a", "", "b".
std::vector<std::string> arg_lines(const Record& args, size_t i) {
    std::vector<std::string> out;
    if (!args.is_array() || i >= args.size() || !args[i].is_array()) return out;
    for (const Record& l : args[i]) out.push_back(l.is_string() ? l.get<std::string>() : "");
    return out;
}

using Show = std::function<void(Router&, const Record&)>;

// A card through the router's card host, as play opens it: set up from the
// arguments, freed on the first of its reports.
template <class T, class... Reports>
Show card(std::function<void(T&, const Record&)> setup, Reports... reports) {
    // The setup and the report signals are captured by value, because the returned function is
    // stored in the static table and runs long after card has returned.
    return [setup, reports...](Router& r, const Record& args) {
        auto* v = new T(r.ctx());
        // MemoryView, FishingView and StallView take no arguments and pass an empty function here.
        // Calling an empty std::function throws, hence the test.
        if (setup) setup(*v, args);
        (r.cards().on_report(v, reports, [](auto&&...) {}), ...);
        // The card is opened last, so a report raised while it opens already finds its handler.
        // The handlers are empty and accept whatever the signal carries: opened this way, the
        // choice made in an InviteView, for instance, goes nowhere.
        r.cards().open(v);
    };
}

}  // namespace

// The key is the class name that open() receives. In the entry, the flag is false for the screens
// and true for the overlays and cards, and the function does the showing.
const std::map<QString, Router::Entry>& Router::view_table() {
    // The table is built on the first call and shared from then on. The functions get their router
    // as a parameter and hold none, so one table can serve more than one router. A class name must
    // appear once: a map keeps a single entry per key and drops the other silently.
    static const std::map<QString, Entry> table{
        // Screens.
        {"TitleScreen", {"title_main", false, [](Router& r, const Record&) { r.show_title(); }}},
        {"OpeningCutscene",
         {"opening_cutscene", false, [](Router& r, const Record&) { r.show_opening(); }}},
        {"RoomScreen", {"room_screen", false, [](Router& r, const Record&) { r.show_room(); }}},
        {"CityScreen", {"city_screen", false, [](Router& r, const Record&) { r.show_city(); }}},
        {"LocationScreen",
         {"location_screen", false,
          [](Router& r, const Record& a) { r.show_location(arg_str(a, 0, "tea")); }}},
        {"WorkScreen",
         {"work_screen", false,
          [](Router& r, const Record&) { r._enter_work(r.game().state().current_order); }}},
        {"ResultScreen",
         {"result_screen", false,
          [](Router& r, const Record& a) { r.show_result(arg_rec(a, 0), arg_rec(a, 1)); }}},
        {"DaySummaryScreen",
         {"day_summary_screen", false,
          [](Router& r, const Record& a) { r.show_summary(arg_rec(a, 0)); }}},
        {"GameOverScreen",
         {"gameover_screen", false,
          [](Router& r, const Record& a) { r.show_gameover(arg_str(a, 0, "evict")); }}},
        {"ContestView",
         {"contest_view", false,
          [](Router& r, const Record& a) { r.show_contest_result(arg_rec(a, 0)); }}},
        {"EndingView",
         {"ending_view", false,
          [](Router& r, const Record& a) {
              // Missing arguments arrive as empty strings, so a list of one id still makes the
              // call, with the other two empty.
              r.show_ending(arg_str(a, 0), arg_str(a, 1), arg_str(a, 2));
          }}},
        {"AlbumScreen", {"album_screen", false, [](Router& r, const Record&) { r.show_album(); }}},
        // Overlays of the router.
        {"NgPlusView", {"ng_plus_view", true, [](Router& r, const Record&) { r.show_ng_plus(); }}},
        {"MenuOverlay", {"menu_overlay", true, [](Router& r, const Record&) { r.show_menu(); }}},
        {"PcGigsView", {"pc_gigs_view", true, [](Router& r, const Record&) { r.show_pc_gigs(); }}},
        {"PhoneOverlay",
         {"phone_ui", true, [](Router& r, const Record& a) { r.show_phone(arg_str(a, 0)); }}},
        {"OrderDialog",
         {"order_dialog", true,
          [](Router& r, const Record& a) {
              Record order = r.game().state().current_order;
              // The substitute has a single field: ["yu"] gives {"client": "yu"}, and the dialog
              // is opened on an order without any other key.
              if (order.empty()) order = Record{{"client", arg_str(a, 0).toStdString()}};
              // The lines come from argument 1 whichever order was chosen above; without that
              // argument the list is empty.
              r.show_order_dialog(order, arg_lines(a, 1));
          }}},
        {"ContestWorkView",
         {"contest_work_view", true, [](Router& r, const Record&) { r._show_contest_work(); }}},
        {"ContestTutorialView",
         {"contest_tutorial_view", true,
          [](Router& r, const Record&) { r.show_contest_notice(); }}},
        {"OfflineTalkView",
         {"offline_talk_view", true,
          card<OfflineTalkView>(
              [](OfflineTalkView& v, const Record& a) { v.setup(arg_str(a, 0, "yu")); },
              &OfflineTalkView::closed)}},
        // Cards the room and the places open.
        {"EventView",
         {"event_view", true,
          card<EventView>([](EventView& v, const Record& a) { v.setup(arg_rec(a, 0)); },
                          &EventView::done)}},
        {"FragmentView",
         {"fragment_view", true,
          card<FragmentView>(
              [](FragmentView& v, const Record& a) { v.setup(arg_str(a, 0), arg_str(a, 1)); },
              &FragmentView::done)}},
        {"MomentView",
         {"moment_view", true,
          card<MomentView>(
              [](MomentView& v, const Record& a) { v.setup(arg_str(a, 0), arg_str(a, 1)); },
              &MomentView::done)}},
        {"StoryBeatView",
         {"story_beat_view", true,
          card<StoryBeatView>(
              [](StoryBeatView& v, const Record& a) {
                  // The number defaults to 1 here, not to the 0 of arg_int: an empty argument list
                  // calls setup(1, "", "").
                  v.setup(arg_int(a, 0, 1), arg_str(a, 1), arg_str(a, 2));
              },
              &StoryBeatView::done)}},
        {"MsgOverlay",
         {"msg_overlay", true,
          card<MsgOverlay>(
              [](MsgOverlay& v, const Record& a) { v.setup(arg_str(a, 0), arg_str(a, 1)); },
              &MsgOverlay::done)}},
        {"InviteView",
         {"invite_view", true,
          card<InviteView>(
              [](InviteView& v, const Record& a) {
                  // With only an id given, the number is 0 and the record an empty object: ["yu"]
                  // calls setup("yu", 0, {}).
                  v.setup(arg_str(a, 0), arg_int(a, 1), arg_rec(a, 2));
              },
              &InviteView::accepted, &InviteView::declined)}},
        {"DateView",
         {"date_view", true,
          card<DateView>(
              [](DateView& v, const Record& a) {
                  // The last argument has to be a JSON true to count; left out or given as 1, it
                  // is false.
                  v.setup(arg_str(a, 0), arg_rec(a, 1), arg_bool(a, 2));
              },
              &DateView::done)}},
        {"CharacterStoryView",
         {"character_story_view", true,
          card<CharacterStoryView>(
              [](CharacterStoryView& v, const Record& a) {
                  // [cid, {"index": n}] opens one of her events.
                  const Record ev = arg_rec(a, 1);
                  // Argument 1 has two forms, and the key decides between them. ["yu", {"index":
                  // 2}] calls setup_event("yu", 2), while ["yu", 2, true] calls setup("yu", 2,
                  // true). In the second case arg_rec returned an empty object, so the key is not
                  // found.
                  if (ev.contains("index"))
                      v.setup_event(arg_str(a, 0), get_int(ev, "index", 0));
                  else
                      v.setup(arg_str(a, 0), arg_int(a, 1, 1), arg_bool(a, 2));
              },
              &CharacterStoryView::done)}},
        {"StoryArchiveView",
         {"story_archive_view", true,
          card<StoryArchiveView>(
              [](StoryArchiveView& v, const Record& a) { v.setup(arg_str(a, 0)); },
              &StoryArchiveView::closed)}},
        {"GalleryConfessionView",
         {"gallery_confession_view", true,
          card<GalleryConfessionView>(
              [](GalleryConfessionView& v, const Record& a) { v.setup(arg_str(a, 0, "yu")); },
              &GalleryConfessionView::closed)}},
        {"MemoryView", {"memory_view", true, card<MemoryView>({}, &MemoryView::closed)}},
        {"ConfessChain",
         {"confess_chain", true,
          card<ConfessChain>([](ConfessChain& v, const Record& a) { v.setup(arg_lines(a, 0)); },
                             &ConfessChain::picked)}},
        {"ConfessionView",
         {"confession_view", true,
          card<ConfessionView>([](ConfessionView& v, const Record& a) { v.setup(arg_str(a, 0)); },
                               &ConfessionView::done)}},
        {"StoryCard",
         {"story_card", true,
          card<StoryCard>(
              [](StoryCard& v, const Record& a) {
                  // Arguments 0 and 1 fall back to empty strings and argument 2 to an empty
                  // object, so a card opened without arguments is still set up.
                  v.setup(arg_str(a, 0), arg_str(a, 1), arg_rec(a, 2));
              },
              &StoryCard::closed)}},
        {"RinMeetView",
         {"rin_meet_view", true,
          card<RinMeetView>([](RinMeetView& v, const Record& a) { v.setup(arg_rec(a, 0)); },
                            &RinMeetView::done)}},
        {"GiftPicker",
         {"gift_picker", true,
          card<GiftPicker>([](GiftPicker& v, const Record& a) { v.setup(arg_str(a, 0)); },
                           &GiftPicker::done, &GiftPicker::closed)}},
        {"ProfileView",
         {"profile_view", true,
          card<ProfileView>([](ProfileView& v, const Record& a) { v.setup(arg_str(a, 0)); },
                            &ProfileView::closed)}},
        {"FishingView", {"fishing_view", true, card<FishingView>({}, &FishingView::finished)}},
        {"StallView", {"stall_view", true, card<StallView>({}, &StallView::finished)}},
    };
    // The reference stays valid for the rest of the run, and being const it keeps callers from
    // changing a route.
    return table;
}

// The name must match a key exactly, including case. An unknown name returns false and shows
// nothing. True says that the route's function ran; the arguments are not checked, since the
// helpers above turn missing ones into defaults.
bool Router::open(const QString& cls, const Record& args) {
    const auto& table = view_table();
    auto it = table.find(cls);
    if (it == table.end()) return false;
    // The iterator points into the static table, so it stays valid even if showing the view leads
    // to another open().
    it->second.show(*this, args);
    return true;
}

}  // namespace dl
