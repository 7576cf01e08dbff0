/*
 * Makes repeatable test data: a widget snapshot of roughly a wanted size, its JSON text, and
 * pending request files that refer to its templates and to-dos. A size is first turned into a
 * number of units by encoding trial snapshots; the snapshot is then built from that number and the
 * same seed. Values come from one seeded sequence and dates hang on kGeneratedNow, not on the
 * system clock. The order of draws is therefore part of the result: adding, removing or moving one
 * changes what follows. Failures to encode or write are thrown as std::runtime_error.
 */
#include "bench/SnapshotGenerator.h"

#include <array>
#include <cstdio>
#include <stdexcept>
#include <utility>
#include <vector>

#include <stdlib.h>

#include "model/inbox/Inbox.h"
#include "model/store/SnapshotStore.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/Iso8601.h"
#include "platform/foundation/Json.h"

namespace orvel::bench {

using platform::foundation::AppGroup;
using platform::foundation::Date;
using platform::foundation::DateInterval;
using platform::foundation::Uuid;
namespace fs = platform::foundation;
namespace json = platform::foundation::json;

namespace {

constexpr double kDay = platform::foundation::kSecondsPerDay;

// splitmix64: tiny, fast and the same everywhere (the standard distributions are not).
class Random {
 public:
  // Any seed will do, zero included, since the state moves by a nonzero constant before it is
  // first used.
  explicit Random(std::uint64_t seed) : state_(seed) {}

  // Only the addition changes the state; the shifts and multiplications scramble a copy of it. The
  // arithmetic is unsigned, so overflow wraps by definition and gives the same numbers on each
  // platform.
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }
  // 0 <= value < bound.
  std::int64_t below(std::int64_t bound) {
    // `bound` must be positive: zero would divide by zero, and a negative one would become a huge
    // unsigned number.
    return static_cast<std::int64_t>(next() % static_cast<std::uint64_t>(bound));
  }
  // chance(30) holds for the draws 0 to 29 out of 0 to 99. It takes one number from the sequence
  // whichever way it falls.
  bool chance(int percent) { return below(100) < percent; }
  template <class T, std::size_t N>
  const T& pick(const std::array<T, N>& items) {
    return items[static_cast<std::size_t>(below(N))];
  }
  // A version-4 UUID.
  Uuid uuid() {
    Uuid::Bytes bytes{};
    const std::uint64_t high = next();
    const std::uint64_t low = next();
    for (std::size_t i = 0; i < 8; ++i) {
      // Bytes are taken by shifting rather than by copying memory, so the id does not depend on
      // the machine's byte order.
      bytes[i] = static_cast<std::uint8_t>(high >> (8 * i));
      bytes[8 + i] = static_cast<std::uint8_t>(low >> (8 * i));
    }
    // The upper half of byte 6 becomes the version, so 0xAB turns into 0x4B. The top two bits of
    // byte 8 become binary 10, the variant, so 0xFF turns into 0xBF and 0x05 into 0x85.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);
    return Uuid(bytes);
  }
  // A moment within the `days` days before `kGeneratedNow`, to the millisecond.
  Date pastDate(int days) {
    // Drawn as whole milliseconds: for 60 days below 5,184,000,000, hence from kGeneratedNow
    // itself back to one millisecond short of 60 days.
    return kGeneratedNow -
           static_cast<double>(below(days * platform::foundation::kSecondsPerDay * 1000)) / 1000.0;
  }

 private:
  std::uint64_t state_;
};

constexpr std::array<std::string_view, 8> kSymbols{"drop_line",      "book_2_line", "run_line",
                                                   "quill_pen_line", "moon_line",   "cup_line",
                                                   "pill_line",      "music_line"};
constexpr std::array<std::string_view, 6> kColorRoles{"accent", "sky",  "amber",
                                                      "coral",  "mint", "lavender"};
constexpr std::array<std::string_view, 5> kInputModes{"oneTap", "timer", "number", "rating",
                                                      "note"};
constexpr std::array<std::string_view, 6> kWords{"Water",   "Reading", "Planning",
                                                 "Errands", "Review",  "Stretching"};

std::string title(Random& random, std::string_view prefix, std::int64_t n) {
  return std::string(random.pick(kWords)) + " " + std::string(prefix) + " " + std::to_string(n);
}

snapshot::ColorPair color(Random& random) {
  // Each value has 24 bits, 0 to 0xFFFFFF. Braces evaluate from left to right, so the light color
  // is drawn before the dark one.
  return {.light = static_cast<std::uint32_t>(random.below(0x1000000)),
          .dark = static_cast<std::uint32_t>(random.below(0x1000000))};
}

// "%04d-%02d-%02d" of the day `dayIndex` days after 2024-01-01 (proleptic Gregorian): the date
// part of that day's midnight in UTC, as the ISO 8601 writer gives it.
std::string dayKey(std::int64_t dayIndex) {
  // 54 years of 365 days and 13 leap days lie between 1970-01-01 and 2024-01-01: 19710 + 13 =
  // 19723. Day 59 is thus 2024-02-29.
  constexpr std::int64_t k2024FromUnixEpochDays = 19723;
  const auto midnight = platform::foundation::Date::fromUnixTime(static_cast<double>(
      (k2024FromUnixEpochDays + dayIndex) * platform::foundation::kSecondsPerDay));
  return platform::foundation::iso8601UtcText(midnight).substr(0, 10);
}

snapshot::QuickTemplate makeTemplate(Random& random, std::int64_t n) {
  snapshot::QuickTemplate t;
  t.id = random.uuid();
  t.title = title(random, "template", n);
  t.symbol = random.pick(kSymbols);
  t.colorRole = random.pick(kColorRoles);
  // Taken in turn and not drawn, so the first five templates cover every mode and template 1 is a
  // timer. The running timer in buildSnapshot and the timer requests in writePendingRequests rely
  // on that index.
  t.inputMode = kInputModes[static_cast<std::size_t>(n) % kInputModes.size()];
  t.kind = "kind" + std::to_string(n);
  t.isBuiltIn = n < 3;
  if (random.chance(50)) t.color = color(random);
  // Both a set countdown and a zero one occur among the timers.
  if (t.inputMode == "timer") t.countdownSeconds = random.chance(50) ? 1500 : 0;
  if (t.inputMode == "number") {
    t.numberMeaning = "increment";
    t.numberUnit = "ml";
    // Quarters from 0 to 249.75, which a double holds exactly.
    t.latestNumberValue = static_cast<double>(random.below(1000)) / 4.0;
  }
  t.tapLogsDuration = random.chance(20);
  return t;
}

// Copies the id, kind and input mode of its template and fills in just the fields that go with the
// mode, so a record agrees with the template it names.
snapshot::QuickRecord makeRecord(Random& random, const snapshot::QuickTemplate& t) {
  snapshot::QuickRecord r;
  r.id = random.uuid();
  r.templateID = t.id;
  r.kind = t.kind;
  r.occurredAt = random.pastDate(60);
  r.inputMode = t.inputMode;
  if (t.inputMode == "timer") {
    const double first = static_cast<double>(random.below(3600));
    const double second = static_cast<double>(random.below(3600));
    // The total equals the sum of the two intervals: 1200 and 600 seconds give 1800. The second
    // starts 4000 seconds after the first, which lasts 3599 at most, so they cannot overlap.
    r.durationSeconds = static_cast<std::int64_t>(first + second);
    r.timeIntervals =
        std::vector<DateInterval>{{.start = r.occurredAt, .duration = first},
                                  {.start = r.occurredAt + 4000.0, .duration = second}};
  } else if (t.inputMode == "number") {
    r.numberValue = static_cast<double>(random.below(5000)) / 10.0;
    r.numberMeaning = t.numberMeaning;
    r.numberUnit = t.numberUnit;
  } else if (t.inputMode == "rating") {
    // From 1 to 5, which makes the goodness 0.2 to 1.0.
    r.rating = random.below(5) + 1;
    r.ratingName = "Good";
    r.ratingGoodness = static_cast<double>(*r.rating) / 5.0;
  }
  if (random.chance(10)) r.isAllDay = true;
  return r;
}

snapshot::RecurringOccurrence makeOccurrence(Random& random, Date date) {
  return {.seriesID = random.uuid(), .date = date, .sourceTaskID = random.uuid()};
}

snapshot::AgendaItem makeAgendaItem(Random& random, std::int64_t n,
                                    const std::vector<snapshot::Page>& pages) {
  snapshot::AgendaItem a;
  a.id = random.uuid();
  a.title = title(random, "event", n);
  // Whole hours from 360 before kGeneratedNow to 359 after it, so the items lie on both sides of
  // the present.
  a.scheduledAt = kGeneratedNow + static_cast<double>(random.below(30 * 24) - 15 * 24) * 3600.0;
  // A multiple of 15 from 15 to 120 minutes; the remaining items, about 40 in 100, have no
  // duration.
  if (random.chance(60)) a.durationMinutes = 15 * (random.below(8) + 1);
  a.colorRole = random.pick(kColorRoles);
  a.isDone = random.chance(30);
  a.isAllDay = random.chance(15);
  if (random.chance(30)) a.color = color(random);
  // Goes through the pages in turn by the item's number. `pages` must not be empty, as the
  // remainder would divide by zero.
  if (random.chance(50)) a.pageIDs = std::vector<Uuid>{pages[n % pages.size()].id};
  if (random.chance(25)) {
    a.repeats = true;
    a.occurrence = makeOccurrence(random, a.scheduledAt);
  }
  return a;
}

// Optional parts are drawn independently, so dated and undated, done and open, repeating and
// single items mix. The step count is the caller's choice and shapes how large an item becomes.
snapshot::ChecklistItem makeChecklistItem(Random& random, std::int64_t n, int stepCount) {
  snapshot::ChecklistItem c;
  c.id = random.uuid();
  c.title = title(random, "to-do", n);
  if (random.chance(60)) {
    c.scheduledAt = kGeneratedNow + static_cast<double>(random.below(14 * 24) - 7 * 24) * 3600.0;
    c.scheduledEndAt = *c.scheduledAt + 3600.0;
    c.isAllDay = random.chance(30);
  }
  c.isDone = random.chance(25);
  // An occurrence needs a date even when the item has none; kGeneratedNow stands in then.
  if (random.chance(15))
    c.occurrence = makeOccurrence(random, c.scheduledAt.value_or(kGeneratedNow));
  std::vector<snapshot::ChecklistStep> steps;
  std::int64_t done = 0;
  for (int s = 0; s < stepCount; ++s) {
    snapshot::ChecklistStep step;
    step.id = random.uuid();
    step.title = title(random, "step", s);
    step.isDone = random.chance(40);
    step.ticksInPlace = random.chance(70);
    if (random.chance(20))
      step.progressLabel = std::to_string(s + 1) + "/" + std::to_string(stepCount);
    // Counted while the steps are made, so completedStepCount agrees with their isDone flags.
    done += step.isDone ? 1 : 0;
    steps.push_back(std::move(step));
  }
  c.steps = std::move(steps);
  c.stepCount = stepCount;
  c.completedStepCount = done;
  return c;
}

// The lunar texts, festivals and solar terms follow from the day's index or a draw, not from a
// real lunar calendar. They give the days realistic fields and sizes, and should not be used to
// check dates.
snapshot::CalendarDayDecoration makeCalendarDay(Random& random, std::int64_t dayIndex) {
  snapshot::CalendarDayDecoration d;
  d.dayKey = dayKey(dayIndex);
  d.lunarMonthDay = "二月初" + std::to_string(dayIndex % 10);
  d.lunarDay = "初" + std::to_string(dayIndex % 10);
  d.isLunarFirstDay = dayIndex % 30 == 0;
  if (random.chance(10)) d.festivals.push_back("龙抬头");
  if (dayIndex % 15 == 0) d.solarTerm = "春分";
  if (random.chance(5)) d.statutoryStatus = random.chance(80) ? "holiday" : "workday";
  return d;
}

// The snapshot of `units` units; every part grows in proportion.
OrvelWidgetSnapshot buildSnapshot(std::int64_t units, std::uint64_t seed) {
  // Templates and pages come first because records, record pages, checklists, agenda items and
  // stickers refer to their ids. With 64 units there are 13 templates, 3 pages, 5 checklists, 320
  // records, 128 agenda items and 32 items in the default checklist.
  Random random(seed);
  OrvelWidgetSnapshot s;

  // At least five, even for a single unit, so each input mode is present and index 1 exists.
  for (std::int64_t n = 0; n < 5 + units / 8; ++n) s.templates.push_back(makeTemplate(random, n));

  std::vector<snapshot::Page> pages;
  for (std::int64_t n = 0; n < 2 + units / 40; ++n) {
    pages.push_back({.id = random.uuid(), .title = title(random, "page", n)});
  }
  // Copied, not moved: the local list is still needed for the record pages, checklists and agenda
  // items below.
  s.pages = pages;

  std::vector<snapshot::RecordPage> recordPages;
  for (const auto& page : pages) {
    snapshot::RecordPage recordPage{.id = page.id};
    for (const auto& t : s.templates) {
      // Each template is drawn for each page separately, so one may be on several pages or on
      // none.
      if (random.chance(40)) recordPage.templateIDs.push_back(t.id);
    }
    recordPages.push_back(std::move(recordPage));
  }
  s.recordPages = std::move(recordPages);
  s.defaultRecordPageID = pages.front().id;

  std::vector<snapshot::Checklist> checklists;
  for (std::int64_t n = 0; n < 2 + units / 20; ++n) {
    checklists.push_back({.pageID = pages[static_cast<std::size_t>(n) % pages.size()].id,
                          .planID = random.uuid(),
                          .title = title(random, "checklist", n)});
  }

  OrvelStickerCalendarSummary stickers{.month = kGeneratedNow - 2 * kDay};
  std::map<std::string, snapshot::CalendarDayDecoration> calendarDays;
  for (std::int64_t unit = 0; unit < units; ++unit) {
    for (int r = 0; r < 5; ++r) {
      s.records.push_back(makeRecord(
          random, s.templates[random.below(static_cast<std::int64_t>(s.templates.size()))]));
    }
    // Numbers the items without gaps across units: unit 3 makes items 6 and 7.
    for (int a = 0; a < 2; ++a) s.agenda.push_back(makeAgendaItem(random, 2 * unit + a, pages));
    if (unit % 2 == 0) s.checklist.push_back(makeChecklistItem(random, unit, 3));
    // Dealt out in turn, so the checklists differ in length by one item at most.
    checklists[static_cast<std::size_t>(unit) % checklists.size()].items.push_back(
        makeChecklistItem(random, unit, 2));
    auto day = makeCalendarDay(random, unit);
    // The key is copied before the day is moved from: std::move is only a cast, and the map's pair
    // builds its key first. Each unit has its own day, so no key comes twice.
    calendarDays.emplace(day.dayKey, std::move(day));
    // Dates repeat after 30 units: unit 31 falls one day before kGeneratedNow, like unit 1. Large
    // snapshots therefore have several entries for a date.
    OrvelStickerCalendarSummary::Day sticker{
        .templateID = s.templates[static_cast<std::size_t>(unit) % s.templates.size()].id,
        .date = kGeneratedNow - static_cast<double>(unit % 30) * kDay,
        .recordCount = random.below(4) + 1};
    // One sticker for each record, and the count is taken from the list, so the three fields
    // agree.
    for (std::int64_t i = 0; i < sticker.recordCount; ++i)
      sticker.stickerIDs.push_back(random.uuid());
    sticker.stickerCount = static_cast<std::int64_t>(sticker.stickerIDs.size());
    stickers.days.push_back(std::move(sticker));
  }
  s.checklists = std::move(checklists);
  s.calendarDays = std::move(calendarDays);
  s.stickerCalendar = std::move(stickers);

  s.checklistTitle = "Today";
  s.checklistPlanID = random.uuid();
  s.theme = snapshot::Theme{.accent = color(random),
                            .background = color(random),
                            .ink = color(random),
                            .mutedInk = color(random),
                            .separator = color(random),
                            .overdue = color(random)};
  // A countdown timer that ends after `kGeneratedNow`, so a load keeps it running.
  const auto& timerTemplate = s.templates[1];
  // Started 600 seconds ago with a countdown of 1500, which leaves 900 seconds.
  s.runningTimer = snapshot::RunningTimer{.templateID = timerTemplate.id,
                                          .recordID = random.uuid(),
                                          .occurredAt = kGeneratedNow - 600.0,
                                          .startedAt = kGeneratedNow - 600.0,
                                          .pausedElapsedSeconds = 0,
                                          .countdownSeconds = 1500};
  // The figures fit together: 300 seconds counted before the current segment and 900 since it
  // began make up the 1200 since startedAt.
  s.activeTimer = snapshot::ActiveTimer{.title = "Deep work",
                                        .startedAt = kGeneratedNow - 1200.0,
                                        .pausedElapsedSeconds = 300,
                                        .segmentStartedAt = kGeneratedNow - 900.0};
  s.weekSelectionVersion = 2;
  // Reads recordPages through the optional, so it has to come after that field is filled.
  s.legacyWeekSelection = snapshot::LegacyWeekSelection{.pages = {s.recordPages->front()},
                                                        .defaultTemplateIDs = {s.templates[0].id}};
  s.ledgerDayStartHour = 4;
  s.ledgerFirstWeekday = 2;
  s.showsLunarCalendar = true;
  s.showsStatutoryHolidays = true;
  return s;
}

std::string encode(const OrvelWidgetSnapshot& snapshot) {
  auto bytes = json::encodeDocument(snapshot);
  if (!bytes)
    throw std::runtime_error("generated snapshot does not encode: " + bytes.error().description());
  return std::move(*bytes);
}

// The seed must be the one the final snapshot is built with, as the drawn values affect the
// encoded size. The second round encodes a snapshot already near the target, so a call costs about
// as much as making the final one again.
std::int64_t unitsFor(std::size_t targetBytes, std::uint64_t seed) {
  // Measure a sample, scale, then correct once with the scaled size.
  constexpr std::int64_t kSample = 64;
  std::int64_t units = kSample;
  // If 64 units took 80,000 bytes, a target of 1,048,576 would give 64 * 1,048,576 / 80,000 =
  // 838.9, so 839 units. That overlooks the parts that do not grow with the units; the second
  // round measures at 839 and corrects for them. The last result is not measured again, so the
  // size stays approximate.
  for (int round = 0; round < 2; ++round) {
    const double size = static_cast<double>(encode(buildSnapshot(units, seed)).size());
    // Adding 0.5 rounds to the nearest unit, and the lower limit keeps a tiny or zero target from
    // giving an empty snapshot.
    units = std::max<std::int64_t>(
        1, static_cast<std::int64_t>(
               static_cast<double>(units) * static_cast<double>(targetBytes) / size + 0.5));
  }
  return units;
}

// Turns a failed write into an exception, so that no benchmark goes on with a partly filled
// container.
void check(const platform::foundation::Status& status, const std::string& what) {
  if (!status) throw std::runtime_error("cannot write " + what);
}

template <class Record>
void writeHostRequest(const std::filesystem::path& folder, const Uuid& name, const Record& record) {
  const auto bytes = json::encodeDocument(record);
  if (!bytes) throw std::runtime_error("generated request does not encode");
  check(fs::writeFileAtomically(folder / (name.uuidString() + ".json"), *bytes), folder.string());
}

// Every to-do of the snapshot with its steps: the default checklist, each checklist, the agenda.
struct Todo {
  Uuid id{};
  std::optional<snapshot::RecurringOccurrence> occurrence{};
  std::vector<Uuid> steps{};
};

// Agenda items are added without steps, so step completions can only refer to items from the
// checklists.
std::vector<Todo> todos(const OrvelWidgetSnapshot& snapshot) {
  std::vector<Todo> out;
  const auto add = [&](const snapshot::ChecklistItem& item) {
    Todo todo{.id = item.id, .occurrence = item.occurrence};
    // value_or returns a copy, which the loop keeps alive until it ends; an item without a list
    // yields no steps.
    for (const auto& step : item.steps.value_or(std::vector<snapshot::ChecklistStep>{})) {
      todo.steps.push_back(step.id);
    }
    out.push_back(std::move(todo));
  };
  for (const auto& item : snapshot.checklist) add(item);
  for (const auto& list : snapshot.checklists.value_or(std::vector<snapshot::Checklist>{})) {
    for (const auto& item : list.items) add(item);
  }
  for (const auto& a : snapshot.agenda) out.push_back({.id = a.id, .occurrence = a.occurrence});
  return out;
}

}  // namespace

OrvelWidgetSnapshot generateSnapshot(std::size_t targetBytes, std::uint64_t seed) {
  return buildSnapshot(unitsFor(targetBytes, seed), seed);
}

std::string generateSnapshotJson(std::size_t targetBytes, std::uint64_t seed) {
  return encode(generateSnapshot(targetBytes, seed));
}

void writePendingRequests(const AppGroup& group, const OrvelWidgetSnapshot& snapshot,
                          std::size_t count, std::uint64_t seed) {
  // Changes the seed so the requests do not replay the snapshot's sequence. With an equal seed the
  // first request would get the same id as the first template.
  Random random(seed ^ 0x5eed5eed5eed5eedull);
  const auto recordFolder = quickRecordInboxURL(group);
  const auto timerFolder = quickTimerInboxURL(group);
  const auto actionFolder = quickActionInboxURL(group);
  if (!recordFolder || !timerFolder || !actionFolder) {
    throw std::runtime_error("no app group container");
  }
  for (const auto& folder : {*recordFolder, *timerFolder, *actionFolder}) {
    // The folders are made before the loop because the requests are written straight into them.
    check(fs::createDirectories(folder), folder.string());
  }
  // Needs at least two templates: one is picked at random, which an empty list would turn into a
  // division by zero, and timer requests use index 1.
  const auto& templates = snapshot.templates;
  const auto pickTemplate = [&] {
    return templates[static_cast<std::size_t>(
        random.below(static_cast<std::int64_t>(templates.size())))];
  };
  const auto allTodos = todos(snapshot);
  // The two positions advance separately, so one to-do can get both a completion and a step
  // completion.
  std::size_t nextTodo = 0;
  std::size_t nextStepTodo = 0;
  const auto requestedAt = [&] {
    // Within the ten minutes up to kGeneratedNow: 0 to 599.999 seconds earlier.
    return kGeneratedNow - static_cast<double>(random.below(600000)) / 1000.0;
  };

  for (std::size_t i = 0; i < count; ++i) {
    // The five kinds take turns, so 1000 requests make 200 of each and a smaller count still mixes
    // them.
    switch (i % 5) {
      case 0: {
        const OrvelWidgetRecordRequest request{.id = random.uuid(),
                                               .quickTemplate = pickTemplate(),
                                               .occurredAt = requestedAt(),
                                               .workspacePageID = std::nullopt};
        writeHostRequest(*recordFolder, request.id, request);
        break;
      }
      case 1: {
        const OrvelWidgetTimerRequest request{.id = random.uuid(),
                                              .quickTemplate = templates[1],
                                              .starts = random.chance(50),
                                              .requestedAt = requestedAt(),
                                              .workspacePageID = std::nullopt};
        writeHostRequest(*timerFolder, request.id, request);
        break;
      }
      case 2: {
        // Each to-do once (the file is named by it); past the last, to-dos the snapshot lacks.
        Todo todo{.id = random.uuid()};
        // The random id above is drawn even when it is replaced here, so the later draws do not
        // depend on how many to-dos the snapshot has.
        if (nextTodo < allTodos.size()) todo = allTodos[nextTodo++];
        // Drawn one by one: the order of function arguments is unspecified.
        const bool isDone = random.chance(70);
        const Date at = requestedAt();
        check(writeTaskCompletion(group, todo.id, isDone, at, todo.occurrence),
              "a to-do completion");
        break;
      }
      case 3: {
        // Moves to the next to-do that has steps. The bound is tested first, so the list is not
        // read past its end.
        while (nextStepTodo < allTodos.size() && allTodos[nextStepTodo].steps.empty()) {
          ++nextStepTodo;
        }
        Uuid taskID = random.uuid();
        Uuid stepID = random.uuid();
        // Uses the first step of each such to-do once; after the last, the two random ids remain
        // and name a to-do and a step of no known item.
        if (nextStepTodo < allTodos.size()) {
          taskID = allTodos[nextStepTodo].id;
          stepID = allTodos[nextStepTodo].steps.front();
          ++nextStepTodo;
        }
        const bool isDone = random.chance(50);
        const Date at = requestedAt();
        check(writeStepCompletion(group, taskID, stepID, isDone, at), "a step completion");
        break;
      }
      default: {
        OrvelWidgetQuickAction action;
        action.id = random.uuid();
        action.recordID = random.uuid();
        action.quickTemplate = pickTemplate();
        // About 85 in 100 record something and the others cancel. Both ids are drawn afresh, so a
        // cancellation does not point at an earlier action.
        action.kind = random.chance(85) ? OrvelWidgetQuickAction::Kind::record
                                        : OrvelWidgetQuickAction::Kind::cancel;
        action.date = requestedAt();
        action.isApplied = random.chance(20);
        check(writeQuickAction(group, action), "a quick action");
        break;
      }
    }
  }
}

BenchContainer::BenchContainer() {
  // mkdtemp replaces the six X in place with characters that make the name unique, so it needs a
  // writable string, which afterwards holds the path of the folder it created.
  std::string pattern = (std::filesystem::temp_directory_path() / "orvel-bench-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
  group_ = AppGroup(path_);
}

BenchContainer::~BenchContainer() {
  // The overload with an error code does not throw, as a destructor must not; a folder that cannot
  // be removed is left behind.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

// Stores the text as it is given, without parsing it, under the key kSnapshotDefaultsKey in the
// group's shared defaults. A further call writes to the same key.
void BenchContainer::publishSnapshot(std::string_view json) const {
  const auto defaults = group_.sharedDefaults();
  if (!defaults) throw std::runtime_error("no shared defaults");
  check(defaults->setData(kSnapshotDefaultsKey, json), "the snapshot");
}

}  // namespace orvel::bench
