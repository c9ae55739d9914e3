/*
 * Each draw scrambles the old 64-bit state after stepping it; the bounded and fractional draws all
 * build on next().
 */
#include "model/rng.h"

namespace dl {

void Rng::seed_with(uint64_t seed) {
    state_ = 0;
    inc_ = (seed << 1u) | 1u;
    next();
    state_ += seed;
    next();
}

uint32_t Rng::next() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
}

int Rng::below(int n) {
    if (n <= 0) return 0;
    auto bound = static_cast<uint32_t>(n);
    // For n = 100 this is 2^32 mod 100 = 96: draws below 96 are retried, leaving an exact multiple
    // of 100 values.
    uint32_t threshold = (-bound) % bound;  // rejection keeps it unbiased
    for (;;) {
        uint32_t r = next();
        if (r >= threshold) return static_cast<int>(r % bound);
    }
}

int Rng::range(int lo, int hi) {
    if (hi < lo) std::swap(lo, hi);
    return lo + below(hi - lo + 1);
}

double Rng::unit() {
    // Keeps the top 27 bits and divides by 2^27, so the result never reaches 1.
    return (next() >> 5) * (1.0 / 134217728.0);
}

}  // namespace dl
