// The phone's decisions, apart from its widgets: how the shop groups its
// wares, what the storage lists, which follow line a message ends on, the
// friend list's notices, the faces a chat shows and the tile tap rule.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/json.h"

namespace dl {

class Game;

// ---- shop ----
// "体 力 补 给 · 体力上限" and the like: a prefix by effect kind, then the group name.
std::string shop_group_title(const std::string& kind);
struct ShopGroup {
    std::string title;
    std::vector<Record> items;
};
// The wares in their order, grouped; groups stand in the order of their first item.
std::vector<ShopGroup> shop_groups(const Record& items);
// The buy button's caption and state for one item.
struct BuyState {
    std::string caption;  // "买", "在途" or "有"
    std::string status;   // "已拥有", "已下单，明天到货" or the description
    bool primary = false;
    bool enabled = false;
};
BuyState buy_state(const Game& g, const Record& item);

// ---- storage ----
enum class BadgeKind { Owned, Affinity, Value };
struct StorageCard {
    std::string picture;  // a path under the resources, tested before use
    std::string title;
    std::string second;
    std::string badge;
    BadgeKind kind = BadgeKind::Owned;
};
struct StorageSection {
    std::string name;
    std::string empty_line;
    std::vector<StorageCard> cards;
};
// "设备", "礼物", "渔获", in that order (loads the fish table when needed).
std::vector<StorageSection> storage_sections(Game& g);

// ---- calendar ----
// A day's marks on the calendar grid.
struct DayCell {
    bool today = false;
    bool date = false;      // the scheduled date
    bool deadline = false;  // the contest's last day
};
DayCell day_cell(int cell_day, int today, int scheduled_day, int deadline_day);
// "一".."日" for a day of the run (day 1 is a Monday).
std::string weekday_of(int day);

// ---- friend list ----
// The notice naming today's clients, or "" when none; names by cid.
std::string order_notice(const Record& pool,
                         const std::function<std::string(const std::string&)>& name_of);
// "还差 %d 到下一阶段" or "已到最高".
std::string next_stage_line(int affinity);
// "%s 约了你：%d 号（%s）".
std::string date_notice(const std::string& name, int date_day, int today);
// The tier strip's colour by tier (clamped), as a palette name.
const char* tier_color(int tier);

// ---- her chat ----
// Her message waiting in the slot for the room's card, or "": the friend
// list counts it as unread, so her chat shows it before the card answers it.
std::string waiting_message(const Game& g, const std::string& cid);

// ---- chat faces ----
std::string face_caption(const std::string& face);
// The first face she has of the list, else her first face, else "calm".
std::string first_face(const Game& g, const std::string& cid,
                       const std::vector<std::string>& wanted);
std::string initial_chat_expr(const Game& g, const std::string& cid);
std::string topic_reply_face(const Game& g, const std::string& cid, int gain);
std::string followup_face(const Game& g, const std::string& cid, const std::string& tone);
// The topic positions offered: all when three or fewer, else three distinct draws.
std::vector<int> pick_topics(int count, const std::function<int(int)>& below);
// The refusal line when chatting is not possible now, else "".
std::string chat_refusal(const Game& g, const std::string& cid);

// ---- message card ----
// The replies offered: msg_options, else the three fixed ones.
Record msg_replies(const Game& g, const std::string& cid, const std::string& text);
// The closing caption: "晚 安" in the evening, else "好 的".
std::string msg_close_caption(int phase);

// ---- invitation card ----
int invite_days_left(int date_day, int today);

// ---- app tiles ----
// A touch opens a tile when it never moved more than 6 px in one step and is
// released less than 16 px from where it went down.
struct TapTracker {
    static constexpr double MOVE_STEP = 6, RELEASE_REACH = 16;
    bool active = false;
    bool moved = false;
    double x0 = 0, y0 = 0, lx = 0, ly = 0;
    void press(double x, double y);
    void move(double x, double y);
    // True when the release opens the tile; ends the touch either way.
    bool release(double x, double y);
};

}  // namespace dl
