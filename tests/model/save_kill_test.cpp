// Kills at random moments while a run saves and backs up in a loop: the save
// and every backup always hold one whole save, the old or the new, never a
// part of one. DEADLINE_KILLS sets the number of kills (default 300).
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "fixture.h"
#include "model/save_fields.h"

using namespace dl;
namespace fs = std::filesystem;

namespace {

// The child: loads what the last one left, then saves and backs up until it
// is killed. One byte on the pipe says the loop has begun.
[[noreturn]] void save_forever(const std::string& root, int ready_fd) {
    PlainPort port(root + "/res", root + "/user");
    port.quiet = true;
    Game g(port, GameOptions{1, true});
    bool told = false;
    for (int i = 0;; ++i) {
        g.edit().money = (g.state().money + 1) % 1000;
        // Saves of a few sizes, so a cut could land anywhere in the file.
        g.edit().memory["su"] = {{"say", std::string(static_cast<size_t>(i % 7) * 300, 'x')}};
        g.save_game();
        if (i % 3 == 0) g.backup_save();
        if (!told) {
            told = ::write(ready_fd, "r", 1) == 1;
        }
    }
}

// A whole save: parses to an object holding every key of the save file.
bool whole(const std::string& text) {
    Record r = parse_json(text);
    if (!r.is_object()) return false;
    for (const auto& f : save_fields())
        if (!r.contains(f.key)) return false;
    return r["money"].is_number_integer();
}

}  // namespace

TEST(SaveKills, EveryFileHoldsAWholeSaveAfterEachKill) {
    int kills = 300;
    if (const char* env = std::getenv("DEADLINE_KILLS")) kills = std::max(1, std::atoi(env));
    test::TempDir dir;
    fs::create_directories(dir.file("res/data"));
    Rng rng(11);
    // Kills that cut a write before its rename (each leaves its temporary file,
    // which the next start removes):
    // the moments the test is about.
    int cut_in_a_write = 0;
    for (int k = 0; k < kills; ++k) {
        int pipe_fd[2];
        ASSERT_EQ(::pipe(pipe_fd), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(pipe_fd[0]);
            save_forever(dir.str(), pipe_fd[1]);
        }
        ::close(pipe_fd[1]);
        char c;
        ASSERT_EQ(::read(pipe_fd[0], &c, 1), 1) << "the child began its loop";
        ::close(pipe_fd[0]);
        ::usleep(static_cast<useconds_t>(rng.below(4000)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "killed, not ended";

        int saves = 0, temps = 0;
        for (const auto& e : fs::directory_iterator(dir.file("user/save"))) {
            const std::string name = e.path().filename().string();
            if (name.ends_with(".tmp")) {
                // A write cut before its rename leaves its own temporary file.
                temps += 1;
                continue;
            }
            ASSERT_TRUE(name == "save.json" || name.starts_with("save_backup_")) << name;
            ASSERT_TRUE(whole(dir.read("user/save/" + name))) << name << " after kill " << k;
            saves += 1;
        }
        ASSERT_GE(saves, 2) << "the save and at least one backup";
        // The start removed those of earlier kills: only this one's can be left.
        ASSERT_LE(temps, 1) << "after kill " << k;
        cut_in_a_write += temps;
    }
    RecordProperty("cut_in_a_write", cut_in_a_write);
    if (kills >= 100) {
        EXPECT_GT(cut_in_a_write, kills / 10) << "kills land inside writes";
    }
}
