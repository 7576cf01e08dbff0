/*
 * Keeps pictures in a list ordered from most to least recently used, with an index from key to
 * list position. Lookups and insertions move their entry to the front, and entries over the limit
 * are dropped from the back. Every method holds the mutex while it touches either structure, and
 * both must change together.
 */
#include "platform/ui/ImageCache.h"

namespace platform::ui {

std::shared_ptr<const Bitmap> ImageCache::object(std::string_view key) {
  const std::lock_guard lock(mutex_);
  const auto found = index_.find(key);
  if (found == index_.end()) return nullptr;
  // Splicing relinks the node without invalidating its iterator, so the index needs no update.
  entries_.splice(entries_.begin(), entries_, found->second);
  return found->second->second;
}

void ImageCache::setObject(std::string key, std::shared_ptr<const Bitmap> image) {
  // Pictures that leave the cache are released after the lock, outside the critical section.
  std::list<Entry> dropped;
  const std::lock_guard lock(mutex_);
  if (const auto found = index_.find(key); found != index_.end()) {
    found->second->second = std::move(image);
    entries_.splice(entries_.begin(), entries_, found->second);
  } else {
    entries_.emplace_front(key, std::move(image));
    index_.emplace(std::move(key), entries_.begin());
  }
  // A limit of 0 means no limit. The newest entry is at the front, so a limit of 1 still keeps it.
  while (countLimit_ > 0 && entries_.size() > countLimit_) {
    // The index entry goes first, while the key can still be read from the back of the list.
    index_.erase(entries_.back().first);
    dropped.splice(dropped.begin(), entries_, std::prev(entries_.end()));
  }
}

void ImageCache::removeAllObjects() {
  // Declared before the lock, so it is destroyed after the unlock and the pictures are freed
  // without blocking other threads.
  std::list<Entry> dropped;
  const std::lock_guard lock(mutex_);
  index_.clear();
  dropped.swap(entries_);
}

std::size_t ImageCache::count() const {
  const std::lock_guard lock(mutex_);
  return entries_.size();
}

}  // namespace platform::ui
