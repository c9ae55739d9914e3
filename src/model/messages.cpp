// Phone messages: the one waiting slot, unread counts and reply options.
#include "model/game.h"

namespace dl {

void Game::queue_msg(const std::string& cid) {
    if (cid.empty() || cid == "anon") return;
    std::vector<std::string> lines = get_str_list(get_obj(t_.line_data, cid), "msgs");
    if (lines.empty()) lines = {"今天辛苦了，早点睡。"};
    s_.pending_msg = Record{{"cid", cid}, {"text", lines[static_cast<size_t>(rng_.below(static_cast<int>(lines.size())))]}};
    s_.unread[cid] += 1;
}

}  // namespace dl
