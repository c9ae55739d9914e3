// The headless driver: one JSON array per input line, ["op", arg, ...], one
// JSON answer per line. Operations register from ops_*.cpp files.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/game.h"
#include "model/plain_port.h"

namespace dl::sim {

struct BadArgs : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Arguments after the op name; index 0 is the first argument.
class Args {
  public:
    explicit Args(const Record& a) : a_(a) {}
    size_t size() const { return a_.size(); }
    bool has(size_t i) const { return i < a_.size(); }
    const Record& at(size_t i) const;
    std::string str(size_t i) const;
    std::string str_or(size_t i, const std::string& def) const;
    int integer(size_t i) const;
    int int_or(size_t i, int def) const;
    double real(size_t i) const;
    bool boolean(size_t i) const;
    bool boolean_or(size_t i, bool def) const;
    const Record& object(size_t i) const;

  private:
    const Record& a_;
};

// Why an input line cannot be a command, before parsing: "" when it may be one,
// else "empty line", "a NUL byte in the line" or "nested too deep (...)".
std::string line_fault(std::string_view line);
// The line as a command, or null with error set to why not ("not JSON" and the above).
Record parse_line(std::string_view line, std::string& error);

using Op = std::function<Record(Game&, const Args&)>;

// Registers operations at static-initialisation time.
struct OpRegistrar {
    OpRegistrar(std::initializer_list<std::pair<const char*, Op>> ops);
};
const std::map<std::string, Op>& ops();

struct DriverOptions {
    std::string res_dir;   // assets/ are looked up here
    std::string data_dir;  // the tables; default res_dir/data
    std::string save_dir;  // empty: a fresh temporary folder
    uint64_t seed = 1;
    double clock = -1;
};

class Driver {
  public:
    explicit Driver(DriverOptions opts);
    // Drives a game owned elsewhere (the UI driver's "game" line): the same
    // table and meta-operations; "reload" is refused, the owner keeps its game.
    explicit Driver(Game& attached);
    ~Driver();
    // One input line in, one answer line out; never throws.
    std::string handle_line(const std::string& line);
    Record handle(const Record& cmd);
    Game& game() { return *game_; }
    PlainPort& port() { return *port_; }

  private:
    void make_game();
    Game* attached_ = nullptr;
    DriverOptions opts_;
    std::string tmp_dir_;
    std::unique_ptr<PlainPort> port_;
    std::shared_ptr<Game> game_;  // not owned when attached
    std::vector<Connection> conns_;
    Record notices_ = Record::array();
    size_t log_seen_ = 0;
};

}  // namespace dl::sim
