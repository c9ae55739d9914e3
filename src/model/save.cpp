// Writing, reading and backing up the one save file.
#include <cstdio>

#include "model/game.h"
#include "model/save_fields.h"

namespace dl {

namespace {

std::string dir_of(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::string backup_path(const std::string& save, int gen) {
    std::string dir = dir_of(save);
    std::string file = save.substr(dir.size() + 1);
    auto dot = file.rfind('.');
    std::string stem = dot == std::string::npos ? file : file.substr(0, dot);
    char name[256];
    std::snprintf(name, sizeof name, "%s_backup_%d.json", stem.c_str(), gen);
    return dir + "/" + name;
}

}  // namespace

std::string Game::save_path() const {
    const std::string base = port_.in_editor() ? port_.res_dir() : port_.user_data_dir();
    return base + "/save/save.json";
}

Record Game::save_object() const {
    Record o = Record::object();
    for (const auto& f : save_fields()) o[f.key] = f.write(s_);
    return o;
}

bool Game::save_game() {
    const std::string path = save_path();
    std::string text = save_object().dump(-1, ' ', false, Record::error_handler_t::replace);
    if (!port_.make_dirs(dir_of(path)) || !port_.write_text_atomic(path, text)) {
        port_.log_warning("save failed: " + path);
        return false;
    }
    return true;
}

bool Game::set_field(const std::string& key, const Record& value) {
    const SaveField* f = save_field(key);
    if (!f) return false;
    f->read(s_, value);
    return true;
}

void Game::load_game() {
    std::string path = save_path();
    bool from_project = false;
    if (!port_.exists(path) && !port_.in_editor()) {
        std::string project = port_.res_dir() + "/save/save.json";
        if (port_.exists(project)) {
            path = project;
            from_project = true;
        }
    }
    if (!port_.exists(path)) {
        s_.stamina = stamina_max();
        return;
    }

    auto text = port_.read_text(path);
    Record root = text ? parse_json(*text) : Record();
    if (root.is_object()) {
        for (const auto& f : save_fields()) {
            auto it = root.find(f.key);
            if (it != root.end()) f.read(s_, *it);
        }
        if (!root.contains("music_choice")) s_.music_choice = 0;
        if (!root.contains("deadline_day")) {
            auto old = root.find("rent_due_day");
            if (old != root.end() && old->is_number())
                s_.deadline_day = std::max(30, to_int(*old, 30));
        }
        if (get_int(s_.scheduled_date, "day", 0) > 30) s_.scheduled_date = Record::object();
    } else if (!from_project) {
        // Keep the unreadable file aside so the next save cannot destroy it.
        std::string aside;
        for (int n = 1; n < 1000; ++n) {
            aside = dir_of(path) + "/save_damaged_" + std::to_string(n) + ".json";
            if (!port_.exists(aside)) break;
        }
        if (port_.rename_file(path, aside))
            port_.log_warning("unreadable save kept as " + aside);
        else
            port_.log_warning("unreadable save could not be kept aside: " + path);
    }

    for (const auto& [cid, ch] : t_.characters.items()) {
        if (cid == "anon") continue;
        if (s_.affinity.get(cid, 0) >= 100) s_.insights.set(cid, true);
    }
    s_._day_start_money = s_.money;
    s_._day_done = 0;
    s_._day_rep = 0;
    if (s_.ending_seen && !s_.ng_plus_ready) _take_ng_plus_snapshot();  // without its save
    if (from_project) save_game();
}

bool Game::is_fresh() const {
    return s_.day == 1 && s_.design_xp == 0 && s_.current_order.empty() && s_.done_orders.empty() &&
           s_.met_flags.empty() && s_.owned.empty() && s_.affinity.empty();
}

bool Game::backup_save() {
    const std::string save = save_path();
    if (!port_.exists(save)) return false;
    bool ok = true;
    for (int gen = 2; gen >= 1; --gen) {
        std::string younger = backup_path(save, gen), older = backup_path(save, gen + 1);
        if (!port_.exists(younger)) continue;
        if (port_.exists(older)) ok = port_.remove_file(older) && ok;
        ok = port_.copy_file(younger, older) && ok;
    }
    std::string first = backup_path(save, 1);
    if (port_.exists(first)) ok = port_.remove_file(first) && ok;
    ok = port_.copy_file(save, first) && ok;
    if (!ok) port_.log_warning("backup failed beside " + save);
    return ok;
}

}  // namespace dl
