/*
 * Checks the marker that remembers which widget kinds a tap touched, so that they can be reloaded
 * about four seconds later. markTapReloadPending merges kinds and the latest tap moment into one
 * stored value, consumeDueKinds removes that value and returns its kinds once it is due, and
 * reloadTappedKinds passes them to the widget center. Times are handed in, so no test waits for
 * the delay itself. The marker is shared through the defaults, which is why its changes are
 * guarded by a file lock and tested from several processes.
 */
#include <chrono>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "intents/TapReload.h"
#include "model/ReadBounds.h"
#include "model/store/OrvelWidgetTapReload.h"
#include "platform/darwin/FileLock.h"
#include "tests/model/StoreTestSupport.h"
#include "tests/support/ChildProcess.h"

namespace orvel::OrvelWidgetTapReload {
namespace {

using orvel::test_support::at;
using orvel::test_support::encoded;
using orvel::test_support::StoreFolder;
using platform::foundation::AppGroup;
using platform::foundation::SharedDefaults;
using platform::widgetkit::RecordingWidgetCenter;
using Kinds = std::vector<std::string>;

// Merging takes the union of the kinds, sorted and without repeats, and the later of the two
// moments: a tap at 10 merged into a marker of 12 leaves 12, while a tap at 20 moves it to 20,
// which also puts the reload off. An empty list does not even move the moment.
TEST(TapReload, Marking) {
  struct Row {
    const char* name;
    std::optional<Pending> stored;
    Kinds kinds;
    double tapMoment;
    std::optional<Pending> expected;
  };
  const Row rows[] = {
      {"new marker: sorted, without repeats",
       std::nullopt,
       {"orvel.timeline", "orvel.agenda", "orvel.agenda"},
       10,
       Pending{{"orvel.agenda", "orvel.timeline"}, at(10)}},
      {"merge keeps the later stored tap",
       Pending{{"orvel.agenda"}, at(12)},
       {"orvel.checklist"},
       10,
       Pending{{"orvel.agenda", "orvel.checklist"}, at(12)}},
      {"merge takes a later tap",
       Pending{{"orvel.agenda"}, at(12)},
       {"orvel.checklist"},
       20,
       Pending{{"orvel.agenda", "orvel.checklist"}, at(20)}},
      {"an empty list changes nothing",
       Pending{{"orvel.agenda"}, at(12)},
       {},
       20,
       Pending{{"orvel.agenda"}, at(12)}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    StoreFolder store;
    const auto defaults = store.defaults();
    // Rows without a stored marker start with the key absent, which is the first-tap case.
    if (row.stored) {
      ASSERT_TRUE(defaults.setData(kDefaultsKey, encoded(*row.stored)));
    }
    EXPECT_TRUE(markTapReloadPending(row.kinds, at(row.tapMoment), defaults));
    EXPECT_EQ(loadPending(defaults), row.expected);
  }
}

TEST(TapReload, MissingDefaultsDoNothing) {
  // Marking without defaults counts as success, so a tap does not fail merely because there is
  // nowhere to keep its marker.
  EXPECT_TRUE(markTapReloadPending({"orvel.agenda"}, at(1), std::nullopt));
  EXPECT_TRUE(consumeDueKinds(at(100), std::nullopt).empty());
  RecordingWidgetCenter center;
  reloadTappedKinds(at(100), AppGroup(), center);
  EXPECT_TRUE(center.reloadedKinds().empty());
}

TEST(TapReload, DueAtExactlyFourSecondsAndConsumedOnce) {
  StoreFolder store;
  const auto defaults = store.defaults();
  EXPECT_TRUE(markTapReloadPending({"orvel.checklist"}, at(100), defaults));
  // The delay is compared as now minus the tap moment: 3.999 seconds is too early, 4 is due.
  EXPECT_FALSE(loadPending(defaults)->isDue(at(103.999)));
  EXPECT_TRUE(consumeDueKinds(at(103.999), defaults).empty());
  // Consuming too early must leave the marker in place, or the reload would be lost.
  EXPECT_TRUE(loadPending(defaults));
  EXPECT_EQ(consumeDueKinds(at(104), defaults), Kinds{"orvel.checklist"});
  // Taking the kinds also removes the key, so a second caller at the same moment gets nothing and
  // the reload is not repeated.
  EXPECT_TRUE(consumeDueKinds(at(104), defaults).empty());
  EXPECT_EQ(defaults.data(kDefaultsKey), std::nullopt);
}

// A marker dated ahead of the clock (a tap at a later moment, a clock set back) keeps its date
// when merged, but one more than the delay ahead is due at once, so it cannot swallow the
// reloads of the taps that follow.
TEST(TapReload, AMarkerFarAheadOfTheClockIsDue) {
  struct Row {
    const char* name;
    double ahead;
    bool due;
  };
  // Together with the four-second delay, a marker waits while now minus its moment lies from -4 up
  // to but not including 4. With now at 100, a marker of 104 waits and one of 104.001 is due.
  const Row rows[] = {
      {"2 s ahead", 2, false},
      {"exactly 4 s ahead", 4, false},
      {"4.001 s ahead", 4.001, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    StoreFolder store;
    const auto defaults = store.defaults();
    EXPECT_TRUE(markTapReloadPending({"orvel.agenda"}, at(100 + row.ahead), defaults));
    // The second tap, at 100, is earlier than the stored moment, so it adds its kind without
    // pulling the date back.
    EXPECT_TRUE(markTapReloadPending({"orvel.checklist"}, at(100), defaults));
    EXPECT_EQ(loadPending(defaults),
              (Pending{{"orvel.agenda", "orvel.checklist"}, at(100 + row.ahead)}));
    EXPECT_EQ(loadPending(defaults)->isDue(at(100)), row.due);
    EXPECT_EQ(consumeDueKinds(at(100), defaults),
              (row.due ? Kinds{"orvel.agenda", "orvel.checklist"} : Kinds{}));
  }
}

// A value that does not decode, or a due marker padded past the bound of a record (and so never
// read), counts as none: nothing is consumed, it stays, and the next mark replaces it.
TEST(TapReload, AStoredValueThatDoesNotDecodeOrIsTooLargeIsIgnoredThenReplaced) {
  // With its tap at 1 and a reading at 1000, this marker would be long due if it were read, so the
  // empty result below comes from its size alone.
  std::string padded = encoded(Pending{{"orvel.checklist"}, at(1)});
  padded.resize(kMaxRecordBytes + 1, ' ');
  // Here the kinds are a single string where a list is expected.
  const std::string rows[] = {R"({"kinds":"orvel.agenda","tappedAt":1})", padded};
  for (const std::string& stored : rows) {
    SCOPED_TRACE(stored.substr(0, 40));
    StoreFolder store;
    const auto defaults = store.defaults();
    ASSERT_TRUE(defaults.setData(kDefaultsKey, stored));
    EXPECT_EQ(loadPending(defaults), std::nullopt);
    EXPECT_TRUE(consumeDueKinds(at(1000), defaults).empty());
    EXPECT_EQ(defaults.data(kDefaultsKey), stored);
    EXPECT_TRUE(markTapReloadPending({"orvel.agenda"}, at(5), defaults));
    // The unreadable value is replaced, not merged: only the new kind is present, with the new
    // moment.
    EXPECT_EQ(loadPending(defaults), (Pending{{"orvel.agenda"}, at(5)}));
  }
}

TEST(TapReload, AMarkerThatCannotBeEncodedClearsTheKey) {
  StoreFolder store;
  const auto defaults = store.defaults();
  EXPECT_TRUE(markTapReloadPending({"orvel.agenda"}, at(5), defaults));
  // The later of 5 and infinity is infinity, which JSON cannot hold. The key is then removed, the
  // earlier kind with it, and the call still reports success.
  EXPECT_TRUE(markTapReloadPending({"orvel.agenda"}, at(std::numeric_limits<double>::infinity()),
                                   defaults));
  EXPECT_EQ(defaults.data(kDefaultsKey), std::nullopt);
}

TEST(TapReload, ReloadTappedKindsReloadsEachKindInStoredOrder) {
  StoreFolder store;
  EXPECT_TRUE(markTapReloadPending({"orvel.timeline", "orvel.checklist", "orvel.agenda"}, at(10),
                                   store.defaults()));
  RecordingWidgetCenter center;
  // Three seconds after the tap nothing is due; at 14 the kinds come out sorted, not in the order
  // of the tap.
  reloadTappedKinds(at(13), store.group, center);
  EXPECT_TRUE(center.reloadedKinds().empty());
  reloadTappedKinds(at(14), store.group, center);
  EXPECT_EQ(center.reloadedKinds(), (Kinds{"orvel.agenda", "orvel.checklist", "orvel.timeline"}));
  reloadTappedKinds(at(15), store.group, center);
  // The center's list grows over the calls, so a size still at 3 means that the call at 15
  // reloaded nothing more.
  EXPECT_EQ(center.reloadedKinds().size(), 3u);
}

// The marker's lock is this program's own: a link planted there is not followed, and a holder
// that keeps it is waited for at most a second, after which the marker is changed unguarded.
TEST(TapReload, AHeldOrLinkedMarkerLockDelaysMarkingAtMostASecond) {
  StoreFolder store;
  const auto defaults = store.defaults();
  const auto lockFile = *defaults.prepareLockFile(kDefaultsKey);
  {
    // The lock excludes other opens in the same process too, so holding it here is enough to make
    // the calls below wait.
    const auto held = platform::darwin::FileLock::acquire(lockFile);
    ASSERT_TRUE(held);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(markTapReloadPending({"orvel.agenda"}, at(10), defaults));
    EXPECT_EQ(consumeDueKinds(at(14), defaults), Kinds{"orvel.agenda"});
    // Marking and consuming each wait out their own second, about two in all; the limit of ten
    // leaves room for a slow machine while still catching an endless wait.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  }
  // The holder has let go by the end of its scope; the file itself remains and must go before a
  // link can take its name.
  std::filesystem::remove(lockFile);
  const auto target = store.tmp.path() / "made-by-the-lock";
  // The link's target does not exist, so an open that followed it would create the file, which the
  // last check would notice.
  std::filesystem::create_symlink(target, lockFile);
  EXPECT_TRUE(markTapReloadPending({"orvel.checklist"}, at(20), defaults));
  EXPECT_EQ(loadPending(defaults), (Pending{{"orvel.checklist"}, at(20)}));
  EXPECT_FALSE(std::filesystem::exists(target));
}

// Many processes marking at once: each read-merge-write is guarded, so no tap is lost.
TEST(TapReload, ConcurrentMarksFromSeveralProcessesAreAllKept) {
  StoreFolder store;
  const auto defaults = store.defaults();
  constexpr int kProcesses = 8;
  constexpr int kMarksEach = 10;
  std::vector<std::unique_ptr<orvel::test_support::ChildProcess>> children;
  for (int p = 0; p < kProcesses; ++p) {
    children.push_back(std::make_unique<orvel::test_support::ChildProcess>([&](const auto&) {
      for (int m = 0; m < kMarksEach; ++m) {
        // Names differ across processes and rounds because repeats are merged; 8 processes with 10
        // marks each must leave exactly 80 kinds, so a single lost update shows in the count.
        const std::string kind = "kind." + std::to_string(p) + "." + std::to_string(m);
        // A failed expectation in a child would not reach the parent's test result, so failure is
        // reported through the exit status.
        if (!markTapReloadPending({kind}, at(p), defaults)) return 1;
      }
      return 0;
    }));
  }
  for (auto& child : children) ASSERT_EQ(child->wait(), 0);
  const auto marker = loadPending(defaults);
  ASSERT_TRUE(marker);
  EXPECT_EQ(marker->kinds.size(), static_cast<std::size_t>(kProcesses * kMarksEach));
  // Each process marks with its own number as the moment, so the latest is 7, whichever process
  // writes last.
  EXPECT_EQ(marker->tappedAt, at(kProcesses - 1));
}

}  // namespace
}  // namespace orvel::OrvelWidgetTapReload
