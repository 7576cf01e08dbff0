#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/ui/Bitmap.h"

namespace platform::ui {

// Decoded pictures by name, at most `countLimit` of them: storing one more drops the one used
// least recently (a limit of 0 means no limit). Safe to use from any thread. A picture handed out
// stays valid for its holder after the cache drops it.
class ImageCache {
 public:
  explicit ImageCache(std::size_t countLimit) : countLimit_(countLimit) {}

  // The picture stored under `key`, now the most recently used; none when it is not cached.
  [[nodiscard]] std::shared_ptr<const Bitmap> object(std::string_view key);
  // Stores `image` under `key` (replacing an earlier one), then drops pictures above the limit.
  void setObject(std::string key, std::shared_ptr<const Bitmap> image);
  void removeAllObjects();

  [[nodiscard]] std::size_t countLimit() const { return countLimit_; }
  [[nodiscard]] std::size_t count() const;

 private:
  using Entry = std::pair<std::string, std::shared_ptr<const Bitmap>>;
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
  std::unordered_map<std::string, std::list<Entry>::iterator, KeyHash, std::equal_to<>> index_;
};

}  // namespace platform::ui
