#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform::foundation {

// Values by name, at most `countLimit` of them: storing one more drops the one used least
// recently (a limit of 0 means no limit). Safe to use from any thread. A value handed out stays
// valid for its holder after the cache drops it.
template <class T>
class CountLimitedCache {
 public:
  explicit CountLimitedCache(std::size_t countLimit) : countLimit_(countLimit) {}

  // The value stored under `key`, now the most recently used; none when it is not cached.
  [[nodiscard]] std::shared_ptr<const T> object(std::string_view key) {
    const std::lock_guard lock(mutex_);
    const auto found = index_.find(key);
    if (found == index_.end()) return nullptr;
    entries_.splice(entries_.begin(), entries_, found->second);
    return found->second->second;
  }

  // The value stored under `key`; when there is none, `make()` builds it (outside the lock, so a
  // slow build does not hold up other keys) and it is stored. Two threads missing the same key at
  // once may both build it; one of the equal values is kept.
  template <class Make>
  [[nodiscard]] std::shared_ptr<const T> object(std::string_view key, Make&& make) {
    if (std::shared_ptr<const T> found = object(key)) return found;
    std::shared_ptr<const T> made = std::forward<Make>(make)();
    setObject(std::string(key), made);
    return made;
  }

  // Stores `value` under `key` (replacing an earlier one), then drops values above the limit.
  void setObject(std::string key, std::shared_ptr<const T> value) {
    // Values that leave the cache are released after the lock, outside the critical section.
    std::list<Entry> dropped;
    const std::lock_guard lock(mutex_);
    if (const auto found = index_.find(key); found != index_.end()) {
      found->second->second = std::move(value);
      entries_.splice(entries_.begin(), entries_, found->second);
    } else {
      entries_.emplace_front(key, std::move(value));
      index_.emplace(std::move(key), entries_.begin());
    }
    while (countLimit_ > 0 && entries_.size() > countLimit_) {
      index_.erase(entries_.back().first);
      dropped.splice(dropped.begin(), entries_, std::prev(entries_.end()));
    }
  }

  void removeAllObjects() {
    std::list<Entry> dropped;
    const std::lock_guard lock(mutex_);
    index_.clear();
    dropped.swap(entries_);
  }

  // Every value stored, the most recently used first.
  [[nodiscard]] std::vector<std::shared_ptr<const T>> objects() const {
    std::vector<std::shared_ptr<const T>> values;
    const std::lock_guard lock(mutex_);
    values.reserve(entries_.size());
    for (const Entry& entry : entries_) values.push_back(entry.second);
    return values;
  }

  [[nodiscard]] std::size_t countLimit() const { return countLimit_; }
  [[nodiscard]] std::size_t count() const {
    const std::lock_guard lock(mutex_);
    return entries_.size();
  }

 private:
  using Entry = std::pair<std::string, std::shared_ptr<const T>>;
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const {
      return std::hash<std::string_view>{}(key);
    }
  };

  const std::size_t countLimit_;
  mutable std::mutex mutex_;
  // Most recently used first.
  std::list<Entry> entries_;
  std::unordered_map<std::string, typename std::list<Entry>::iterator, KeyHash, std::equal_to<>>
      index_;
};

// One cache key of several parts: each part is written with its length, so that no two lists of
// parts share a key whatever characters they hold.
[[nodiscard]] inline std::string cacheKey(std::initializer_list<std::string_view> parts) {
  std::string key;
  for (const std::string_view part : parts) {
    key += std::to_string(part.size());
    key += ':';
    key += part;
  }
  return key;
}

}  // namespace platform::foundation
