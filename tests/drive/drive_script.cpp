// Runs one driver script (tests/drive/README.md): feeds its input lines to
// `deadline --drive` on a fresh save folder and checks every answer.
//   drive_script DEADLINE SCRIPT [--audit-settles] [--window] [--window-settles] [-- OPTION...]
// --window plays in the window system the environment names (QT_QPA_PLATFORM,
// DISPLAY: tests/window/run.sh gives one) instead of offscreen;
// --window-settles also checks after every settle that the window shows
// what a shot of the same frame shows.
// --audit-settles checks after every settle that the layout audit finds
// nothing; the options after -- go to every run, after the script's own.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// The options every run starts from; a script's @options come after them and win.
const std::vector<std::string> BASE = {"--seed",     "1",      "--clock",
                                       "1767225600", "--size", "1280x720"};

// One input and what its answer must be. parse_script pushes it with kind 0, and an expectation
// line after it fills in kind and expect; line is kept for the failure messages.
struct Step {
    int line = 0;        // in the script
    std::string input;   // sent as it stands
    char kind = 0;       // 0: answer must be ok; '=': ok with result; '!': error; '<': answer
    std::string expect;  // the rest of the expectation line
};

// One driver process from start to exit. Each @restart opens another, and the runs of a play share
// one save folder, so a later run finds what an earlier one left there.
struct Run {
    std::vector<std::string> options;
    std::vector<Step> steps;
};

// Carriage returns go too, so a script with CRLF line ends reads the same. In "  a b " the first
// kept index is 2 and the last 4, so substr(2, 3) gives "a b".
std::string trim(const std::string& s) {
    const auto a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    const auto b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// Splits at white space and knows no quoting, so a single option in @options cannot contain a
// space.
std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Stops at the first bad line; the comma in those returns sets err and then yields false. twice is
// only ever raised here, so the caller must start it as false.
bool parse_script(const std::string& path, std::vector<Run>& runs, bool& twice, std::string& err) {
    std::ifstream in(path);
    if (!in) return err = "cannot read " + path, false;
    runs.assign(1, Run{});
    // The latest @options, kept outside the runs so that a run opened by @restart inherits them.
    std::vector<std::string> options;
    int n = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++n;
        const std::string line = trim(raw);
        if (line.empty() || line[0] == '#') continue;
        const char c = line[0];
        const std::string rest = trim(line.substr(1));
        if (c == '@') {
            const std::vector<std::string> w = words(rest);
            if (!w.empty() && w[0] == "options") {
                // Options go on the command line of the process, so they must be known before the
                // run's first input.
                if (!runs.back().steps.empty())
                    return err = "line " + std::to_string(n) +
                                 ": @options before the inputs of a run",
                           false;
                // Replaces the earlier list instead of adding to it: "@options --a 1" and then
                // "@options --b 2" leaves just --b 2.
                options.assign(w.begin() + 1, w.end());
                runs.back().options = options;
            } else if (!w.empty() && w[0] == "restart") {
                runs.push_back(Run{options, {}});
            } else if (!w.empty() && w[0] == "twice") {
                twice = true;
            } else {
                return err = "line " + std::to_string(n) + ": unknown directive " + line, false;
            }
        } else if (c == '>') {
            runs.back().steps.push_back(Step{n, rest, 0, {}});
        } else if (c == '=' || c == '!' || c == '<') {
            // Refuses an expectation before the run's first input, and also a second one for the
            // same input, whose kind is no longer 0.
            if (runs.back().steps.empty() || runs.back().steps.back().kind)
                return err = "line " + std::to_string(n) + ": an expectation without its input",
                       false;
            runs.back().steps.back().kind = c;
            runs.back().steps.back().expect = rest;
        } else {
            return err = "line " + std::to_string(n) + ": a line must start with > = ! < @ or #",
                   false;
        }
    }
    return true;
}

// Expected against actual: objects by the keys expected, arrays element by
// element, "*" anything, {"$re": R} a string matching R, {"$has": [...]} an
// array holding those values in that order (others may lie between).
bool matches(const Json& want, const Json& got) {
    if (want.is_string() && want.get<std::string>() == "*") return true;
    // regex_search finds R anywhere in the string, so a script needs ^ and $ to match the whole.
    // The size test leaves an object with further keys to the plain object comparison below.
    if (want.is_object() && want.size() == 1 && want.contains("$re"))
        return got.is_string() && std::regex_search(got.get<std::string>(),
                                                    std::regex(want["$re"].get<std::string>()));
    if (want.is_object() && want.size() == 1 && want.contains("$has")) {
        if (!got.is_array()) return false;
        // at only moves forward and each wanted value takes the earliest match. Wanting [1, 3] of
        // [1, 2, 3], 1 matches at 0, 2 is passed over and 3 matches at 2; wanting [3, 1] runs off
        // the end and fails.
        size_t at = 0;
        for (const Json& w : want["$has"]) {
            while (at < got.size() && !matches(w, got[at])) ++at;
            if (at == got.size()) return false;
            // Steps past the matched element so it cannot serve twice: wanting [1, 1] needs two
            // ones.
            ++at;
        }
        return true;
    }
    if (want.is_object()) {
        // Keys the expectation does not name are ignored, so {} matches any object.
        if (!got.is_object()) return false;
        for (const auto& [k, v] : want.items())
            if (!got.contains(k) || !matches(v, got[k])) return false;
        return true;
    }
    if (want.is_array()) {
        // Unlike objects, arrays must agree in length, so [] matches only an empty array. The
        // inserted audit steps rely on this.
        if (!got.is_array() || got.size() != want.size()) return false;
        for (size_t i = 0; i < want.size(); ++i)
            if (!matches(want[i], got[i])) return false;
        return true;
    }
    if (want.is_number() && got.is_number()) return want.get<double>() == got.get<double>();
    return want == got;
}

// Returns an empty string when the answer passes, otherwise the reason. Parsing runs with
// exceptions off, so a garbled answer becomes one reported failure instead of ending the whole
// test.
std::string check(const Step& s, const std::string& answer) {
    const Json got = Json::parse(answer, nullptr, false);
    if (got.is_discarded() || !got.is_object()) return "the answer is not a JSON object";
    const bool ok = got.value("ok", false);
    switch (s.kind) {
        case 0:
            return ok ? "" : "expected ok";
        case '!': {
            if (ok) return "expected an error";
            const std::string e = got.value("error", "");
            // A substring test, so a bare ! with nothing after it accepts any error.
            return e.find(s.expect) == std::string::npos
                       ? "the error does not contain \"" + s.expect + "\""
                       : "";
        }
        // '=' needs ok and compares the result alone. '<' compares the whole answer and does not
        // ask for ok by itself, so it can also describe a failed one.
        default: {
            const Json want = Json::parse(s.expect, nullptr, false);
            if (want.is_discarded()) return "the expectation is not JSON";
            if (s.kind == '=')
                return ok && got.contains("result") && matches(want, got["result"])
                           ? ""
                           : "expected result " + s.expect;
            return matches(want, got) ? "" : "expected " + s.expect;
        }
    }
}

// Runs the driver with stdin from in_path and stdout to out_path; its exit code.
// Played in the environment's window system rather than offscreen.
bool g_window = false;

// Waits until the driver has ended, so its output file is complete on return. A result of -1 means
// that fork or waitpid failed; the caller treats every nonzero result as a failure.
int run_driver(const std::string& exe, const std::vector<std::string>& args,
               const std::string& in_path, const std::string& out_path,
               const std::string& err_path) {
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        const int in = open(in_path.c_str(), O_RDONLY);
        const int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // The child leaves through _exit, which skips the parent's exit handlers and does not
        // flush its copied stream buffers a second time.
        if (in < 0 || out < 0 || err < 0) _exit(126);
        dup2(in, 0), dup2(out, 1), dup2(err, 2);
        // The last argument overwrites a platform already set in the environment. With g_window
        // the inherited value stays.
        if (!g_window) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(exe.c_str()));
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(exe.c_str(), argv.data());
        // Reached only if execv failed, since on success it does not return.
        _exit(127);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return -1;
    // A death by signal is mapped above 128, as shells do: signal 11 gives 139.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string read_all(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Plays the runs in dir; the answers go to all, in order. Returns the failures.
int play_runs(const std::string& exe, const std::string& script, const std::vector<Run>& runs,
              const fs::path& dir, std::vector<std::string>& all) {
    const fs::path save = dir / "user";
    fs::create_directories(save);
    int failures = 0;
    for (size_t r = 0; r < runs.size(); ++r) {
        const Run& run = runs[r];
        const std::string in = (dir / "in.txt").string(), out = (dir / "out.txt").string(),
                          errf = (dir / "err.txt").string();
        {
            // The inner scope closes the file, and so flushes it, before the driver opens it for
            // reading.
            std::ofstream f(in);
            for (const Step& s : run.steps) {
                // $TMP: this run's own folder, for shots; $NUL: a NUL byte.
                std::string line = s.input;
                for (size_t at; (at = line.find("$TMP")) != std::string::npos;)
                    line.replace(at, 4, dir.string());
                for (size_t at; (at = line.find("$NUL")) != std::string::npos;)
                    line.replace(at, 4, std::string(1, '\0'));
                f << line << '\n';
            }
        }
        // The order matters: the script's options follow the base ones so that they can override
        // them, and the extra ones from the command line already stand at the end of run.options.
        std::vector<std::string> args = {"--drive", "--save-dir", save.string()};
        args.insert(args.end(), BASE.begin(), BASE.end());
        args.insert(args.end(), run.options.begin(), run.options.end());
        const int rc = run_driver(exe, args, in, out, errf);
        std::istringstream answers(read_all(out));
        std::vector<std::string> lines;
        for (std::string l; std::getline(answers, l);) lines.push_back(l);
        all.insert(all.end(), lines.begin(), lines.end());
        for (size_t i = 0; i < run.steps.size(); ++i) {
            const Step& s = run.steps[i];
            // Answers are paired with inputs by position. If the driver stops early, the first
            // unanswered input is reported and the rest are skipped, so they do not each add a
            // failure.
            if (i >= lines.size()) {
                std::cerr << script << ":" << s.line << ": no answer to " << s.input << '\n';
                ++failures;
                break;
            }
            const std::string why = check(s, lines[i]);
            if (why.empty()) continue;
            std::cerr << script << ":" << s.line << ": " << why << "\n  input:  " << s.input
                      << "\n  answer: " << lines[i] << '\n';
            ++failures;
        }
        // A surplus line shifts the pairing of all answers after it, so the mismatches printed
        // above may stem from it.
        if (lines.size() > run.steps.size()) {
            std::cerr << script << ": run " << r + 1 << " gave " << lines.size() << " answers to "
                      << run.steps.size() << " inputs\n";
            ++failures;
        }
        // Checked apart from the answers: a driver that answers everything correctly and then
        // crashes on exit still fails.
        if (rc != 0) {
            std::cerr << script << ": run " << r + 1 << " ended with code " << rc << "\n"
                      << read_all(errf);
            ++failures;
        }
    }
    return failures;
}

// Every file the plays wrote (shots, the save), by path under dir.
std::map<std::string, std::string> files_under(const fs::path& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (!e.is_regular_file()) continue;
        // Names are taken relative to dir because each play has its own temporary folder; full
        // paths would not compare.
        const std::string name = fs::relative(e.path(), dir).generic_string();
        // These three are the test's own files at the top of dir. A file of the same name in a
        // subfolder is still collected, as its relative path differs.
        if (name == "in.txt" || name == "out.txt" || name == "err.txt") continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        out[name] = ss.str();
    }
    return out;
}

}  // namespace

// Each settle followed by an audit that must answer no finding, and by a
// window that must show the frame; the extra options last in every run.
void add_audits(std::vector<Run>& runs, bool audit, bool window,
                const std::vector<std::string>& extra) {
    for (Run& run : runs) {
        std::vector<Step> steps;
        for (const Step& s : run.steps) {
            // Inserted steps go into the same list the input file is written from, so inputs and
            // answers stay aligned. They carry the settle's line number, which is where a failure
            // then points.
            steps.push_back(s);
            // Compares text, not JSON: a settle written with inner spaces, as [ "settle" ], gets
            // no check after it.
            if (trim(s.input) != R"(["settle"])") continue;
            if (audit) steps.push_back(Step{s.line, R"(["audit"])", '=', "[]"});
            if (window)
                steps.push_back(Step{s.line, R"(["window_diff"])", '=', R"({"same": true})"});
        }
        run.steps = std::move(steps);
        run.options.insert(run.options.end(), extra.begin(), extra.end());
    }
}

int main(int argc, char** argv) {
    bool audit = false, window = false;
    std::vector<std::string> extra;
    for (int i = 3; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--audit-settles") {
            audit = true;
        } else if (a == "--window") {
            g_window = true;
        } else if (a == "--window-settles") {
            g_window = window = true;
        } else if (a == "--") {
            // Everything after -- is passed on unread, even words that look like this program's
            // own options.
            extra.assign(argv + i + 1, argv + argc);
            break;
        } else {
            // An unknown option ends the loop and falls into the usage message below.
            argc = 0;
        }
    }
    if (argc < 3) {
        std::cerr << "usage: drive_script DEADLINE SCRIPT [--audit-settles] [--window] "
                     "[--window-settles] [-- OPTION...]\n";
        return 2;
    }
    const std::string exe = argv[1], script = argv[2];
    std::vector<Run> runs;
    bool twice = false;
    std::string err;
    if (!parse_script(script, runs, twice, err)) {
        std::cerr << script << ": " << err << '\n';
        return 2;
    }
    // Must come before the plays, which write their input files from these runs.
    add_audits(runs, audit, window, extra);
    int failures = 0;
    std::vector<std::string> first_answers;
    std::map<std::string, std::string> first_files;
    for (int play = 0; play < (twice ? 2 : 1); ++play) {
        // mkdtemp replaces the six X characters in place, so tmpl holds the real folder name
        // afterwards.
        std::string tmpl = (fs::temp_directory_path() / "deadline-drive-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) {
            std::cerr << "cannot make a temporary folder\n";
            return 2;
        }
        const fs::path dir = tmpl;
        std::vector<std::string> answers;
        failures += play_runs(exe, script, runs, dir, answers);
        // The same script must give the same answers and the same files, byte for byte.
        std::map<std::string, std::string> files = files_under(dir);
        // The first play is only kept for comparison. With @twice the second starts from a new,
        // empty folder, so a difference comes from the driver and not from an old save.
        if (play == 0) {
            first_answers = std::move(answers);
            first_files = std::move(files);
        } else {
            // Runs to the longer of the two lists, so a missing answer shows as (none). Only the
            // first difference is printed, since later ones often follow from it.
            for (size_t i = 0; i < std::max(answers.size(), first_answers.size()); ++i) {
                const std::string a = i < first_answers.size() ? first_answers[i] : "(none)";
                const std::string b = i < answers.size() ? answers[i] : "(none)";
                if (a == b) continue;
                std::cerr << script << ": answer " << i + 1 << " differs between two plays:\n  "
                          << a << "\n  " << b << '\n';
                ++failures;
                break;
            }
            for (const auto& [name, bytes] : files)
                if (!first_files.count(name) || first_files[name] != bytes) {
                    std::cerr << script << ": " << name << " differs between two plays\n";
                    ++failures;
                }
        }
        std::error_code ec;
        // With an error code remove_all does not throw, so a folder that cannot be deleted does
        // not change the result.
        fs::remove_all(dir, ec);
    }
    if (failures) std::cerr << failures << " failure(s)\n";
    // Exit code 1 means the script failed; 2 is kept for a bad command line, an unreadable script
    // or no temporary folder.
    return failures ? 1 : 0;
}
