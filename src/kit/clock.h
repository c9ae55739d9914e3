// The frame's one clock. Everything that moves on screen takes its time from
// here: single-shot timers, per-frame callbacks, typed text, and (through the
// animation driver) Qt's animations. In play it follows the wall clock; a
// headless driver or a test can take it over and step it by hand.
#pragma once

#include <QObject>
#include <functional>

namespace dl::clock {

// Seconds of frame time since the program started (since the switch, when stepped).
double now();

// Runs fn once after ms of frame time, unless owner is gone by then.
void after(QObject* owner, int ms, std::function<void()> fn);

// Calls fn on every frame with the seconds since the previous one, for as
// long as owner lives or until the returned ticker is deleted.
QObject* every_frame(QObject* owner, std::function<void(double dt)> fn);

// ---- stepping (the UI driver, tests) ----

// Puts Qt's animations on this clock; once the application exists. Idempotent.
void install();
// Stepped: now() stands still from 0 and moves only by step(); timers,
// per-frame callbacks and animations run during steps. Installs the driver.
void set_stepped(bool stepped);
bool stepped();
// Advances a stepped clock by one frame of dt seconds: posted events, the
// timers that fall due, the per-frame callbacks, then the animations.
void step(double dt);
// Timers of after() still to fire whose owners live (a stepped clock only).
int pending();

}  // namespace dl::clock
