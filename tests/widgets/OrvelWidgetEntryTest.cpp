/*
 * Checks the entry that placeholderEntry builds and how two entries compare. The placeholder tests
 * go through an IntentWorld, whose clock and store stand behind the services handed to
 * placeholderEntry. A snapshot has to be published to that store before the entry is built if the
 * entry is to carry it; with none, the empty snapshot and the default settings are expected.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "tests/intents/IntentsTestSupport.h"
#include "widgets/OrvelWidgetEntry.h"

namespace orvel {
namespace {

using platform::foundation::AppGroup;
using platform::foundation::Date;

// The empty snapshot, as a load without a published one gives it: the pending quick actions
// (none) are laid over it, and an absent list reads the same as an empty one.
void expectEmptySnapshot(const OrvelWidgetSnapshot& loaded) {
  EXPECT_TRUE(loaded.quickActions.value_or(std::vector<OrvelWidgetQuickAction>{}).empty());
  OrvelWidgetSnapshot expected = OrvelWidgetSnapshot::empty();
  // Evens out absent against empty, so the comparison of whole snapshots tests the remaining
  // fields. The check above has to come first: copying the list would otherwise hide an action
  // that should not be there.
  expected.quickActions = loaded.quickActions;
  EXPECT_EQ(loaded, expected);
}

struct PlaceholderFixture : ::testing::Test {
  // Starts at a fixed date and is built anew for each test, so a snapshot published in one cannot
  // show up in another.
  orvel::test_support::IntentWorld world{Date(790000000)};
};

TEST_F(PlaceholderFixture, WithoutASnapshotCarriesTheEmptySnapshotAndEveryDefault) {
  const OrvelWidgetEntry entry = placeholderEntry(world.services());
  EXPECT_EQ(entry.date, world.clock.now());
  // Stops the test on a null pointer, which the next line would dereference.
  ASSERT_TRUE(entry.snapshot);
  expectEmptySnapshot(*entry.snapshot);
  EXPECT_FALSE(entry.pageID);
  EXPECT_FALSE(entry.checklistID);
  EXPECT_EQ(entry.checklistTimeRange, WidgetChecklistTimeRange::all);
  EXPECT_FALSE(entry.showCompleted);
  EXPECT_TRUE(entry.showSteps);
  EXPECT_TRUE(entry.weekTemplateIDs.empty());
  EXPECT_EQ(entry.weekCellShape, WidgetHeatCellShape::plus);
  EXPECT_FALSE(entry.weekShowsValues);
  EXPECT_EQ(entry.appearance, (WidgetAppearance{.isTransparent = false,
                                                .transparency = WidgetBackgroundTransparency::full,
                                                .textColor = WidgetTextColor::white}));
  EXPECT_EQ(entry.timelineHours, 8);
  EXPECT_FALSE(entry.timelineShowsList);
  EXPECT_FALSE(entry.timelineSelectedDay);
}

TEST_F(PlaceholderFixture, CarriesThePublishedSnapshot) {
  OrvelWidgetSnapshot published = OrvelWidgetSnapshot::empty();
  published.checklistTitle = "Errands";
  published.ledgerDayStartHour = 4;
  world.store.publish(published);
  const OrvelWidgetEntry entry = placeholderEntry(world.services());
  EXPECT_EQ(entry.snapshot->checklistTitle, "Errands");
  EXPECT_EQ(entry.snapshot->ledgerDayStartHour, 4);
}

TEST(PlaceholderEntry, WithoutAContainerStillGivesAnEntry) {
  orvel::test_support::IntentWorld world{Date(790000000)};
  const OrvelWidgetEntry entry = placeholderEntry(world.services(AppGroup{}));
  expectEmptySnapshot(*entry.snapshot);
}

TEST(OrvelWidgetEntry, ComparesSnapshotsByValueNotByPointer) {
  auto snapshot = OrvelWidgetSnapshot::empty();
  snapshot.checklistTitle = "Errands";
  const OrvelWidgetEntry a{.date = Date(10),
                           .snapshot = std::make_shared<const OrvelWidgetSnapshot>(snapshot)};
  OrvelWidgetEntry b = a;
  // Equal contents at a second address: comparing the pointers would fail here.
  b.snapshot = std::make_shared<const OrvelWidgetSnapshot>(snapshot);
  EXPECT_EQ(a, b);

  // Changes the local copy only; a keeps the "Errands" snapshot it was given.
  snapshot.checklistTitle = "Chores";
  b.snapshot = std::make_shared<const OrvelWidgetSnapshot>(snapshot);
  EXPECT_NE(a, b);

  EXPECT_EQ(*OrvelWidgetEntry{}.snapshot, OrvelWidgetSnapshot::empty())
      << "an entry built without a snapshot draws the empty one";
}

}  // namespace
}  // namespace orvel
