#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>

namespace vq {

// Keeps values, each of which tells its Bytes(), within a budget. References last until the next Trim().
template <class Key, class Value, class Hash = std::hash<Key>>
class LruCache {
 public:
  template <class Make>
  const Value& Get(const Key& key, Make make) {
    auto found = index_.find(key);
    if (found == index_.end()) {
      entries_.push_front({key, make()});
      bytes_ += Cost(entries_.front());
      found = index_.emplace(key, entries_.begin()).first;
    }
    entries_.splice(entries_.begin(), entries_, found->second);
    entries_.front().round = round_;
    return entries_.front().value;
  }

  // Whatever was used since the last call stays, even over the budget: it would only be made again.
  void Trim(size_t budget) {
    while (bytes_ > budget && entries_.back().round != round_) {
      bytes_ -= Cost(entries_.back());
      index_.erase(entries_.back().key);
      entries_.pop_back();
    }
    ++round_;
  }

 private:
  struct Entry {
    Key key;
    Value value;
    size_t round = 0;
  };

  static size_t Cost(const Entry& entry) {
    constexpr size_t kBookkeeping = 1024;  // so that empty values cannot pile up
    return entry.value.Bytes() + kBookkeeping;
  }

  std::list<Entry> entries_;  // the most recently used first
  std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index_;
  size_t bytes_ = 0;
  size_t round_ = 0;
};

}  // namespace vq
