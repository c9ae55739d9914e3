// A headless frame: a Game on a temporary save folder, the look kit, silent
// sounds, the window and its canvas; the router on request.
#pragma once

#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include <QMetaMethod>

#include "app/router.h"
#include "audio/mixer.h"
#include "audio/music.h"
#include "audio/sfx.h"
#include "kit/card_host.h"
#include "kit/clock.h"
#include "kit/game_window.h"
#include "kit/style.h"
#include "model/game.h"
#include "model/plain_port.h"

namespace dl::test {

// Emits a view's signal as the view itself would, with its one argument (a
// text or a record) when it takes one; false when it has no such signal.
inline bool emit_by_name(QObject* obj, const char* signal, const QVariant& arg = {}) {
    if (!obj) return false;
    const QMetaObject* mo = obj->metaObject();
    for (int i = 0; i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if (m.methodType() != QMetaMethod::Signal || m.name() != signal) continue;
        if (m.parameterCount() == 0) return m.invoke(obj, Qt::DirectConnection);
        if (m.parameterMetaType(0) == QMetaType::fromType<QString>())
            return m.invoke(obj, Qt::DirectConnection, Q_ARG(QString, arg.toString()));
        return m.invoke(obj, Qt::DirectConnection, Q_ARG(dl::Record, arg.value<dl::Record>()));
    }
    return false;
}

// The frame clock stepped by hand while it lives; the wall clock again after.
struct SteppedClock {
    SteppedClock() { clock::set_stepped(true); }
    ~SteppedClock() { clock::set_stepped(false); }
    SteppedClock(const SteppedClock&) = delete;
    SteppedClock& operator=(const SteppedClock&) = delete;
    // Frame time run on by frames of 1/60 s, until done() (when given) holds;
    // answers the seconds run.
    static double run(double seconds, const std::function<bool()>& done = {}) {
        double t = 0;
        while (t < seconds - 1e-9 && !(done && done())) {
            clock::step(1.0 / 60);
            t += 1.0 / 60;
        }
        return t;
    }
};

class RouterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        port_ = std::make_unique<PlainPort>(DEADLINE_RES_DIR, dir_.path().toStdString());
        port_->quiet = true;
        start_game();
        style_ = std::make_unique<Style>(game_.get(), DEADLINE_RES_DIR);
        mixer_ = std::make_unique<Mixer>(QAudioDevice());
        sfx_ = std::make_unique<Sfx>(*game_, *mixer_);
        music_ = std::make_unique<Music>(*game_, *mixer_);
        window_ = std::make_unique<GameWindow>();
        window_->fit_to(QSize(1440, 810));
        cards_ = new CardHost(window_->root());
    }

    void TearDown() override {
        window_.reset();
        settle();
    }

    // A Game reading the save on disk, as at a start of the program.
    void start_game() { game_ = std::make_unique<Game>(*port_, GameOptions{.seed = 11}); }

    Router& start_router() {
        router_ = new Router(ctx());
        router_->setParentItem(window_->root());
        settle();
        return *router_;
    }

    // Deferred frees and posted events done, entrances at their end.
    void settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            if (window_) finish_animations(window_->game_scene());
        }
    }

    // The current screen's source name ("" when none).
    QString screen() const {
        return router_ && router_->current_screen() ? router_->current_screen()->source_name()
                                                    : QString();
    }

    // Emits a signal of the current screen, as its view would, then settles.
    void on_screen(const char* signal, const QVariant& arg = {}) {
        ASSERT_TRUE(router_->current_screen()) << signal;
        ASSERT_TRUE(emit_by_name(router_->current_screen(), signal, arg)) << signal;
        settle();
    }

    // The topmost open view under the router whose source name is given.
    View* overlay(const QString& source) const {
        View* found = nullptr;
        for (QGraphicsItem* c : router_->childItems())
            if (auto* v = dynamic_cast<View*>(c); v && v->isVisible() && v->source_name() == source)
                found = v;
        return found;
    }

    // A key press as the window delivers it: focused item, views, then F11.
    void press_key(int key) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(window_.get(), &e);
        settle();
    }

    // Every label text under an item, joined by "|".
    QString texts_under(const QGraphicsItem* root) const {
        QStringList all;
        for (QGraphicsItem* it : window_->game_scene()->items(Qt::AscendingOrder))
            if (auto* l = dynamic_cast<Label*>(it); l && root->isAncestorOf(l)) all << l->text();
        return all.join("|");
    }

    // What the router hands its views: this fixture's game and silent sounds.
    // Cards of views made outside a router open through the fixture's host.
    Ctx ctx() const { return Ctx{*game_, sfx_.get(), music_.get(), nullptr, cards_.data()}; }

    std::string save_path() const { return game_->save_path(); }

    QTemporaryDir dir_;
    std::unique_ptr<PlainPort> port_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<Style> style_;
    std::unique_ptr<Mixer> mixer_;
    std::unique_ptr<Sfx> sfx_;
    std::unique_ptr<Music> music_;
    QPointer<CardHost> cards_;
    std::unique_ptr<GameWindow> window_;
    Router* router_ = nullptr;
};

}  // namespace dl::test
