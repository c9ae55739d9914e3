// One game at a time on a save folder: a lock file beside the save, held for
// the life of the process. The game and deadline-sim both take it, so each sees
// the other. Its text is what Qt's lock files hold (pid, program, host name).
#pragma once

#include <string>

namespace dl {

class FolderLock {
  public:
    enum class Result {
        Taken,
        HeldByLiveGame,
        Unavailable,  // the folder takes no lock (the game then says so when it saves)
    };
    explicit FolderLock(std::string path);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // A lock no live game holds is taken over: a dead owner's or another host's
    // goes, one that cannot be read (empty, garbage, not a regular file) is kept
    // aside under a free name. Only a regular file is ever opened.
    Result take();
    // Where take() put a lock it could not read, or empty.
    const std::string& kept_aside() const { return kept_aside_; }
    // The text a lock of this process holds.
    static std::string own_text();

  private:
    bool keep_aside();
    std::string path_;
    std::string kept_aside_;
    int fd_ = -1;
};

}  // namespace dl
