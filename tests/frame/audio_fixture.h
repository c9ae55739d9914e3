// Shared pieces of the audio tests: a Game over a temporary folder, a mixer
// with no output device, and a writer for small WAV files.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "model/game.h"
#include "model/plain_port.h"

namespace audio_test {

inline dl::PlainPort& quiet(dl::PlainPort& p) {
    p.quiet = true;
    return p;
}

// A fresh Game whose resource folder is a temporary directory.
struct GameRig {
    QTemporaryDir dir;
    dl::PlainPort port{dir.path().toStdString(), dir.path().toStdString() + "/user"};
    dl::Game game{quiet(port), dl::GameOptions{1, false}};
    std::string res(const std::string& rel) const { return dir.path().toStdString() + "/" + rel; }
};

inline std::string wav_bytes(int rate, int channels, const std::vector<int16_t>& samples) {
    std::string b;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(char(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        b.push_back(char(v));
        b.push_back(char(v >> 8));
    };
    const uint32_t data = uint32_t(samples.size() * 2);
    b += "RIFF";
    u32(36 + data);
    b += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(uint16_t(channels));
    u32(uint32_t(rate));
    u32(uint32_t(rate * channels * 2));
    u16(uint16_t(channels * 2));
    u16(16);
    b += "data";
    u32(data);
    for (int16_t s : samples) u16(uint16_t(s));
    return b;
}

inline void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Runs the event loop until `done` holds or `ms` pass.
inline bool spin_until(const std::function<bool()>& done, int ms = 1000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

}  // namespace audio_test
