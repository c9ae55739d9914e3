// Writing, reading and backing up the one save file. The save, its backups and
// its folder are never used through a symbolic link: a link in their place is
// kept aside like a damaged file and a fresh one is made in the folder itself.
#include <algorithm>
#include <cstdio>
#include <regex>

#include "model/game.h"
#include "model/load_checks.h"
#include "model/save_fields.h"

namespace dl {

namespace {

// A real save is a few kilobytes.
constexpr uint64_t kSaveCap = 4u << 20;

std::string dir_of(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::string name_of(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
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

// One of the save's own files: a regular file, not a link, of a save's size.
std::optional<std::string> read_own(Port& port, const std::string& path) {
    uint64_t size = 0;
    if (port.is_link(path) || port.file_kind(path, &size) != Port::FileKind::Regular ||
        size > kSaveCap)
        return std::nullopt;
    return port.read_text(path);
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
    if (!_own_save_dir(dir_of(path))) return _save_failed("folder", path);
    if (lost_on_load_) {
        // The load dropped or clamped fields of this file: its only copy goes aside first.
        if (!_keep_aside_copy(dir_of(path), *lost_on_load_)) return _save_failed("keep", path);
        lost_on_load_.reset();
    }
    std::string text = save_object().dump(-1, ' ', false, Record::error_handler_t::replace);
    if (!port_.write_text_atomic(path, text)) return _save_failed("write", path);
    save_failures_reported_.clear();
    damaged_save_ = Record::object();
    return true;
}

bool Game::_save_failed(const std::string& kind, const std::string& path) {
    port_.log_warning("save failed (" + kind + "): " + path);
    if (save_failures_reported_.insert(kind).second) save_failed.emit(kind);
    return false;
}

std::string Game::save_failure_text(const std::string& kind) {
    if (kind == "folder") return "存档文件夹无法写入，进度没有保存";
    if (kind == "keep") return "旧存档无法备份，进度没有保存";
    return "存档写入失败，进度没有保存";
}

std::string Game::_free_aside_name(const std::string& dir, const std::string& ext) const {
    // Counting up always finds a free name; nothing is ever overwritten.
    for (long long n = 1;; ++n) {
        std::string aside = dir + "/save_damaged_" + std::to_string(n) + ext;
        if (port_.file_kind(aside) == Port::FileKind::Missing && !port_.is_link(aside))
            return aside;
    }
}

bool Game::_keep_aside_copy(const std::string& dir, const std::string& text) {
    const std::string aside = _free_aside_name(dir);
    if (!port_.write_text_atomic(aside, text)) return false;
    port_.log_warning("save with dropped fields kept as " + aside);
    return true;
}

bool Game::_keep_aside(const std::string& path, const std::string& aside) {
    if (port_.rename_file(path, aside)) {
        port_.log_warning("unreadable save kept as " + aside);
        return true;
    }
    port_.log_warning("unreadable save could not be kept aside: " + path);
    return false;
}

// The save folder itself, never a link to one elsewhere.
bool Game::_own_save_dir(const std::string& dir) {
    if (port_.is_link(dir)) {
        const std::string aside = _free_aside_name(dir_of(dir), "");
        if (!_keep_aside(dir, aside)) return false;
        damaged_save_ = Record{{"aside", name_of(aside)}, {"backup", 0}, {"day", 0}};
    }
    return port_.make_dirs(dir);
}

// A write cut by a kill leaves its temporary beside the file (ours end in
// ".tmp", Qt's save file adds six letters); nothing else may ever use them.
void Game::_remove_stale_temporaries(const std::string& dir) {
    static const std::regex temp(
        R"(save(_backup_[0-9]+|_damaged_[0-9]+)?\.json\.([A-Za-z0-9]{6}|[0-9]+\.[0-9]+\.[0-9a-f]{8}\.tmp))");
    for (const std::string& name : port_.list_dir(dir)) {
        if (!std::regex_match(name, temp)) continue;
        const std::string path = dir + "/" + name;
        if (port_.is_link(path) || port_.file_kind(path) != Port::FileKind::Regular) continue;
        if (port_.remove_file(path)) port_.log_warning("stale temporary removed: " + path);
    }
}

void Game::_find_backup_offer(const std::string& save) {
    for (int gen = 1; gen <= 3; ++gen) {
        const auto text = read_own(port_, backup_path(save, gen));
        const Record root = text ? parse_json(*text) : Record();
        if (!root.is_object()) continue;
        damaged_save_["backup"] = gen;
        damaged_save_["day"] = std::clamp(get_int(root, "day", 1), 1, kDayMax);
        return;
    }
}

bool Game::set_field(const std::string& key, const Record& value) {
    const SaveField* f = save_field(key);
    if (!f) return false;
    f->read(s_, value);
    // An id set from outside builds paths as one loaded from a save would.
    drop_unknown_ids(s_, t_);
    return true;
}

void Game::load_game() {
    std::string path = save_path();
    damaged_save_ = Record::object();
    bool from_project = false;
    using Kind = Port::FileKind;
    if (port_.is_link(dir_of(path))) {
        // A link in place of the save folder: the files behind it are not ours.
        _own_save_dir(dir_of(path));
    } else if (port_.file_kind(dir_of(path)) != Kind::Missing) {
        _remove_stale_temporaries(dir_of(path));
    }
    if (port_.file_kind(path) == Kind::Missing && !port_.is_link(path) && !port_.in_editor()) {
        std::string project = port_.res_dir() + "/save/save.json";
        if (port_.file_kind(project) != Kind::Missing) {
            path = project;
            from_project = true;
        }
    }
    uint64_t size = 0;
    const bool link = !from_project && port_.is_link(path);
    const Kind kind = link ? Kind::LinkToOther : port_.file_kind(path, &size);
    if (kind == Kind::Missing) {
        s_.stamina = stamina_max();
        return;
    }

    std::optional<std::string> text;
    if (kind == Kind::Regular && size <= kSaveCap) text = port_.read_text(path);
    Record root = text ? parse_json(*text) : Record();
    if (root.is_object()) {
        bool all = true;
        for (const auto& f : save_fields()) {
            auto it = root.find(f.key);
            if (it != root.end()) all = f.read(s_, *it) && all;
        }
        if (!root.contains("music_choice")) s_.music_choice = 0;
        if (!root.contains("deadline_day")) {
            auto old = root.find("rent_due_day");
            if (old != root.end() && old->is_number())
                s_.deadline_day = std::clamp(to_int(*old, 30), 30, kDayMax);
        }
        if (get_int(s_.scheduled_date, "day", 0) > 30) s_.scheduled_date = Record::object();
        all = drop_unknown_ids(s_, t_) && all;
        if (!all && !from_project) lost_on_load_ = std::move(*text);
    } else if (kind == Kind::Other && !port_.is_folder(path)) {
        // A FIFO or a device is not ours to move: start afresh beside it. (A
        // folder is kept aside below, else no save could ever take its place.)
        port_.log_warning("save is not a regular file, left in place: " + path);
    } else if (!from_project) {
        // Keep the unreadable file (or the link) aside so the next save cannot
        // destroy it, and tell the title what became of it.
        const std::string aside = _free_aside_name(dir_of(path));
        if (_keep_aside(path, aside)) {
            damaged_save_ = Record{{"aside", name_of(aside)}, {"backup", 0}, {"day", 0}};
            _find_backup_offer(path);
        }
    }

    for (const auto& [cid, ch] : t_.characters.items()) {
        if (cid == "anon") continue;
        if (s_.affinity.get(cid, 0) >= 100) s_.insights.set(cid, true);
    }
    s_._day_start_money = s_.money;
    s_._day_done = 0;
    s_._day_income = 0;
    s_._day_rep = 0;
    if (s_.ending_seen && !s_.ng_plus_ready) _take_ng_plus_snapshot();  // without its save
    if (from_project) save_game();
}

bool Game::restore_backup() {
    const int gen = get_int(damaged_save_, "backup", 0);
    if (gen < 1) return false;
    const std::string save = save_path();
    const auto text = read_own(port_, backup_path(save, gen));
    if (!text || !parse_json(*text).is_object()) return false;
    if (!_own_save_dir(dir_of(save))) return _save_failed("folder", save);
    if (!port_.write_text_atomic(save, *text)) return _save_failed("write", save);
    RunState next;
    next.ui_scale_pending = s_.ui_scale_pending;
    next.force_mobile_style = s_.force_mobile_style;
    s_ = std::move(next);
    lost_on_load_.reset();
    load_game();
    if (s_.stamina > stamina_max()) s_.stamina = stamina_max();
    commit();
    return true;
}

bool Game::is_fresh() const {
    return s_.day == 1 && s_.design_xp == 0 && s_.current_order.empty() && s_.done_orders.empty() &&
           s_.met_flags.empty() && s_.owned.empty() && s_.affinity.empty();
}

// The generations move by renames, planned and checked before the first one, so
// a backup either completes or leaves every file where it was; the oldest is
// held under a temporary name (removed at the next start if a kill cuts in).
bool Game::backup_save() {
    const std::string save = save_path();
    const std::string dir = dir_of(save);
    auto fail = [&] {
        port_.log_warning("backup failed beside " + save);
        return false;
    };
    if (!_own_save_dir(dir)) return fail();
    // A link among the backups is kept aside, never read or written through.
    for (const std::string& path :
         {save, backup_path(save, 1), backup_path(save, 2), backup_path(save, 3)})
        if (port_.is_link(path) && !_keep_aside(path, _free_aside_name(dir))) return fail();
    if (port_.file_kind(save) == Port::FileKind::Missing) return true;  // nothing to lose
    const auto current = read_own(port_, save);
    if (!current) return fail();

    using Kind = Port::FileKind;
    auto present = [&](int gen) {
        return port_.file_kind(backup_path(save, gen)) != Kind::Missing;
    };
    // Each move: from, to. Generation 3 goes only when 2 takes its place.
    std::vector<std::pair<std::string, std::string>> moves;
    if (present(2) && present(3))
        moves.emplace_back(backup_path(save, 3), backup_path(save, 3) + ".oldest");
    for (int gen = 2; gen >= 1; --gen)
        if (present(gen)) moves.emplace_back(backup_path(save, gen), backup_path(save, gen + 1));
    // Every file that moves or is moved over must be a plain file: a folder or a
    // FIFO in the way would fail a rename halfway.
    auto plain = [&](const std::string& path) {
        const Kind k = port_.file_kind(path);
        return !port_.is_link(path) && (k == Kind::Missing || k == Kind::Regular);
    };
    if (!plain(backup_path(save, 1))) return fail();
    for (const auto& [from, to] : moves)
        if (!plain(from) || !plain(to)) return fail();

    size_t done = 0;
    while (done < moves.size() && port_.rename_file(moves[done].first, moves[done].second)) ++done;
    if (done == moves.size() && port_.write_text_atomic(backup_path(save, 1), *current)) {
        if (!moves.empty() && moves.front().second.ends_with(".oldest"))
            port_.remove_file(moves.front().second);
        return true;
    }
    // Undo what moved, newest move first.
    while (done-- > 0)
        if (!port_.rename_file(moves[done].second, moves[done].first))
            port_.log_warning("backup could not be put back: " + moves[done].first);
    return fail();
}

}  // namespace dl
