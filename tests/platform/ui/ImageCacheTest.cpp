/*
 * Checks a bounded cache of shared bitmaps: which entry it drops, what a limit of zero means, and
 * that its count and contents hold up when threads share it. Pictures differ in width, so the
 * width tells which one came back.
 */
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/ImageCache.h"
#include "platform/ui/ImagePixels.h"

namespace platform::ui {
namespace {

std::shared_ptr<const Bitmap> picture(std::int64_t width) {
  return std::make_shared<const Bitmap>(makeBitmap(width, 1));
}

TEST(ImageCache, DropsTheLeastRecentlyUsedAboveTheLimit) {
  ImageCache cache(2);
  cache.setObject("a", picture(1));
  cache.setObject("b", picture(2));
  ASSERT_TRUE(cache.object("a"));  // "b" is now the least recently used
  // Looking up "b" makes it the most recent, so "a" is read once more to leave "b" as the one to
  // drop.
  const std::shared_ptr<const Bitmap> held = cache.object("b");
  ASSERT_TRUE(cache.object("a"));
  cache.setObject("c", picture(3));

  EXPECT_EQ(cache.count(), 2u);
  EXPECT_FALSE(cache.object("b"));
  EXPECT_EQ(cache.object("a")->width, 1);
  EXPECT_EQ(cache.object("c")->width, 3);
  // A dropped picture stays whole for whoever holds it.
  EXPECT_EQ(held->width, 2);

  // Storing under a key already present replaces its picture and pushes nothing out.
  cache.setObject("a", picture(4));
  EXPECT_EQ(cache.count(), 2u);
  EXPECT_EQ(cache.object("a")->width, 4);
  cache.removeAllObjects();
  EXPECT_EQ(cache.count(), 0u);
  EXPECT_FALSE(cache.object("a"));
}

TEST(ImageCache, ZeroLimitKeepsEverything) {
  ImageCache cache(0);
  for (int i = 0; i < 20; ++i) cache.setObject(std::to_string(i), picture(i + 1));
  EXPECT_EQ(cache.count(), 20u);
}

TEST(ImageCache, IsSafeFromManyThreads) {
  ImageCache cache(8);
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&cache, t] {
      for (int i = 0; i < 2000; ++i) {
        // 7 and 32 share no factor, so each thread walks through all 32 keys. That is four times
        // the limit, which keeps entries being dropped and stored again throughout.
        const std::string key = std::to_string((i * 7 + t) % 32);
        if (const auto found = cache.object(key)) {
          ASSERT_EQ(found->width, std::stoll(key) + 1);
        } else {
          cache.setObject(key, picture(std::stoll(key) + 1));
        }
        ASSERT_LE(cache.count(), 8u);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(cache.count(), 8u);
}

}  // namespace
}  // namespace platform::ui
