/*
 * Turns the state of a run into finished display text: what a client says when bringing an order,
 * the questions asked before a day or a run ends, and the day's closing line. The game is taken as
 * const throughout, and the lines picked from lists here depend on the day or the order's id, so
 * the same state gives the same pick. The dialogue is assembled from the smaller helpers, which
 * return an empty string when they have nothing to say; the caller then leaves the line out or
 * puts a general wording in its place.
 */
#include "model/run_text.h"

#include <cstdio>
#include <cstdlib>

#include "model/game.h"

namespace dl {

namespace {

// printf into a std::string; the formats here are our own fixed texts.
template <class... A>
std::string fmt(const char* f, A... a) {
    // The result is cut at 511 bytes plus the terminator, so long or open-ended text is joined on
    // outside the format. Arguments must be plain values such as int, since a std::string cannot
    // go through the variadic call.
    char buf[512];
    std::snprintf(buf, sizeof buf, f, a...);
    return buf;
}

// Either condition is enough: a level 0 order is late from day 12 on, and a level 2 order is late
// even on day 1.
bool is_late(const Game& game, const Record& order) {
    return game.state().day >= 12 || game.order_level(order) >= 2;
}

}  // namespace

std::string dialogue_tone_name(const std::string& tone) {
    static const std::pair<const char*, const char*> names[] = {
        {"peach", "粉色"}, {"mint", "薄荷绿"}, {"sky", "天蓝"}, {"gold", "金色"}};
    for (const auto& [id, name] : names)
        if (tone == id) return name;
    return "";
}

std::string _late_line(const Game& game, const std::string& cid, const Record& order,
                       const std::string& key, const std::string& fallback) {
    const Record& list = get_list(get_obj(game.tables().order_late, cid), key);
    if (list.empty()) return fallback;
    const long long h = Game::text_hash(get_str(order, "id"));
    // The absolute value keeps the index from going negative when the sum does. With h = 5 on day
    // 12 the sum is 5 + 204 = 209, which picks entry 1 of a list of 4.
    const long long index =
        std::llabs(h + 17LL * game.state().day) % static_cast<long long>(list.size());
    const Record& line = list[static_cast<size_t>(index)];
    return line.is_string() ? line.get<std::string>() : to_text(line);
}

std::string memory_line(const Game& game, const std::string& cid, const Record& order) {
    // A record without stars counts as 1 and misses the bar of 2, so a client with no last design
    // gets no line. Affinity 20 passes, 19 does not.
    const Record& last = get_obj(game.state().last_style, cid);
    // Every line here praises the last design: a rejected one is not brought up.
    if (!game.mem_fresh(last, 10) || game.affinity_of(cid) < 20 || get_int(last, "stars", 1) < 2)
        return "";
    const std::string last_tone = get_str(last, "tone");
    const std::string wanted = get_str(get_obj(order, "wants"), "tone");
    std::string prev = dialogue_tone_name(last_tone);
    // A tone without a name still has to leave a readable sentence, so a vague phrase takes its
    // place, here and for the wanted tone below.
    if (prev.empty()) prev = "那种";
    std::string cur = dialogue_tone_name(wanted);
    if (cur.empty()) cur = "新的感觉";
    const Record& voice = get_obj(game.tables().memory_voice, cid);
    // The client's own wording comes first and may hold {prev} and {cur}; the two fixed sentences
    // further down serve a client who has none for this case.
    const std::string own = get_str(voice, last_tone == wanted ? "design_same" : "design_new");
    if (!own.empty()) return replace_all(replace_all(own, "{prev}", prev), "{cur}", cur);
    if (last_tone == wanted) return "「上次那张" + prev + "的图，我到现在还留着。」";
    return "「上次那张" + prev + "的，我很喜欢。」她说，「这次想试试" + cur + "。」";
}

// An exclusive order gives exactly three lines. Other orders give three or four: the memory line
// goes second when it is due and is left out when it is empty.
std::vector<std::string> dialogue_lines(const Game& game, const Record& order) {
    const std::string cid = get_str(order, "client");
    const Record& talk = get_obj(game.tables().order_more, cid);
    std::string brief = get_str(order, "brief");

    if (get_bool(order, "exclusive", false)) {
        // An order with a talk of its own (the first commission is not her
        // closing-time confidence) reads it; the others share her exclusive talk.
        const Record& own = get_obj(talk, get_str(order, "id"));
        std::string open = get_str(own, "open", get_str(talk, "ex_open"));
        // The last resort is the client's ordinary opening, after the order's own and her shared
        // exclusive one.
        if (open.empty()) open = get_str(talk, "open");
        return {open, brief, get_str(own, "detail", get_str(talk, "ex_detail"))};
    }

    std::string open = get_str(talk, "open");
    if (open.empty()) open = "她朝你走过来：";
    std::string detail = get_str(talk, "detail");
    // The ordinary opening and detail are passed as fallbacks, so a client without late lines
    // keeps them.
    if (is_late(game, order)) {
        open = _late_line(game, cid, order, "opens", open);
        detail = _late_line(game, cid, order, "details", detail);
    }
    std::vector<std::string> lines{open};
    if (std::string mem = memory_line(game, cid, order); !mem.empty()) lines.push_back(mem);
    lines.push_back(brief.empty() ? game.order_line(cid) : brief);
    lines.push_back(detail);
    return lines;
}

// The order of the checks decides. With the deadline on day 30 and no work ready, days 29 and 30
// give the warning at any stamina; with the work ready, day 30 gives the closing question.
ConfirmTexts end_day_question(const Game& game) {
    const RunState& s = game.state();
    const int last = game.deadline_day();
    if ((s.day == last - 1 || s.day == last) && !game.contest_work_ready()) {
        return {"大赛作品还没完成",
                std::string(s.day == last - 1 ? "明天就是截稿日" : "今天就是截稿日") +
                    fmt("。\n\n如果现在收工，就会直接进入第 %d 天的大赛评审。确定要睡吗？", last),
                "仍 然 收 工", "回 去 做 图", true};
    }
    // The last night always asks, however tired: sleeping ends the month.
    if (s.day == last)
        return {"今晚就是截稿日", "作品已经交了。睡下之后，评审结果就会揭晓，这个月也就到头了。",
                "收 工", "再 想 想", true};
    // Reached only when neither deadline case applied: at stamina 9 the day ends unasked, at 10
    // the question appears.
    if (s.stamina < 10) return {"", "", "", "", false};
    return {fmt("结束第 %d 天？", s.day), "今天没交付的委托会消失，剩下的体力也不会保留。", "收 工",
            "再 想 想", true};
}

ConfirmTexts new_game_question(const Game& game) {
    const RunState& s = game.state();
    // A run without progress has nothing to overwrite, so the texts stay empty and ask is false.
    if (game.is_fresh()) return {"", "", "", "", false};
    return {"开始新游戏？",
            fmt("当前进度：第 %d 天 · ¥%d · 已完成 %d 单", s.day, s.money,
                static_cast<int>(s.done_orders.size())) +
                "\n\n开始新游戏会覆盖当前进度，旧档会自动保留三份备份。",
            "覆 盖 并 开 始", "返 回", true};
}

int ng_plus_cash_offer(int cash) {
    // Integer division drops the odd unit: 101 gives 50.
    return cash / 2;
}

int ng_plus_item_offer(int items) {
    // Dividing by 2.0 keeps the half for the rounding: 5 items become 2.5 and then 3.
    return round_half_away(items / 2.0);
}

std::string summary_flavour(int done, int earned, int day, bool worked, bool dated) {
    static const std::vector<std::string> idle = {
        "今天一单没接。你坐在窗边，听了会儿楼下的车声。",
        "一单也没做。你把软件开了又关，给绿萝浇了点水。",
        "今天没有接单。速写本倒是多画了两页。",
        "空着手过了一天。你对自己说，明天早点出门。",
        "没开张的一天。泡面的热气散了，屏幕还亮着。",
    };
    static const std::vector<std::string> thin = {
        "今天赚得不多。你把外卖盒摞好，关灯。",
        "钱包只鼓了一点点。你算了算房租，又把计算器合上了。",
        "收入不多，好在稿子都交了。你伸了个懒腰。",
        "进账薄薄一笔。你把收据夹进文件夹，明天再说。",
        "赚得少，累得倒不少。你把台灯调暗了一格。",
    };
    static const std::vector<std::string> busy = {
        "做了三单以上，手指有点僵。窗外还是别人的灯。",
        "连着交了好几张图，眼睛有点花。你滴了两滴眼药水。",
        "忙到现在才想起没吃晚饭。冰箱里还剩半盒饺子。",
        "一天接了好几单，鼠标都快烫手了。今晚早点睡。",
    };
    static const std::vector<std::string> even = {
        "不多不少的一天。收工，关灯。",
        "稿子交了，钱也到了。你关掉电脑，听见楼下有人在笑。",
        "平平稳稳的一天。你把明天要用的色卡摆在桌角。",
        "该做的都做完了。你泡了杯茶，坐了一会儿才去睡。",
    };
    static const std::vector<std::string> shift = {
        "今天没接单，打了一天工。腿有点酸，钱包倒是鼓了一点。",
        "一天的班上完，手上还有别人家的味道。稿子明天再说。",
        "没开电脑，打工的地方倒是忙了一整天。你洗了把脸就躺下了。",
        "今天的钱是站着挣的。你把工牌一样的围裙挂在椅背上。",
    };
    static const std::vector<std::string> date = {
        "今天一张图也没做。回来的路上，你一直在想她说的那句话。",
        "没有接单的一天，却不觉得空。你把今天的小票夹进了速写本。",
        "电脑一整天没开。你坐在窗边，把今天的事在心里又过了一遍。",
        "今天没赚到什么，可你回来的时候一直在笑。",
    };
    // The first match wins. With no order done, a date goes before a shift; with orders done, low
    // income goes before a busy day, so four orders earning 400 read as thin.
    const std::vector<std::string>& lines = done == 0 && dated    ? date
                                            : done == 0 && worked ? shift
                                            : done == 0           ? idle
                                            : earned < 500        ? thin
                                            : done >= 3           ? busy
                                                                  : even;
    const long long n = static_cast<long long>(lines.size());
    // Day 1 maps to the first line. The second remainder keeps the index in range for a day below
    // 1: day 0 in a list of 5 gives -1, then 4.
    const long long at = ((static_cast<long long>(day) - 1) % n + n) % n;
    return lines[static_cast<size_t>(at)];
}

}  // namespace dl
