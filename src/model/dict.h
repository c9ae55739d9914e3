// A string-keyed map that keeps insertion order (save order is shown in places).
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dl {

template <class V>
class Dict {
  public:
    using Item = std::pair<std::string, V>;

    const V* find(std::string_view k) const {
        auto it =
            std::find_if(items_.begin(), items_.end(), [&](const Item& i) { return i.first == k; });
        return it == items_.end() ? nullptr : &it->second;
    }
    V* find(std::string_view k) { return const_cast<V*>(static_cast<const Dict*>(this)->find(k)); }
    V get(std::string_view k, V def = V{}) const {
        const V* v = find(k);
        return v ? *v : def;
    }
    bool has(std::string_view k) const { return find(k) != nullptr; }
    void set(std::string_view k, V v) {
        if (V* cur = find(k))
            *cur = std::move(v);
        else
            items_.emplace_back(std::string(k), std::move(v));
    }
    V& operator[](std::string_view k) {
        if (V* cur = find(k)) return *cur;
        items_.emplace_back(std::string(k), V{});
        return items_.back().second;
    }
    bool erase(std::string_view k) {
        return std::erase_if(items_, [&](const Item& i) { return i.first == k; }) > 0;
    }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    void clear() { items_.clear(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    bool operator==(const Dict&) const = default;

  private:
    std::vector<Item> items_;
};

}  // namespace dl
