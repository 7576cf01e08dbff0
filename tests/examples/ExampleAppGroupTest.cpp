// The embedded example container, examples/app-group/, read with the project's own decoders and
// readers, so that the example can never drift from the format, and checked for the data that
// makes every widget show something at the demo moment.

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "model/OrvelWidgetSnapshot.h"
#include "model/inbox/Inbox.h"
#include "platform/foundation/AppGroup.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/Json.h"
#include "platform/ui/SystemSymbol.h"
#include "tests/support/UtcDate.h"
#include "widgets/EventSymbolView.h"
#include "widgets/MingcuteCatalog.h"

namespace orvel {
namespace {

namespace fs = std::filesystem;
using platform::foundation::AppGroup;
using platform::foundation::Calendar;
using platform::foundation::Date;
using platform::foundation::Uuid;
using platform::foundation::json::decodeDocument;

const fs::path kContainer = fs::path(ORVEL_SOURCE_DIR) / "examples" / "app-group";
// The demo runs at 2026-12-21 09:30 in Asia/Shanghai.
const Date kDemoMoment = test_support::utcDate("2026-12-21T01:30:00Z");

// Sorted, so that the walk and its failure messages do not depend on directory order. A folder
// that cannot be listed gives an empty list instead of a failure.
std::vector<std::string> entries(const fs::path& folder) {
  auto names = platform::foundation::listDirectory(folder);
  if (!names) return {};
  std::sort(names->begin(), names->end());
  return *names;
}

// A failed read is noted with EXPECT, since a gtest ASSERT cannot stand in a function that returns
// a value. The caller then goes on with empty bytes and has to cope with them, as the PNG size
// check below does.
std::string readBytes(const fs::path& path) {
  auto bytes = platform::foundation::readFile(path);
  EXPECT_TRUE(bytes.hasValue()) << path;
  return bytes ? *bytes : std::string();
}

// The snapshot is decoded once and shared read-only by the tests of the suite, while gtest builds
// a new fixture object, and so a new group_ and shanghai_, for each test.
class ExampleAppGroup : public ::testing::Test {
 protected:
  // A failed ASSERT returns from this function alone and leaves snapshot_ null; SetUp turns that
  // into a failure of the test about to run.
  static void SetUpTestSuite() {
    // Found the way the widgets find it: the default group's shared defaults in the container.
    const auto defaults = AppGroup(kContainer).sharedDefaults();
    ASSERT_TRUE(defaults.has_value());
    const auto bytes = defaults->data("orvel.widgets.snapshot.v1");
    ASSERT_TRUE(bytes.has_value()) << "no snapshot in " << defaults->folder();
    auto decoded = decodeSnapshot(*bytes);
    ASSERT_TRUE(decoded.hasValue()) << decoded.error().message();
    // Allocated last, after the decoding has succeeded, so a non-null pointer means a complete
    // snapshot. TearDownTestSuite frees it.
    snapshot_ = new OrvelWidgetSnapshot(std::move(*decoded));
  }
  static void TearDownTestSuite() {
    // Deleting null does nothing, so this also holds after a failed set-up. The reset to null
    // keeps a repeated run in the same process from seeing a dangling pointer.
    delete snapshot_;
    snapshot_ = nullptr;
  }
  // A fatal failure in SetUp makes gtest skip the test body, which is why snapshot() can
  // dereference the pointer without a check.
  void SetUp() override { ASSERT_NE(snapshot_, nullptr); }

  static const OrvelWidgetSnapshot& snapshot() { return *snapshot_; }

  const AppGroup group_{kContainer};
  // Days are counted in this zone: the demo day runs from 16:00 UTC on 20 December to 16:00 UTC on
  // 21 December, not from one UTC midnight to the next.
  const Calendar shanghai_{"Asia/Shanghai", "en_US_POSIX"};

 private:
  static inline OrvelWidgetSnapshot* snapshot_ = nullptr;
};

// Decodes one inbox file; gives the UUID that names the file, or the decoding error.
using FileDecoder = std::function<std::string(const std::string& bytes, std::string& error)>;

// T is named by the caller, as no argument lets it be deduced, and Name is deduced from the
// lambda. The result hides T, so decoders of different record types fit in one table.
template <class T, class Name>
FileDecoder decoderOf(Name name) {
  return [name](const std::string& bytes, std::string& error) -> std::string {
    auto decoded = decodeDocument<T>(bytes);
    if (!decoded) {
      // The message is what marks a failure; the empty string returned with it is no identifier.
      // Callers check the error before they use the result.
      error = decoded.error().message();
      return {};
    }
    return name(*decoded);
  };
}

TEST_F(ExampleAppGroup, EveryInboxFileDecodesAndEveryReaderTakesItUp) {
  struct Row {
    const char* name;
    const char* folder;
    FileDecoder decode;
    std::size_t pending;  // what the store's reader finds in the folder
    bool namedByRecord;   // the widgets name the file by the record's UUID
  };
  // The readers run here, while the table is built, and their counts are compared later with the
  // files found. Completions are named by the to-do or the step, not by a request ID, so a folder
  // holds at most one file for each of them.
  const Row rows[] = {
      {"to-do completions", "TaskCompletionInbox",
       decoderOf<OrvelWidgetTaskCompletionRequest>(
           [](const auto& r) { return r.taskID.uuidString(); }),
       pendingTaskCompletions(group_).size(), true},
      {"step completions", "StepCompletionInbox",
       decoderOf<OrvelWidgetStepCompletionRequest>(
           [](const auto& r) { return r.stepID.uuidString(); }),
       pendingStepCompletions(group_).size(), true},
      {"quick actions", "QuickActionInbox",
       decoderOf<OrvelWidgetQuickAction>([](const auto& r) { return r.id.uuidString(); }),
       pendingQuickActions(group_).size(), true},
      {"record requests", "QuickRecordInbox",
       decoderOf<OrvelWidgetRecordRequest>([](const auto& r) { return r.id.uuidString(); }),
       pendingRecordRequests(group_).size(), false},
      {"timer requests", "QuickTimerInbox",
       decoderOf<OrvelWidgetTimerRequest>([](const auto& r) { return r.id.uuidString(); }),
       pendingTimerRequests(group_).size(), false},
  };
  std::size_t files = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // With no folder the list is empty and records stays 0, so the store's reader has to report 0
    // as well.
    const auto names = entries(kContainer / row.folder);
    std::size_t records = 0;
    for (const auto& name : names) {
      SCOPED_TRACE(name);
      // The journal lock appears once the host has run on the example; anything else that is
      // no request would be skipped silently by the readers.
      if (name == "journal.lock") continue;
      ASSERT_TRUE(name.ends_with(".json"));
      ++records;
      std::string error;
      const auto id = row.decode(readBytes(kContainer / row.folder / name), error);
      // Fatal, because after an error id is empty and the comparison of names below would mean
      // nothing.
      ASSERT_TRUE(error.empty()) << error;
      if (row.namedByRecord) {
        // The comparison is exact, so the letters of the file name must have the same case as
        // uuidString() gives.
        EXPECT_EQ(name, id + ".json");
      }
    }
    // A difference means that the store's reader and this walk disagree on what counts as a
    // request, for example when the reader passes over a file that decodes here.
    EXPECT_EQ(row.pending, records);
    files += records;
  }
  // Without a minimum, empty folders would pass every row above as 0 == 0.
  EXPECT_GE(files, 3u);
}

// Checks the references inside the snapshot: the identifiers that can be referred to are gathered
// in sets, then each reference is looked up there. A reference that fits nothing would leave a
// widget pointing at a missing template or page.
TEST_F(ExampleAppGroup, IdentifiersNameWhatTheSnapshotHolds) {
  const auto& s = snapshot();
  std::set<Uuid> templates, pages, recordPages, stickers;
  for (const auto& t : s.templates) templates.insert(t.id);
  // value_or gives a temporary that the range-for keeps alive for the whole loop. An absent list
  // is walked as an empty one, here and in the loops below.
  for (const auto& p : s.pages.value_or(std::vector<OrvelWidgetSnapshot::Page>{}))
    pages.insert(p.id);
  for (const auto& page : s.recordPages.value_or(std::vector<OrvelWidgetSnapshot::RecordPage>{})) {
    // The page IDs are collected in the same pass that checks the pages' templates, so the default
    // page can only be looked up after the loop.
    recordPages.insert(page.id);
    for (const auto& id : page.templateIDs) EXPECT_TRUE(templates.contains(id)) << id.uuidString();
  }
  ASSERT_TRUE(s.defaultRecordPageID.has_value());
  EXPECT_TRUE(recordPages.contains(*s.defaultRecordPageID));
  ASSERT_TRUE(s.legacyWeekSelection.has_value());
  for (const auto& id : s.legacyWeekSelection->defaultTemplateIDs)
    EXPECT_TRUE(templates.contains(id)) << id.uuidString();
  for (const auto& item : s.agenda)
    for (const auto& page : item.pageIDs.value_or(std::vector<Uuid>{}))
      EXPECT_TRUE(pages.contains(page)) << item.title;
  for (const auto& list : s.checklists.value_or(std::vector<OrvelWidgetSnapshot::Checklist>{}))
    EXPECT_TRUE(pages.contains(list.pageID)) << list.title;

  ASSERT_TRUE(s.runningTimer.has_value());
  // A timer without a template falls back to a default Uuid, which passes only if a template has
  // that same ID.
  EXPECT_TRUE(templates.contains(s.runningTimer->templateID.value_or(Uuid{})));
  EXPECT_TRUE(std::any_of(s.records.begin(), s.records.end(), [&](const auto& r) {
    return r.id == s.runningTimer->recordID;
  })) << "the running timer fills no record";

  // Every sticker the summary names is a picture in the container, no larger than a thumbnail.
  ASSERT_TRUE(s.stickerCalendar.has_value());
  for (const auto& day : s.stickerCalendar->days) {
    EXPECT_TRUE(templates.contains(day.templateID));
    // The set drops duplicates, so a sticker used on several days has its file read once.
    for (const auto& id : day.stickerIDs) stickers.insert(id);
  }
  // With no stickers the loop below would check nothing and still pass.
  ASSERT_FALSE(stickers.empty());
  for (const auto& id : stickers) {
    SCOPED_TRACE(id.uuidString());
    const auto png =
        readBytes(kContainer / "Library/Caches/StickerCalendar-v1" / (id.uuidString() + ".png"));
    // Fatal, because the code below reads up to byte 23. A PNG starts with 8 bytes of signature,
    // then 4 of chunk length and 4 of chunk type, so the width is at 16 and the height at 20, and
    // 20 + 4 = 24.
    ASSERT_GE(png.size(), 24u);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    // PNG stores numbers with the high byte first, so each step shifts the earlier bytes up: 00 00
    // 00 60 gives 0x60, which is 96, the largest side allowed below.
    const auto side = [&](std::size_t at) {
      std::uint32_t v = 0;
      // Without the cast, a byte of 0x80 or more would turn negative where char is signed, and its
      // sign bits would overwrite the bytes already gathered.
      for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(png[at + i]);
      return v;
    };
    EXPECT_LE(side(16), 96u);
    EXPECT_LE(side(20), 96u);
  }
}

// The pending requests are matched to the snapshot by ID: to-do completions against the agenda,
// step completions against the checklist, quick actions against the templates. Each must also be
// older than the demo moment, as a tap made before the demo would be.
TEST_F(ExampleAppGroup, PendingTapsConcernWhatTheSnapshotShows) {
  const auto& s = snapshot();
  for (const auto& request : pendingTaskCompletions(group_)) {
    const auto item = std::find_if(s.agenda.begin(), s.agenda.end(),
                                   [&](const auto& a) { return a.id == request.taskID; });
    // Fatal, because item is dereferenced next and end() must not be.
    ASSERT_NE(item, s.agenda.end()) << request.taskID.uuidString();
    // The ID alone is not enough for a repeating to-do: request and agenda item must name the same
    // occurrence.
    EXPECT_EQ(request.occurrence, item->occurrence);
    EXPECT_LT(request.requestedAt, kDemoMoment);
  }
  for (const auto& request : pendingStepCompletions(group_)) {
    const auto item = std::find_if(s.checklist.begin(), s.checklist.end(),
                                   [&](const auto& c) { return c.id == request.taskID; });
    ASSERT_NE(item, s.checklist.end()) << request.taskID.uuidString();
    // The const reference keeps the temporary from value_or alive to the end of this pass, so the
    // iterators taken from it stay valid.
    const auto& steps = item->steps.value_or(std::vector<OrvelWidgetSnapshot::ChecklistStep>{});
    EXPECT_TRUE(std::any_of(steps.begin(), steps.end(),
                            [&](const auto& step) { return step.id == request.stepID; }));
    EXPECT_LT(request.requestedAt, kDemoMoment);
  }
  for (const auto& action : pendingQuickActions(group_)) {
    // The action carries a template of its own, compared here with the template type's == and not
    // looked up by ID.
    EXPECT_TRUE(std::find(s.templates.begin(), s.templates.end(), action.quickTemplate) !=
                s.templates.end())
        << action.quickTemplate.title;
    EXPECT_FALSE(action.isApplied);
    EXPECT_LT(action.date, kDemoMoment);
  }
}

// Each row names one thing a widget needs in order to have something to show. The answers are
// worked out while the table is built and reported afterwards by name.
TEST_F(ExampleAppGroup, GivesEveryWidgetSomethingToShowAtTheDemoMoment) {
  const auto& s = snapshot();
  const auto today = [&](Date d) { return shanghai_.isSameDay(d, kDemoMoment); };
  const auto anyTemplate = [&](auto pred) {
    return std::any_of(s.templates.begin(), s.templates.end(), pred);
  };
  const auto anyToday = [&](auto pred) {
    return std::any_of(s.agenda.begin(), s.agenda.end(),
                       [&](const auto& a) { return today(a.scheduledAt) && pred(a); });
  };
  // Gives the day in Shanghai as zero-padded text, such as "2026-12-21" for the demo moment. The
  // same form serves as the key into calendarDays, and its first seven characters are the month.
  const auto dayKey = [&](Date d) {
    const auto c = shanghai_.dateComponents(d);
    return fmt::format("{:04}-{:02}-{:02}", c.year.value_or(0), c.month.value_or(0),
                       c.day.value_or(0));
  };
  constexpr std::array<std::string_view, 5> kInputModes{"oneTap", "timer", "rating", "note",
                                                        "number"};
  // Starts at the demo moment, so a snapshot without records gives a span of 0 and fails its row,
  // and later records do not stretch the span. Passing takes a record from 2026-11-30 09:30 in
  // Shanghai or earlier.
  Date earliestRecord = kDemoMoment;
  for (const auto& r : s.records) earliestRecord = std::min(earliestRecord, r.occurredAt);

  struct Row {
    const char* name;
    bool holds;
  };
  // All rows are evaluated at once, whether or not an earlier one fails, so a condition must test
  // its own optionals before it reads them. The order of the && operands matters for that reason.
  const Row rows[] = {
      {"a template of each input mode", std::all_of(kInputModes.begin(), kInputModes.end(),
                                                    [&](std::string_view mode) {
                                                      return anyTemplate([&](const auto& t) {
                                                        return t.inputMode == mode;
                                                      });
                                                    })},
      {"a built-in note template for the sticker calendar",
       anyTemplate([](const auto& t) { return t.isBuiltIn && t.kind == "note"; })},
      {"records over several weeks",
       kDemoMoment - earliestRecord >= 21.0 * platform::foundation::kSecondsPerDay},
      {"a countdown still running",
       s.runningTimer && s.runningTimer->startedAt && s.runningTimer->countdownSeconds &&
           *s.runningTimer->startedAt <= kDemoMoment &&
           *s.runningTimer->startedAt + static_cast<double>(*s.runningTimer->countdownSeconds) >
               kDemoMoment},
      {"stickers this month",
       s.stickerCalendar &&
           std::any_of(s.stickerCalendar->days.begin(), s.stickerCalendar->days.end(),
                       [&](const auto& d) {
                         return dayKey(d.date).substr(0, 7) == "2026-12" && !d.stickerIDs.empty();
                       })},
      {"a timed to-do still to come today",
       anyToday([&](const auto& a) { return !a.isAllDay && a.scheduledAt > kDemoMoment; })},
      {"an all-day to-do today", anyToday([](const auto& a) { return a.isAllDay; })},
      {"a repeating to-do today",
       anyToday([](const auto& a) { return a.repeats.value_or(false) && a.occurrence; })},
      {"an overdue to-do today", anyToday([&](const auto& a) {
         // anyToday has already asked for the same day, so this finds a timed to-do between
         // midnight and 09:30 in Shanghai; one left over from yesterday does not count.
         return !a.isDone && !a.isAllDay && a.scheduledAt < kDemoMoment;
       })},
      {"checklist to-dos with steps",
       std::any_of(s.checklist.begin(), s.checklist.end(),
                   [](const auto& c) { return c.steps && !c.steps->empty(); })},
      {"a checklist to-do with more open steps than a large widget lists, one not tickable",
       std::any_of(s.checklist.begin(), s.checklist.end(),
                   [](const auto& c) {
                     const auto steps =
                         c.steps.value_or(std::vector<OrvelWidgetSnapshot::ChecklistStep>{});
                     // A to-do without steps counts 0 here and fails. Four open steps are enough,
                     // three are not.
                     const auto open = std::count_if(steps.begin(), steps.end(),
                                                     [](const auto& step) { return !step.isDone; });
                     return open > 3 &&
                            std::any_of(steps.begin(), steps.end(),
                                        [](const auto& step) { return !step.ticksInPlace; });
                   })},
      {"a checklist to-do ticked in the widget a moment ago",
       std::any_of(s.checklist.begin(), s.checklist.end(),
                   [](const auto& c) {
                     // The tick must be less than three seconds old: one at 01:29:58 UTC lasts
                     // until 01:30:01 and passes, one at 01:29:57 ends exactly at 01:30:00 and
                     // does not.
                     return c.isDone && c.widgetCompletedAt &&
                            *c.widgetCompletedAt <= kDemoMoment &&
                            kDemoMoment < *c.widgetCompletedAt + 3;
                   })},
      {"a repeating checklist to-do whose occurrence names its source",
       std::any_of(s.checklist.begin(), s.checklist.end(),
                   [](const auto& c) { return c.occurrence && c.occurrence->sourceTaskID; })},
      {"lunar text for the demo day",
       s.calendarDays && s.calendarDays->contains(dayKey(kDemoMoment)) &&
           s.calendarDays->at(dayKey(kDemoMoment)).lunarMonthDay.has_value()},
      {"a statutory holiday",
       s.calendarDays && std::any_of(s.calendarDays->begin(), s.calendarDays->end(),
                                     [](const auto& entry) {
                                       return entry.second.statutoryStatus == "holiday";
                                     })},
      {"a theme", s.theme.has_value()},
  };
  // EXPECT lets the loop go on, so one run names every row that does not hold.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_TRUE(row.holds);
  }
}

// Every template's symbol draws something with the built bundle's icons: a catalog glyph, an
// asset picture, or a system symbol that the stand-in maps (an unknown name would draw nothing).
TEST_F(ExampleAppGroup, EveryTemplateSymbolDraws) {
  // The bundle is looked for under the working directory, so the test has to be started in the
  // folder that holds it.
  const MingcuteCatalog catalog(platform::foundation::Bundle(fs::current_path() / "bundle"));
  using Form = EventSymbolDrawing::Form;
  for (const auto& t : snapshot().templates) {
    SCOPED_TRACE(t.title + ": " + t.symbol);
    const EventSymbolDrawing drawing = eventSymbolDrawing(catalog, t.symbol);
    // The form decides which field counts: picture for the first two, text for the next two. The
    // text is what gets drawn for a font glyph, but a name still to be looked up for a system
    // symbol.
    switch (drawing.form) {
      case Form::AtlasGlyph:
      case Form::AssetPicture:
        EXPECT_NE(drawing.picture, nullptr);
        break;
      case Form::FontGlyph:
        EXPECT_FALSE(drawing.text.empty());
        break;
      case Form::SystemSymbol:
        EXPECT_TRUE(platform::ui::systemSymbol(drawing.text).has_value());
        break;
      case Form::Nothing:
        ADD_FAILURE() << "draws nothing";
        break;
    }
  }
}

}  // namespace
}  // namespace orvel
