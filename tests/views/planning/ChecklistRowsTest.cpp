/*
 * Checks the planning checklist's box, lines, day labels and rows against literal colours, frames,
 * texts and links. The plain value checks call the code directly with tables of cases. The row
 * checks build a view, lay it out with fixed text metrics, and then read the tap targets,
 * accessibility elements and drawn texts from the result. All of them share one UTC calendar and
 * one fixed moment, so no outcome depends on the machine's clock, time zone or fonts.
 */
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "ChecklistTestSupport.h"
#include "PlanningTestSupport.h"
#include "intents/ToggleWidgetStepIntent.h"
#include "intents/ToggleWidgetTaskIntent.h"
#include "platform/ui/AccessibilityElement.h"
#include "platform/ui/EnvironmentKeys.h"
#include "platform/ui/FixedMetricsMeasurer.h"
#include "platform/ui/Layout.h"
#include "platform/ui/TapTarget.h"
#include "tests/support/UtcDate.h"
#include "views/planning/ChecklistBox.h"
#include "views/planning/ChecklistLine.h"
#include "views/planning/ChecklistRow.h"
#include "views/planning/ChecklistStepRow.h"

namespace orvel {
namespace {

using namespace platform::ui;
using platform::foundation::Date;
using platform::widgetkit::WidgetRenderingMode;
using Item = OrvelWidgetSnapshot::ChecklistItem;
using Step = OrvelWidgetSnapshot::ChecklistStep;

const platform::foundation::Calendar kUtc("UTC", "en_US");
// The day label cases are written around this moment: a to-do that ends at 10:00 on 5 March sits
// exactly on the boundary between running and ended.
const Date kNow = test_support::utcDate("2026-03-05T10:00:00Z");

TEST(ChecklistRowsTest, BoxMeasuresFollowItsSize) {
  struct Row {
    double size;
    ChecklistBox::Geometry expected;
  } rows[] = {
      {13, {.cornerRadius = 3, .borderWidth = 1.7, .checkmarkSize = 9}},
      {11, {.cornerRadius = 11 * 3 / 13.0, .borderWidth = 1.5, .checkmarkSize = 11 * 9 / 13.0}},
      {12.99,
       {.cornerRadius = 12.99 * 3 / 13, .borderWidth = 1.5, .checkmarkSize = 12.99 * 9 / 13}},
      {26, {.cornerRadius = 6, .borderWidth = 1.7, .checkmarkSize = 18}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.size);
    const ChecklistBox::Geometry measured = ChecklistBox::geometry(row.size);
    EXPECT_DOUBLE_EQ(measured.cornerRadius, row.expected.cornerRadius);
    EXPECT_DOUBLE_EQ(measured.borderWidth, row.expected.borderWidth);
    EXPECT_DOUBLE_EQ(measured.checkmarkSize, row.expected.checkmarkSize);
  }
}

// The colours in each expected value are fill, border and checkmark, in that order. An open box
// has a clear fill and a clear checkmark in both modes tried, so only its border can be seen. A
// transparent appearance has to give a done box the same colours as the accented mode, although
// its rendering mode is left at the default.
TEST(ChecklistRowsTest, OnlyThemedDrawingFillsADoneBox) {
  const WidgetPalette themed{};
  const WidgetPalette accented{.mode = WidgetRenderingMode::accented};
  const WidgetPalette transparent{.appearance = {.isTransparent = true}};
  const Color accent = themed.paletteColor(themed.theme.accent);
  const Color white = Color::white();
  struct Row {
    const char* name;
    bool isDone;
    WidgetPalette palette;
    ChecklistBox::Colors expected;
  } rows[] = {
      {"themed, done: accent fill, white checkmark", true, themed, {accent, accent, white}},
      {"accented, done: no fill, contrast border and checkmark",
       true,
       accented,
       {Color::clear(), white.opacity(0.92), white}},
      {"transparent, done: as outside themed drawing",
       true,
       transparent,
       {Color::clear(), white.opacity(0.92), white}},
      {"themed, open: a faint muted border",
       false,
       themed,
       {Color::clear(), themed.paletteColor(themed.theme.mutedInk).opacity(0.5), Color::clear()}},
      {"accented, open: the muted stroke as it is",
       false,
       accented,
       {Color::clear(), white.opacity(0.76), Color::clear()}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ((ChecklistBox{.isDone = row.isDone, .size = 13, .palette = row.palette}.colors()),
              row.expected);
  }
}

// A step's id starts with its to-do's id, so the same step id under two to-dos still gives two
// different line ids. The count passed as the last argument leaves no trace in the id.
TEST(ChecklistRowsTest, LineIdsAreTheToDoAndStepUuids) {
  const Item item{.id = test_support::uuidOfDigit('a')};
  const Step step{.id = test_support::uuidOfDigit('b')};
  EXPECT_EQ(ChecklistLine::task(item).id(), "AAAAAAAA-AAAA-AAAA-AAAA-AAAAAAAAAAAA");
  EXPECT_EQ(ChecklistLine::step(item, step, 1).id(),
            "AAAAAAAA-AAAA-AAAA-AAAA-AAAAAAAAAAAA|BBBBBBBB-BBBB-BBBB-BBBB-BBBBBBBBBBBB");
}

// The second field of the expected label says whether the to-do is overdue. The end itself already
// counts as ended: at 10:00 a to-do ending at 10:00 shows "3/5", while one ending at 11:00 still
// shows "Today". Being done removes the overdue mark but keeps the date, and a stretch from 4 to 6
// March counts as today because it covers 5 March.
TEST(ChecklistRowsTest, TheDayLabelSaysTodayUntilTheToDoHasEnded) {
  const auto at = [](const char* text) { return test_support::utcDate(text); };
  struct Row {
    const char* name;
    Item item;
    std::optional<ChecklistDayLabel> expected;
  } rows[] = {
      {"undated: no label", Item{}, std::nullopt},
      {"all-day today without an end", Item{.scheduledAt = at("2026-03-05T00:00:00Z")},
       ChecklistDayLabel{"Today", false}},
      {"timed today, ending later",
       Item{.scheduledAt = at("2026-03-05T09:00:00Z"),
            .scheduledEndAt = at("2026-03-05T11:00:00Z"),
            .isAllDay = false},
       ChecklistDayLabel{"Today", false}},
      {"timed today, ended at the entry's date: its date, overdue",
       Item{.scheduledAt = at("2026-03-05T09:00:00Z"),
            .scheduledEndAt = at("2026-03-05T10:00:00Z"),
            .isAllDay = false},
       ChecklistDayLabel{"3/5", true}},
      {"timed today and done after its end: its date, not overdue",
       Item{.scheduledAt = at("2026-03-05T08:00:00Z"),
            .isDone = true,
            .scheduledEndAt = at("2026-03-05T09:00:00Z"),
            .isAllDay = false},
       ChecklistDayLabel{"3/5", false}},
      {"all-day three days ago, still open", Item{.scheduledAt = at("2026-03-02T00:00:00Z")},
       ChecklistDayLabel{"3/2", true}},
      {"tomorrow", Item{.scheduledAt = at("2026-03-06T00:00:00Z"), .isAllDay = true},
       ChecklistDayLabel{"3/6", false}},
      {"a stretch over today shows today",
       Item{.scheduledAt = at("2026-03-04T00:00:00Z"),
            .scheduledEndAt = at("2026-03-06T00:00:00Z")},
       ChecklistDayLabel{"Today", false}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(checklistDayLabel(row.item, kNow, kUtc), row.expected);
  }
}

// What the row tests read from one layout pass: the tree for its texts, the tap targets for frames
// and intents, and the accessibility elements for labels and roles.
struct LaidOut {
  LayoutNode root;
  std::vector<TapTarget> targets;
  AccessibilityElement accessibility;
};

// The fixed metrics give each glyph a width known in advance, which lets the tests state frames as
// exact numbers.
LaidOut laidOut(const View& view, Size size) {
  static const FixedMetricsMeasurer measurer;
  const EnvironmentValues env = EnvironmentValues().setting<CalendarKey>(kUtc);
  LayoutNode root = layout(view, size, env, measurer);
  // Targets and accessibility elements have to be taken from the tree before it is moved into the
  // result, as a moved-from tree may have lost its children.
  auto targets = tapTargets(root);
  auto accessibility = accessibilityTree(root);
  return {std::move(root), std::move(targets), std::move(accessibility)};
}

// The pointer leads into the given vector, so that vector must outlive it; the callers keep the
// whole layout result in a local variable. Null means that no target has this kind, and callers
// assert on it before reading the target.
const TapTarget* firstOfKind(const std::vector<TapTarget>& targets, TapTarget::Kind kind) {
  for (const TapTarget& target : targets) {
    if (target.kind == kind) return &target;
  }
  return nullptr;
}

// A repeating to-do's occurrence names its source task; the checklist still opens and ticks the
// to-do's own id.
Item repeatingToDo(bool isDone) {
  // The to-do, its series and its source task get three different ids, so a link or an intent
  // built from the wrong one fails the comparison.
  return Item{.id = test_support::uuidOfDigit('1'),
              .title = "Stretch",
              .isDone = isDone,
              .occurrence = OrvelWidgetSnapshot::RecurringOccurrence{
                  .seriesID = test_support::uuidOfDigit('5'),
                  .date = kNow,
                  .sourceTaskID = test_support::uuidOfDigit('7')}};
}

// The toggle reports the present state in isOn, while its intent carries the state to set. An open
// to-do therefore has isOn false and an intent with isDone true, and a done one has the reverse.
// The accessibility label follows the intent and names what the tap will do.
TEST(ChecklistRowsTest, AToDoRowTicksAndOpensTheToDosOwnId) {
  const std::string link = "orvel://task?id=" + test_support::uuidOfDigit('1').uuidString();
  struct Row {
    const char* name;
    bool isDone;
    std::string label;
  } rows[] = {{"open: asks for done", false, "Mark Stretch complete"},
              {"done: asks for open", true, "Mark Stretch incomplete"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const LaidOut shown = laidOut(
        ChecklistRow{.item = repeatingToDo(row.isDone), .rowHeight = 24, .date = kNow}.body(),
        {300, 24});
    const TapTarget* toggle = firstOfKind(shown.targets, TapTarget::Kind::Toggle);
    const TapTarget* open = firstOfKind(shown.targets, TapTarget::Kind::Link);
    // Both pointers are read below, so a missing target has to end the test here.
    ASSERT_NE(toggle, nullptr);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->url, link);
    EXPECT_EQ(toggle->isOn, row.isDone);
    const auto* intent = toggle->intent->as<ToggleWidgetTaskIntent>();
    ASSERT_NE(intent, nullptr);
    EXPECT_EQ(intent->taskID, test_support::uuidOfDigit('1').uuidString());
    EXPECT_EQ(intent->isDone, !row.isDone);
    // The box's 28-point hit area reaches 6 points past its 16-point column on both sides; the
    // link takes the rest of the row after 6 points of spacing.
    EXPECT_EQ(toggle->frame, (Rect{{-6, 0}, {28, 24}}));
    EXPECT_EQ(open->frame, (Rect{{22, 0}, {278, 24}}));
    ASSERT_FALSE(shown.accessibility.children.empty());
    EXPECT_EQ(shown.accessibility.children[0].label, row.label);
  }
}

// The link and the toggle's task id name the to-do, and only the toggle's intent also names the
// step. A more count of 0 adds no text, while a positive one adds "3 more steps" after the title
// and any progress label.
TEST(ChecklistRowsTest, AStepRowTicksTheStepOnlyWhenItTicksInPlace) {
  const Item item = repeatingToDo(false);
  const std::string link = "orvel://task?id=" + test_support::uuidOfDigit('1').uuidString();
  struct Row {
    const char* name;
    Step step;
    std::int64_t more;
    bool hasToggle;
    std::string texts;
  } rows[] = {
      {"tickable and open",
       {.id = test_support::uuidOfDigit('2'), .title = "Warm up", .ticksInPlace = true},
       0,
       true,
       "Warm up"},
      {"tickable and done, with more steps",
       {.id = test_support::uuidOfDigit('2'),
        .title = "Warm up",
        .isDone = true,
        .ticksInPlace = true},
       3,
       true,
       "Warm up|3 more steps"},
      {"not tickable in place: a bullet, and the progress label",
       {.id = test_support::uuidOfDigit('2'), .title = "Book", .progressLabel = "1/2"},
       2,
       false,
       "Book|1/2|2 more steps"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const LaidOut shown = laidOut(
        ChecklistStepRow{.item = item, .step = row.step, .moreCount = row.more, .rowHeight = 19}
            .body(),
        {300, 19});
    EXPECT_EQ(test_support::wordsOf(shown.root), row.texts);
    const TapTarget* open = firstOfKind(shown.targets, TapTarget::Kind::Link);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->url, link) << "a step line opens its to-do";
    // Indent 22, mark column 11, spacing 5.
    EXPECT_EQ(open->frame.minX(), 38);
    const TapTarget* toggle = firstOfKind(shown.targets, TapTarget::Kind::Toggle);
    // This compares presence in both directions: a toggle on a bullet row fails as surely as a
    // missing one on a tickable row. It also guards the reads of the toggle below.
    ASSERT_EQ(toggle != nullptr, row.hasToggle);
    const auto& elements = shown.accessibility.children;
    if (!row.hasToggle) {
      ASSERT_EQ(elements.size(), 1u) << "the bullet is no element";
      EXPECT_EQ(elements[0].role, AccessibilityElement::Role::Link);
      // A bullet row has no toggle, so the checks that read one must not run for it.
      continue;
    }
    // The mark column runs from 22 to 33 with its centre at 27.5. A 24-point hit area around that
    // centre starts at 27.5 - 12 = 15.5 and ends at 39.5, which is 1.5 points past the start of
    // the link.
    EXPECT_EQ(toggle->frame, (Rect{{15.5, 0}, {24, 19}}));
    EXPECT_EQ(toggle->isOn, row.step.isDone);
    const auto* intent = toggle->intent->as<ToggleWidgetStepIntent>();
    ASSERT_NE(intent, nullptr);
    EXPECT_EQ(intent->taskID, item.id.uuidString());
    EXPECT_EQ(intent->stepID, row.step.id.uuidString());
    EXPECT_EQ(intent->isDone, !row.step.isDone);
    ASSERT_FALSE(elements.empty());
    EXPECT_EQ(elements[0].label,
              row.step.isDone ? "Mark Warm up incomplete" : "Mark Warm up complete");
  }
}

// The progress label keeps its whole width while the row has room for it; a label too long for
// the row is cut with "…", so that the title keeps its first letter and "…" and the more-steps
// text stays whole. At 14 points a glyph is 7 wide: the title's are 6, the label's 5.5, and the
// link holds 300 - 38 = 262 points.
TEST(ChecklistRowsTest, AStepRowCutsALongProgressLabelAndKeepsTheRest) {
  // The fitting case needs 10 * 6 + 17 * 5.5 + 12 * 5.5 = 219.5 points for its texts, which leaves
  // room for spacing within 262. The long label alone takes 42 * 5.5 = 231, and with the 66 of the
  // more-steps text it already passes 262, so it has to be cut whatever the title is.
  struct Row {
    const char* name;
    std::string title;
    std::string label;
    std::string shownTitle;                 // empty: only cut after its first letter, or whole
    std::optional<std::string> shownLabel;  // none: cut
  } rows[] = {
      {"a label that fits stays whole", "Export PDF", "in the office app", "Export PDF",
       "in the office app"},
      {"a long label is cut, the title gives up what the label needs", "Export PDF",
       "waiting for the other department to answer", "", std::nullopt},
      {"a long title and a long label: the title keeps its first letter",
       "Prepare the export of the whole design review deck for everyone",
       "waiting for the other department to answer", "", std::nullopt},
  };
  const Item item = repeatingToDo(false);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Step step{.id = test_support::uuidOfDigit('2'),
                    .title = row.title,
                    .ticksInPlace = true,
                    .progressLabel = row.label};
    const LaidOut shown = laidOut(
        ChecklistStepRow{.item = item, .step = step, .moreCount = 5, .rowHeight = 19}.body(),
        {300, 19});
    const auto texts = test_support::drawnTexts(shown.root);
    // The three texts are taken by position, so another number of them has to stop the test before
    // they are indexed.
    ASSERT_EQ(texts.size(), 3u);
    // The tie makes three named references into the vector, so no text is copied and the vector
    // must stay alive.
    const auto& [title, label, more] = std::tie(texts[0], texts[1], texts[2]);
    if (!row.shownTitle.empty()) {
      EXPECT_EQ(title.text, row.shownTitle);
    } else {
      EXPECT_EQ(title.text.substr(0, 1), row.title.substr(0, 1));
      // Two glyphs of 6 points each, the first letter and "…", make the 12 points that the title
      // must keep.
      EXPECT_GE(title.extent.width(), 12);
    }
    if (row.shownLabel) {
      EXPECT_EQ(label.text, *row.shownLabel);
      // The byte count serves as the glyph count here because the labels in the table are plain
      // ASCII.
      EXPECT_DOUBLE_EQ(label.extent.width(), 5.5 * double(row.label.size()));
    } else {
      EXPECT_EQ(label.text.substr(0, 7), "waiting");
      // "…" takes three bytes in UTF-8, so the last three bytes are compared.
      EXPECT_EQ(label.text.substr(label.text.size() - 3), "\u2026");
    }
    EXPECT_EQ(more.text, "5 more steps");
    EXPECT_DOUBLE_EQ(more.extent.width(), 5.5 * 12);
    EXPECT_LE(more.extent.maxX(), 300 + 1e-9);
    // The width checks alone would miss texts laid over each other or a child pushed out of the
    // row, so the tree is also searched for both.
    EXPECT_TRUE(test_support::overlappingTexts(shown.root).empty());
    EXPECT_TRUE(test_support::stackChildrenOutside(shown.root, {{0, 0}, {300, 19}}).empty());
  }
  // The narrowest title: its first character and "…", whatever the character's length in UTF-8.
  static const FixedMetricsMeasurer measurer;
  const Font font = Font::system(12);
  EXPECT_DOUBLE_EQ(stepTitleMinimumWidth("Export PDF", font, measurer), 12);
  // Each of the two leading characters takes three bytes in UTF-8. A width taken from bytes would
  // differ from the one for "Export PDF", and cutting after one byte would split a character.
  EXPECT_DOUBLE_EQ(stepTitleMinimumWidth("\u5bfc\u51fa PDF", font, measurer), 12);
  // An empty title reserves nothing, not even the width of "…".
  EXPECT_DOUBLE_EQ(stepTitleMinimumWidth("", font, measurer), 0);
}

}  // namespace
}  // namespace orvel
