// The router's table of views: each class name with how its route shows it,
// the route's inputs read from a JSON array. Views that a screen opens as its
// own children (the room's cards, a place's overlays) open here over the
// current screen, freed by the router when they report.
#include "app/router.h"
#include "kit/style.h"
#include "model/game.h"
#include "screens/album_screen.h"
#include "screens/day_summary_screen.h"
#include "ui/character_story_view.h"
#include "ui/confess_chain.h"
#include "ui/confession_view.h"
#include "ui/contest_work_view.h"
#include "ui/date_view.h"
#include "ui/event_view.h"
#include "ui/fishing_view.h"
#include "ui/fragment_view.h"
#include "ui/gift_picker.h"
#include "ui/invite_view.h"
#include "ui/memory_view.h"
#include "ui/moment_view.h"
#include "ui/msg_overlay.h"
#include "ui/offline_talk_view.h"
#include "ui/profile_view.h"
#include "ui/rin_meet_view.h"
#include "ui/stall_view.h"
#include "ui/story_archive_view.h"
#include "ui/story_beat_view.h"
#include "ui/story_card.h"

namespace dl {

namespace {

QString arg_str(const Record& args, size_t i, const char* def = "") {
    return qs(args.is_array() && i < args.size() && args[i].is_string() ? args[i].get<std::string>()
                                                                        : std::string(def));
}

int arg_int(const Record& args, size_t i, int def = 0) {
    return args.is_array() && i < args.size() ? to_int(args[i], def) : def;
}

bool arg_bool(const Record& args, size_t i, bool def = false) {
    return args.is_array() && i < args.size() && args[i].is_boolean() ? args[i].get<bool>() : def;
}

Record arg_rec(const Record& args, size_t i) {
    return args.is_array() && i < args.size() && args[i].is_object() ? args[i] : Record::object();
}

std::vector<std::string> arg_lines(const Record& args, size_t i) {
    std::vector<std::string> out;
    if (!args.is_array() || i >= args.size() || !args[i].is_array()) return out;
    for (const Record& l : args[i]) out.push_back(l.is_string() ? l.get<std::string>() : "");
    return out;
}

using Show = std::function<void(Router&, const Record&)>;

// A card over the current screen, freed by the router when it reports.
template <class T, class Report>
Show card(Report report, std::function<void(T&, const Record&)> setup = {}) {
    return [report, setup](Router& r, const Record& args) {
        auto* v = new T(r.ctx());
        if (setup) setup(*v, args);
        QPointer<T> guard(v);
        QObject::connect(v, report, &r, [&r, guard] { r._close(guard); });
        r._add_overlay(v);
    };
}

}  // namespace

const std::map<QString, Router::Entry>& Router::view_table() {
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
              if (order.empty()) order = Record{{"client", arg_str(a, 0).toStdString()}};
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
              &OfflineTalkView::closed,
              [](OfflineTalkView& v, const Record& a) { v.setup(arg_str(a, 0, "yu")); })}},
        // Cards the room and the places open.
        {"EventView",
         {"event_view", true,
          card<EventView>(&EventView::done,
                          [](EventView& v, const Record& a) { v.setup(arg_rec(a, 0)); })}},
        {"FragmentView",
         {"fragment_view", true,
          card<FragmentView>(
              &FragmentView::done,
              [](FragmentView& v, const Record& a) { v.setup(arg_str(a, 0), arg_str(a, 1)); })}},
        {"MomentView",
         {"moment_view", true,
          card<MomentView>(
              &MomentView::done,
              [](MomentView& v, const Record& a) { v.setup(arg_str(a, 0), arg_str(a, 1)); })}},
        {"StoryBeatView",
         {"story_beat_view", true,
          card<StoryBeatView>(&StoryBeatView::done,
                              [](StoryBeatView& v, const Record& a) {
                                  v.setup(arg_int(a, 0, 1), arg_str(a, 1), arg_str(a, 2));
                              })}},
        {"MsgOverlay",
         {"msg_overlay", true,
          card<MsgOverlay>(
              &MsgOverlay::done,
              [](MsgOverlay& v, const Record& a) { v.setup(arg_str(a, 0), arg_str(a, 1)); })}},
        {"InviteView",
         {"invite_view", true,
          [](Router& r, const Record& a) {
              auto* v = new InviteView(r.ctx());
              v->setup(arg_str(a, 0), arg_int(a, 1), arg_rec(a, 2));
              QPointer<InviteView> guard(v);
              QObject::connect(v, &InviteView::accepted, &r, [&r, guard] { r._close(guard); });
              QObject::connect(v, &InviteView::declined, &r, [&r, guard] { r._close(guard); });
              r._add_overlay(v);
          }}},
        {"DateView",
         {"date_view", true,
          card<DateView>(&DateView::done,
                         [](DateView& v, const Record& a) {
                             v.setup(arg_str(a, 0), arg_rec(a, 1), arg_bool(a, 2));
                         })}},
        {"CharacterStoryView",
         {"character_story_view", true,
          card<CharacterStoryView>(&CharacterStoryView::done,
                                   [](CharacterStoryView& v, const Record& a) {
                                       v.setup(arg_str(a, 0), arg_int(a, 1, 1), arg_bool(a, 2));
                                   })}},
        {"StoryArchiveView",
         {"story_archive_view", true,
          card<StoryArchiveView>(
              &StoryArchiveView::closed,
              [](StoryArchiveView& v, const Record& a) { v.setup(arg_str(a, 0)); })}},
        {"MemoryView", {"memory_view", true, card<MemoryView>(&MemoryView::closed)}},
        {"ConfessChain",
         {"confess_chain", true,
          [](Router& r, const Record& a) {
              auto* v = new ConfessChain(r.ctx());
              v->setup(arg_lines(a, 0));
              QPointer<ConfessChain> guard(v);
              QObject::connect(v, &ConfessChain::picked, &r, [&r, guard] { r._close(guard); });
              r._add_overlay(v);
          }}},
        {"ConfessionView",
         {"confession_view", true,
          card<ConfessionView>(
              &ConfessionView::done,
              [](ConfessionView& v, const Record& a) { v.setup(arg_str(a, 0)); })}},
        {"StoryCard",
         {"story_card", true,
          [](Router& r, const Record& a) {
              auto* v = new StoryCard(r.ctx());
              QPointer<StoryCard> guard(v);
              QObject::connect(v, &StoryCard::closed, &r, [&r, guard] { r._close(guard); });
              r._add_overlay(v);
              v->show_story(arg_str(a, 0), 0, arg_str(a, 1), arg_rec(a, 2));
          }}},
        {"RinMeetView",
         {"rin_meet_view", true,
          card<RinMeetView>(&RinMeetView::done,
                            [](RinMeetView& v, const Record& a) { v.setup(arg_rec(a, 0)); })}},
        {"GiftPicker",
         {"gift_picker", true,
          card<GiftPicker>(&GiftPicker::done,
                           [](GiftPicker& v, const Record& a) { v.setup(arg_str(a, 0)); })}},
        {"ProfileView",
         {"profile_view", true,
          card<ProfileView>(&ProfileView::closed,
                            [](ProfileView& v, const Record& a) { v.setup(arg_str(a, 0)); })}},
        {"FishingView",
         {"fishing_view", true,
          [](Router& r, const Record&) {
              auto* v = new FishingView(r.ctx());
              QPointer<FishingView> guard(v);
              QObject::connect(v, &FishingView::finished, &r, [&r, guard] { r._close(guard); });
              r._add_overlay(v);
          }}},
        {"StallView",
         {"stall_view", true,
          [](Router& r, const Record&) {
              auto* v = new StallView(r.ctx());
              QPointer<StallView> guard(v);
              QObject::connect(v, &StallView::finished, &r, [&r, guard] { r._close(guard); });
              r._add_overlay(v);
          }}},
    };
    return table;
}

bool Router::open(const QString& cls, const Record& args) {
    const auto& table = view_table();
    auto it = table.find(cls);
    if (it == table.end()) return false;
    it->second.show(*this, args);
    return true;
}

}  // namespace dl
