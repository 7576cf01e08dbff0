/*
 * Checks that a CountLimitedCache reuses the values it keeps, drops the least recently used one
 * beyond its limit and lists the rest by recency, and that cacheKey keeps keys of several parts
 * apart.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/foundation/CountLimitedCache.h"

namespace platform::foundation {
namespace {

TEST(CountLimitedCache, MakesAValueOnlyWhenItIsNotKept) {
  CountLimitedCache<std::string> cache(2);
  int made = 0;
  // The factories share one counter by reference but copy text, since that parameter ends when
  // make returns.
  const auto make = [&](std::string text) {
    return [&made, text] {
      ++made;
      return std::make_shared<const std::string>(text);
    };
  };
  EXPECT_EQ(*cache.object("a", make("first a")), "first a");
  EXPECT_EQ(*cache.object("a", make("second a")), "first a");
  EXPECT_EQ(made, 1);
  EXPECT_EQ(*cache.object("b", make("b")), "b");
  EXPECT_EQ(*cache.object("c", make("c")), "c");  // drops "a", the least recently used
  EXPECT_EQ(*cache.object("b", make("second b")), "b");
  EXPECT_EQ(*cache.object("a", make("third a")), "third a");
  // Made for "a", "b", "c", and "a" again after it was dropped; the repeated reads of "a" and "b"
  // made nothing.
  EXPECT_EQ(made, 4);
  EXPECT_EQ(cache.count(), 2u);
}

TEST(CountLimitedCache, ListsItsValuesTheMostRecentlyUsedFirst) {
  CountLimitedCache<std::string> cache(3);
  EXPECT_TRUE(cache.objects().empty());
  for (const char* key : {"a", "b", "c", "d"}) {
    cache.setObject(key, std::make_shared<const std::string>(key));
  }
  (void)cache.object("b");
  std::vector<std::string> listed;
  for (const auto& value : cache.objects()) listed.push_back(*value);
  // Storing "d" drops "a" and leaves d, c, b; reading "b" then moves it to the front.
  EXPECT_EQ(listed, (std::vector<std::string>{"b", "d", "c"}));
}

TEST(CountLimitedCache, KeysOfSeveralPartsNeverCollide) {
  // Joined plainly, both keys would be "abc".
  EXPECT_NE(cacheKey({"ab", "c"}), cacheKey({"a", "bc"}));
  EXPECT_NE(cacheKey({"a:", "b"}), cacheKey({"a", ":b"}));
  EXPECT_NE(cacheKey({"", "a"}), cacheKey({"a", ""}));
  EXPECT_NE(cacheKey({"1:a"}), cacheKey({"1", "a"}));
  EXPECT_EQ(cacheKey({"HH:mm", "en_US"}), cacheKey({"HH:mm", "en_US"}));
}

}  // namespace
}  // namespace platform::foundation
