/*
 * Answers JSON command arrays by running them on a Game. handle_line checks and parses the text,
 * then handle serves a few built-in operations itself and looks the rest up in the table that
 * OpRegistrar fills. The Args readers throw BadArgs on a wrong argument, and handle turns that
 * into an error answer. Both constructors and "reload" go through make_game, which sets up the
 * port, the game and the connections that collect notices until they are asked for.
 */
#include "sim/driver.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "model/save_fields.h"

namespace fs = std::filesystem;

namespace dl::sim {

// Messages count from 1 while the index counts from 0, so at(0) on an empty list reports argument
// 1. The reference points into the record given to Args, which must outlive it.
const Record& Args::at(size_t i) const {
    if (i >= a_.size()) throw BadArgs("missing argument " + std::to_string(i + 1));
    return a_[i];
}
std::string Args::str(size_t i) const {
    const Record& v = at(i);
    if (!v.is_string()) throw BadArgs("argument " + std::to_string(i + 1) + " must be text");
    // A NUL would cut the text wherever it reaches C (a path, a file name).
    if (v.get_ref<const std::string&>().find('\0') != std::string::npos)
        throw BadArgs("argument " + std::to_string(i + 1) + " must not hold a NUL character");
    return v.get<std::string>();
}
// The default stands in only for an absent argument; one that is present but of the wrong kind,
// null included, is still refused.
std::string Args::str_or(size_t i, const std::string& def) const {
    return has(i) ? str(i) : def;
}
// A whole number that fits an int: 1.5 or 2^31 is refused, never bent to fit.
int Args::integer(size_t i) const {
    const Record& v = at(i);
    if (!v.is_number()) throw BadArgs("argument " + std::to_string(i + 1) + " must be a number");
    const double d = v.get<double>();
    // 2.0 passes this test. NaN fails it because it is unequal even to itself, and infinity fails
    // the range.
    if (d != std::trunc(d) || d < INT32_MIN || d > INT32_MAX ||
        (v.is_number_unsigned() && v.get<uint64_t>() > uint64_t(INT32_MAX)))
        throw BadArgs("argument " + std::to_string(i + 1) + " must be a whole number from " +
                      std::to_string(INT32_MIN) + " to " + std::to_string(INT32_MAX));
    return to_int(v, 0);
}
int Args::int_or(size_t i, int def) const {
    return has(i) ? integer(i) : def;
}
double Args::real(size_t i) const {
    const Record& v = at(i);
    if (!v.is_number()) throw BadArgs("argument " + std::to_string(i + 1) + " must be a number");
    return to_real(v, 0.0);
}
bool Args::boolean(size_t i) const {
    const Record& v = at(i);
    if (!v.is_boolean()) throw BadArgs("argument " + std::to_string(i + 1) + " must be a bool");
    return v.get<bool>();
}
bool Args::boolean_or(size_t i, bool def) const {
    return has(i) ? boolean(i) : def;
}
const Record& Args::object(size_t i) const {
    const Record& v = at(i);
    if (!v.is_object()) throw BadArgs("argument " + std::to_string(i + 1) + " must be an object");
    return v;
}

namespace {
// A static inside the function is built on first use, so registrars in other source files can run
// in whatever order static initialisation takes.
std::map<std::string, Op>& registry() {
    static std::map<std::string, Op> r;
    return r;
}
}  // namespace

OpRegistrar::OpRegistrar(std::initializer_list<std::pair<const char*, Op>> list) {
    // A name registered twice keeps the later operation.
    for (const auto& [name, op] : list) registry()[name] = op;
}
const std::map<std::string, Op>& ops() {
    return registry();
}

Driver::Driver(DriverOptions opts) : opts_(std::move(opts)) {
    if (opts_.save_dir.empty()) {
        auto base = fs::temp_directory_path() / "deadline-sim-XXXXXX";
        std::string tmpl = base.string();
        // mkdtemp writes the final name over the X's in place, hence the writable copy. tmp_dir_
        // is set only here, so the destructor never removes a folder the caller chose.
        if (char* made = mkdtemp(tmpl.data())) tmp_dir_ = made;
        // Kept in the options so that a reload opens the same folder.
        opts_.save_dir = tmp_dir_;
    }
    make_game();
}

// The caller's game must outlive this driver, which holds only a pointer to it.
Driver::Driver(Game& attached) : attached_(&attached) {
    make_game();
}

Driver::~Driver() {
    // The game goes before the folder it was given. The error code keeps a failed removal from
    // throwing out of the destructor.
    game_.reset();
    if (!tmp_dir_.empty()) {
        std::error_code ec;
        fs::remove_all(tmp_dir_, ec);
    }
}

void Driver::make_game() {
    // Checked before anything is torn down, so a refused reload leaves the attached game
    // connected. The first call passes because game_ is still null.
    if (attached_ && game_) throw std::runtime_error("the running game cannot be reloaded");
    conns_.clear();
    // The old game was built on the old port, so it has to go before that port is replaced.
    game_.reset();
    port_ = std::make_unique<PlainPort>(opts_.res_dir, opts_.save_dir);
    if (!opts_.data_dir.empty()) port_->set_data_dir(opts_.data_dir);
    port_->clock = opts_.clock;
    port_->quiet = true;
    // The empty deleter lets game_ be dropped without destroying a game that belongs to someone
    // else.
    game_ = attached_ ? std::shared_ptr<Game>(attached_, [](Game*) {})
                      : std::make_shared<Game>(*port_, GameOptions{opts_.seed, true});
    conns_.push_back(game_->state_changed.connect([this] { notices_.push_back("state_changed"); }));
    conns_.push_back(
        game_->tutorial_changed.connect([this] { notices_.push_back("tutorial_changed"); }));
    conns_.push_back(game_->insight_unlocked.connect([this](const std::string& cid) {
        notices_.push_back({"insight_unlocked", cid});
    }));
    conns_.push_back(game_->save_failed.connect([this](const std::string& kind) {
        notices_.push_back({"save_failed", kind});
    }));
    // Failures already recorded before the connection above existed are added by hand. notices_ is
    // not cleared, so unread notices survive a reload, while the log count restarts with the new
    // port.
    for (const auto& kind : game_->save_failures()) notices_.push_back({"save_failed", kind});
    log_seen_ = 0;
}

Record Driver::handle(const Record& cmd) {
    auto fail = [](const std::string& why) { return Record{{"ok", false}, {"error", why}}; };
    if (!cmd.is_array() || cmd.empty() || !cmd[0].is_string())
        return fail("expected [\"op\", arg, ...]");
    const std::string op = cmd[0].get<std::string>();
    Record rest = Record::array();
    for (size_t i = 1; i < cmd.size(); ++i) rest.push_back(cmd[i]);
    // Args keeps a reference, so rest has to be a named local that lives through the call.
    Args args(rest);
    try {
        if (op == "get") {
            std::string key = args.str(0);
            const SaveField* f = save_field(key == "stars_best" ? "stars" : key);
            if (!f) return fail("unknown field: " + key);
            return Record{{"ok", true}, {"result", f->write(game_->state())}};
        }
        if (op == "set") {
            std::string key = args.str(0);
            const SaveField* f = save_field(key == "stars_best" ? "stars" : key);
            if (!f) return fail("unknown field: " + key);
            // Only numbers are tested here: 1.5 for a whole-number field is refused, while values
            // of other kinds go on to set_field.
            if (f->whole_number && args.at(1).is_number() && !is_whole_number(args.at(1)))
                throw BadArgs("argument 2 must be a whole number");
            game_->set_field(f->key, args.at(1));
            return Record{{"ok", true}, {"result", nullptr}};
        }
        if (op == "state") return Record{{"ok", true}, {"result", game_->save_object()}};
        if (op == "reload") {
            make_game();
            return Record{{"ok", true}, {"result", nullptr}};
        }
        if (op == "log") {
            // The port's warnings and errors since the last call, in order.
            Record out = Record::array();
            const auto& lines = port_->log;
            for (size_t i = log_seen_; i < lines.size(); ++i) out.push_back(lines[i]);
            log_seen_ = lines.size();
            return Record{{"ok", true}, {"result", out}};
        }
        if (op == "notices") {
            Record out = notices_;
            notices_ = Record::array();
            return Record{{"ok", true}, {"result", out}};
        }
        // Reached only when no built-in name matched, so a registered operation called "get" or
        // "log" would never run.
        auto it = ops().find(op);
        if (it == ops().end()) return fail("unknown operation: " + op);
        return Record{{"ok", true}, {"result", it->second(*game_, args)}};
    } catch (const BadArgs& e) {
        // BadArgs is itself a std::exception, so its handler has to come first.
        return fail(std::string("bad arguments: ") + e.what());
    } catch (const std::exception& e) {
        return fail(std::string("error: ") + e.what());
    }
}

std::string line_fault(std::string_view line) {
    if (line.find_first_not_of(" \t\r") == std::string_view::npos) return "empty line";
    if (line.find('\0') != std::string_view::npos) return "a NUL byte in the line";
    // Depth of brackets outside strings; the parser refuses the same depth.
    int depth = 0, most = 0;
    bool in_text = false, escaped = false;
    for (char c : line) {
        if (in_text) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // text and brackets behind it stay uncounted.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                in_text = false;
        } else if (c == '"') {
            in_text = true;
        } else if (c == '[' || c == '{') {
            // Keeps the deepest level, not the number of brackets: [[1],[2]] gives 2. Whether
            // brackets pair up is left to the parser.
            most = std::max(most, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    if (most > kMaxJsonDepth)
        return "nested too deep (more than " + std::to_string(kMaxJsonDepth) + " levels)";
    return "";
}

Record parse_line(std::string_view line, std::string& error) {
    error = line_fault(line);
    if (!error.empty()) return Record();
    Record cmd = parse_json(line);
    // A bare null is valid JSON but is refused too, since null is no command.
    if (cmd.is_discarded() || cmd.is_null()) error = "not JSON";
    return cmd;
}

std::string Driver::handle_line(const std::string& line) {
    std::string error;
    const Record cmd = parse_line(line, error);
    Record out = error.empty() ? handle(cmd) : Record{{"ok", false}, {"error", error}};
    // No indent keeps the answer on one line. Invalid UTF-8 is replaced, where the default handler
    // would throw.
    return out.dump(-1, ' ', false, Record::error_handler_t::replace);
}

}  // namespace dl::sim
