// The generated music files, read straight from the build's assets folder.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "audio/audio_dsp.h"
#include "audio/music.h"

namespace {

std::string read_all(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

}  // namespace

TEST(MusicFiles, EachTrackIsAMinuteLongLoopWithoutASeam) {
    for (const auto& t : dl::Music::TRACKS) {
        SCOPED_TRACE(t.path);
        const std::string bytes = read_all(std::string(DEADLINE_RES_DIR) + "/" + t.path);
        ASSERT_GT(bytes.size(), 44u) << "missing";
        auto clip = dl::audio::parse_wav(bytes);
        ASSERT_TRUE(clip) << "not 16-bit PCM WAV";
        EXPECT_GE(clip->seconds(), 60.0);
        auto region = dl::audio::loop_region(clip->seconds(), clip->rate, t.loop_start);
        ASSERT_TRUE(region.loops);
        EXPECT_GE(double(region.end - region.begin) / clip->rate, 60.0);  // the loop itself

        // The jump from the last frame back to the loop start is no bigger than
        // the steps the music takes anyway, and nothing touches full scale.
        const int ch = clip->channels;
        auto at = [&](int64_t f, int c) { return int(clip->samples[size_t(f * ch + c)]); };
        int biggest = 0, peak = 0;
        for (int64_t f = 1; f < clip->frames(); ++f)
            for (int c = 0; c < ch; ++c) {
                biggest = std::max(biggest, std::abs(at(f, c) - at(f - 1, c)));
                peak = std::max(peak, std::abs(at(f, c)));
            }
        for (int c = 0; c < ch; ++c) {
            int seam = std::abs(at(region.begin, c) - at(region.end - 1, c));
            EXPECT_LE(seam, biggest / 4) << "channel " << c;
        }
        EXPECT_LT(peak, 32000);
        EXPECT_GT(peak, 8000);  // audible, not silence
    }
}
