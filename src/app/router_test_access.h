// The router's inner steps, for tests and the shots that stage a moment of
// the run; play reaches them only through the views' signals.
#pragma once

#include "app/router.h"

namespace dl {

struct RouterTestAccess {
    static void swap(Router& r, View* next) { r._swap(next); }
    static void close(Router& r, View* v) { r._close(v); }
    static Widget* toast(Router& r, const QString& text) { return r._toast(text); }
    static Widget* ach_toast(Router& r, const QString& id) { return r._ach_toast(id); }
    static void maybe_show_contest_tutorial(Router& r) { r._maybe_show_contest_tutorial(); }
    static void new_game(Router& r) { r._on_new_game(); }
    static void continue_game(Router& r) { r._continue_game(); }
    static void start_order(Router& r, const Record& order) { r._start_order(order); }
    static void enter_work(Router& r, const Record& order) { r._enter_work(order); }
    static void show_contest_work(Router& r) { r._show_contest_work(); }
    static void ask_end_day(Router& r) { r._ask_end_day(); }
    static void after_summary(Router& r) { r._after_summary(); }
    static void open_chat(Router& r, const QString& cid) { r._open_chat(cid); }
    // After a test freed the kept overlays by hand.
    static void forget_kept_overlays(Router& r) {
        r._phone = nullptr;
        r._menu = nullptr;
        r._pc_gigs = nullptr;
    }
};

}  // namespace dl
