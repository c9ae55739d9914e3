// The three incidents of the month and the choice that ends one.
#include <climits>

#include "model/game.h"

namespace dl {

namespace {

// The text fields point at string literals, so nothing here owns or frees them. Each entry in
// choices holds a label "t", a "reply" and a signed "money" or "stamina" change.
struct Incident {
    int day;
    const char* id;
    const char* title;
    const char* text;
    Record choices;
};

// Built on the first call and kept for the whole run, so the returned reference stays good. The id
// is also the key under which mid_done remembers an incident as settled.
const std::vector<Incident>& incidents() {
    static const std::vector<Incident> list = {
        {10, "noise", "楼上装修",
         "早上九点整，楼上的电钻准时响了起来。\n"
         "你对着屏幕把标题改了三遍，一个字也没看进去。\n"
         "今天的稿子还等着交。",
         Record::array({
             {{"t", "去楼下咖啡店（¥35）"},
              {"money", -35},
              {"reply", "咖啡店里很安静，你点了一杯拿铁，一口气把上午的稿子理清了。"}},
             {{"t", "戴上耳机硬扛（体力 -12）"},
              {"stamina", -12},
              {"reply", "耳机挡住了大半噪音，可到了中午你已经头昏脑涨。"}},
         })},
        {18, "pc", "电脑蓝屏",
         "昨晚还好好的二手电脑，今早按下电源键只亮了一下。\n"
         "屏幕蓝了，风扇嗡嗡地转，你的文件全在里面。",
         Record::array({
             {{"t", "送去修（¥200）"},
              {"money", -200},
              {"reply", "维修店的小哥换了一根内存条，傍晚电脑就回来了，文件一个没少。"}},
             {{"t", "自己拆机清灰（体力 -18）"},
              {"stamina", -18},
              {"reply", "你照着教程拆了半天，吹出一团灰，电脑总算又亮了起来。"}},
         })},
        {26, "rain", "窗台漏水",
         "半夜下起了大雨。\n你被滴答声吵醒，发现雨水正顺着窗台往里渗，离桌上的画稿只差一点。",
         Record::array({
             {{"t", "拿盆接住，挪开画稿（体力 -8）"},
              {"stamina", -8},
              {"reply", "你把画稿全搬到床上，守着水盆到天亮，稿子一张没湿。"}},
             {{"t", "找人维修（¥60）"},
              {"money", -60},
              {"reply", "师傅一早就来了，补好窗缝，还顺手帮你把窗台擦干了。"}},
         })},
    };
    return list;
}

}  // namespace

// Matches the exact day, so a day that is skipped over does not bring its incident later. mid_done
// is set only by the choice, so calling this again the same day just writes the same pending
// incident.
void Game::maybe_mid_event() {
    for (const auto& inc : incidents()) {
        if (inc.day != s_.day || s_.mid_done.has(inc.id)) continue;
        s_.pending_event = Record{
            {"id", inc.id}, {"title", inc.title}, {"text", inc.text}, {"choices", inc.choices}};
    }
}

bool Game::apply_event_choice(const Record& ch) {
    // Without a waiting incident a second press would pay or charge again.
    if (s_.pending_event.empty()) return false;
    // Gains go through _earn, while costs and zero go through add_money; a choice of -35 takes the
    // second path.
    if (const int money = get_int(ch, "money", 0); money > 0)
        _earn(money);
    else
        s_.money = add_money(s_.money, money);
    // Summed in long long so that extreme values cannot overflow int before the clamp: stamina 10
    // with -12 gives -2, stored as 0.
    const long long stamina = static_cast<long long>(s_.stamina) + get_int(ch, "stamina", 0);
    s_.stamina = static_cast<int>(std::clamp<long long>(stamina, 0, stamina_max()));
    // The id has to be read before pending_event is cleared below.
    const std::string id = get_str(s_.pending_event, "id");
    if (!id.empty()) s_.mid_done.set(id, true);
    s_.pending_event = Record::object();
    save_game();
    return true;
}

}  // namespace dl
