// PCG32: a small seedable generator of our own, so draws match on every compiler.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace dl {

class Rng {
  public:
    explicit Rng(uint64_t seed = 0x853c49e6748fea9bULL) { seed_with(seed); }
    void seed_with(uint64_t seed);
    uint32_t next();
    // Uniform in [0, n); 0 when n <= 0.
    int below(int n);
    // Uniform in [lo, hi], both ends included.
    int range(int lo, int hi);
    // Uniform in [0, 1).
    double unit();
    bool chance_percent(int pct) { return below(100) < pct; }

    template <class T>
    void shuffle(std::vector<T>& v) {
        for (size_t i = v.size(); i > 1; --i)
            std::swap(v[i - 1], v[static_cast<size_t>(below(static_cast<int>(i)))]);
    }

  private:
    uint64_t state_ = 0, inc_ = 0;
};

}  // namespace dl
