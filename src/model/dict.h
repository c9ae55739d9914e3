// A string-keyed map that keeps insertion order (save order is shown in places).
// Past a few entries it keeps a hash index, so loading a map of many keys
// stays linear.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace dl {

// Stores values under unique string keys: a vector holds the entries in the order they were added,
// and a hash index from key to vector position joins it past 16 entries. Lookups go through
// find(), which uses the index if there is one and scans otherwise. set() and operator[] append
// only when find() misses, which is what keeps keys unique. Appending extends the index; copying
// and erasing rebuild it.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

template <class V>
class Dict {
  public:
    using Item = std::pair<std::string, V>;

    Dict() = default;
    Dict(const Dict& o) : items_(o.items_) { reindex(); }
    Dict(Dict&&) noexcept = default;
    Dict& operator=(const Dict& o) {
        if (this != &o) {
            items_ = o.items_;
            reindex();
        }
        return *this;
    }
    Dict& operator=(Dict&&) noexcept = default;

    // The pointer leads into items_, so a later append (which may reallocate) or erase can
    // invalidate it.
    const V* find(std::string_view k) const {
        if (index_) {
            auto it = index_->find(k);
            return it == index_->end() ? nullptr : &items_[it->second].second;
        }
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
            append(k, std::move(v));
    }
    V& operator[](std::string_view k) {
        if (V* cur = find(k)) return *cur;
        append(k, V{});
        return items_.back().second;
    }
    bool erase(std::string_view k) {
        bool gone = std::erase_if(items_, [&](const Item& i) { return i.first == k; }) > 0;
        // Entries behind the erased one move up, so their positions in the index are stale: with
        // entry 3 gone, old entry 4 sits at 3.
        if (gone) reindex();
        return gone;
    }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    void clear() {
        items_.clear();
        index_.reset();
    }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    // Order counts: the same pairs added in another order compare unequal.
    bool operator==(const Dict& o) const { return items_ == o.items_; }

  private:
    using Index = std::unordered_map<std::string, size_t, TextHash, std::equal_to<>>;
    static constexpr size_t kScanLimit = 16;

    void append(std::string_view k, V v) {
        items_.emplace_back(std::string(k), std::move(v));
        // The 17th entry finds no index yet and makes reindex() build one over all 17; later ones
        // add only themselves.
        if (index_)
            index_->emplace(items_.back().first, items_.size() - 1);
        else if (items_.size() > kScanLimit)
            reindex();
    }
    void reindex() {
        index_.reset();
        // An erase that brings the size back to 16 ends here, with the index dropped.
        if (items_.size() <= kScanLimit) return;
        index_ = std::make_unique<Index>();
        for (size_t i = 0; i < items_.size(); ++i) index_->emplace(items_[i].first, i);
    }

    std::vector<Item> items_;
    std::unique_ptr<Index> index_;
};

}  // namespace dl
