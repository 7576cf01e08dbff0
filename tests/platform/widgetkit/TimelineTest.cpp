/*
 * Checks that a timeline sorts its entries by date, finds the entry showing at a given moment and
 * keeps its reload policy, and that the provider concept takes the services into account. Labels
 * run together into one string stand for the order, so a wrong sort shows as a different word.
 */
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "platform/widgetkit/Timeline.h"
#include "platform/widgetkit/TimelineProvider.h"

namespace platform::widgetkit {
namespace {

using foundation::Date;

struct Entry {
  Date date;
  std::string label;
  bool operator==(const Entry&) const = default;
};

std::string labels(const Timeline<Entry>& timeline) {
  std::string out;
  for (const Entry& entry : timeline.entries()) out += entry.label;
  return out;
}

TEST(Timeline, KeepsEntriesInDateOrderAndEqualDatesInGivenOrder) {
  // Given out of order so that the sort has work to do; it must be stable, or "b2" could come
  // before "b1" on their shared date 20.
  const Timeline<Entry> timeline(
      {{Date(30), "c"}, {Date(10), "a"}, {Date(20), "b1"}, {Date(20), "b2"}},
      TimelineReloadPolicy::after(Date(40)));
  EXPECT_EQ(labels(timeline), "ab1b2c");
  EXPECT_EQ(timeline.policy().kind(), TimelineReloadPolicy::Kind::after);
  EXPECT_EQ(timeline.policy().date(), Date(40));
}

TEST(Timeline, DateThatIsNotANumberSortsLast) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // NaN compares false with every number, so a plain `<` is no valid ordering here. The entry
  // stands first in the input to show that it really moves to the end.
  const Timeline<Entry> timeline({{Date(nan), "x"}, {Date(20), "b"}, {Date(10), "a"}},
                                 TimelineReloadPolicy::atEnd());
  EXPECT_EQ(labels(timeline), "abx");
  EXPECT_EQ(timeline.policy().date(), std::nullopt);
}

TEST(Timeline, EntryAtAMoment) {
  const Timeline<Entry> timeline({{Date(10), "a"}, {Date(20), "b"}}, TimelineReloadPolicy::never());
  struct Row {
    const char* name;
    double moment;
    const char* shown;
  };
  // An entry shows from exactly its own date: 19.9 still gives "a", 20 gives "b". Before the first
  // date the first entry stands in.
  const Row rows[] = {
      {"before the first", 5, "a"}, {"at the first", 10, "a"},   {"between", 19.9, "a"},
      {"at the second", 20, "b"},   {"after the last", 99, "b"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_NE(timeline.entryAt(Date(row.moment)), nullptr);
    EXPECT_EQ(timeline.entryAt(Date(row.moment))->label, row.shown);
  }
  EXPECT_EQ(Timeline<Entry>({}, TimelineReloadPolicy::never()).entryAt(Date(0)), nullptr);
}

// A provider of the expected shape, with and without services passed on.
struct Intent {};
struct Provider {
  using Entry = platform::widgetkit::Entry;
  using Intent = platform::widgetkit::Intent;
  Entry placeholder(const TimelineContext&, int) const { return {}; }
  Entry snapshot(const Intent&, const TimelineContext&, int) const { return {}; }
  Timeline<Entry> timeline(const Intent&, const TimelineContext&, int) const {
    return {{}, TimelineReloadPolicy::atEnd()};
  }
};
// The `int` plays a service: the methods take it as a last argument, so the provider fits only
// when it is listed.
static_assert(TimelineProvider<Provider, int>);
static_assert(!TimelineProvider<Provider>);

}  // namespace
}  // namespace platform::widgetkit
