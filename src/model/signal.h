// A tiny change notice. A connection lives as long as the Connection handle its
// owner keeps; listeners may call back into the emitter, even connect or drop.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace dl {

class Connection {
  public:
    Connection() = default;
    explicit Connection(std::shared_ptr<bool> alive) : alive_(std::move(alive)) {}
    Connection(Connection&&) = default;
    Connection& operator=(Connection&& o) noexcept {
        disconnect();
        alive_ = std::move(o.alive_);
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { disconnect(); }
    void disconnect() {
        if (alive_) *alive_ = false;
        alive_.reset();
    }

  private:
    std::shared_ptr<bool> alive_;
};

template <class... Args>
class Signal {
  public:
    [[nodiscard]] Connection connect(std::function<void(Args...)> fn) {
        auto alive = std::make_shared<bool>(true);
        slots_.push_back({alive, std::make_shared<std::function<void(Args...)>>(std::move(fn))});
        return Connection(alive);
    }
    // For owners that live as long as the emitter (the driver's notice log).
    void connect_forever(std::function<void(Args...)> fn) {
        slots_.push_back({std::make_shared<bool>(true),
                          std::make_shared<std::function<void(Args...)>>(std::move(fn))});
    }
    void emit(Args... args) {
        // Iterate over a snapshot so a listener may connect or disconnect.
        auto snapshot = slots_;
        for (auto& s : snapshot)
            if (*s.alive) (*s.fn)(args...);
        std::erase_if(slots_, [](const Slot& s) { return !*s.alive; });
    }
    size_t size() const { return slots_.size(); }

  private:
    struct Slot {
        std::shared_ptr<bool> alive;
        std::shared_ptr<std::function<void(Args...)>> fn;
    };
    std::vector<Slot> slots_;
};

}  // namespace dl
