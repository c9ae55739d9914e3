// Binds a Game member (or a static function) to the driver: the argument
// kinds come from the member's parameters, the answer from its return type.
//   bind(&Game::begin_order)            ["begin_order", {...}]  -> true
//   bind(&Game::offline_memory_line, 3)  a trailing default: ["...", "yu"]
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "sim/driver.h"

namespace dl::sim {

namespace detail {

template <class P>
using Plain = std::remove_cvref_t<P>;

// The value read for a parameter; a view of text is read into a string it points at.
template <class P>
using Held = std::conditional_t<std::is_same_v<Plain<P>, std::string_view>, std::string, Plain<P>>;

template <class T>
inline constexpr bool kAlwaysFalse = false;

// One argument by its parameter's kind, through the driver's typed readers.
template <class P>
Held<P> read(const Args& a, size_t i) {
    using T = Plain<P>;
    if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>)
        return a.str(i);
    else if constexpr (std::is_same_v<T, bool>)
        return a.boolean(i);
    else if constexpr (std::is_same_v<T, int>)
        return a.integer(i);
    else if constexpr (std::is_same_v<T, double>)
        return a.real(i);
    else if constexpr (std::is_same_v<T, Record>)
        return a.object(i);
    else
        static_assert(kAlwaysFalse<T>, "no driver reader for this parameter kind");
}

// Argument i, or its default when it is absent and one was given. Defaults
// stand for the last parameters, as in the member's declaration.
template <class P, size_t I, size_t N, class Defaults>
Held<P> read_or(const Args& a, const Defaults& defaults) {
    constexpr size_t D = std::tuple_size_v<Defaults>;
    if constexpr (I + D >= N) {
        if (!a.has(I)) return Held<P>(std::get<I + D - N>(defaults));
    }
    return read<P>(a, I);
}

// The result as JSON; nothing answers null, a verdict its record.
template <class R, class Run>
Record answer(Run&& run) {
    if constexpr (std::is_void_v<R>) {
        run();
        return Record();
    } else if constexpr (std::is_same_v<std::decay_t<R>, Verdict>) {
        return run().record();
    } else {
        return Record(run());
    }
}

// Reads every argument, then calls; braced, so the arguments are read (and
// refused) from the first on.
template <class R, class... P, class Invoke, class Defaults, size_t... I>
Record call(const Invoke& invoke, Game& g, const Args& a, const Defaults& defaults,
            std::index_sequence<I...>) {
    std::tuple<Held<P>...> vals{read_or<P, I, sizeof...(P)>(a, defaults)...};
    return answer<R>([&]() -> decltype(auto) { return invoke(g, std::get<I>(vals)...); });
}

template <class R, class... P, class Invoke, class... D>
Op make(Invoke invoke, D... defaults) {
    static_assert(sizeof...(D) <= sizeof...(P), "more defaults than parameters");
    return [invoke, defs = std::make_tuple(defaults...)](Game& g, const Args& a) {
        return call<R, P...>(invoke, g, a, defs, std::index_sequence_for<P...>{});
    };
}

}  // namespace detail

// A function object rather than a function, so argument-dependent lookup
// never offers std::bind in its place.
struct Binder {
    template <class R, class... P, class... D>
    Op operator()(R (Game::*f)(P...), D... defaults) const {
        return detail::make<R, P...>(
            [f](Game& g, auto&&... v) -> R { return (g.*f)(std::forward<decltype(v)>(v)...); },
            defaults...);
    }
    template <class R, class... P, class... D>
    Op operator()(R (Game::*f)(P...) const, D... defaults) const {
        return detail::make<R, P...>(
            [f](Game& g, auto&&... v) -> R { return (g.*f)(std::forward<decltype(v)>(v)...); },
            defaults...);
    }
    template <class R, class... P, class... D>
    Op operator()(R (*f)(P...), D... defaults) const {
        return detail::make<R, P...>(
            [f](Game&, auto&&... v) -> R { return f(std::forward<decltype(v)>(v)...); },
            defaults...);
    }
};
inline constexpr Binder bind{};

// A constant of the game, answered as it stands.
template <class T>
Op constant(const T& value) {
    return [&value](Game&, const Args&) { return Record(value); };
}

}  // namespace dl::sim
