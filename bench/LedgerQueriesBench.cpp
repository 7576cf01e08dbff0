// The agenda summary, the timeline lanes and the timeline reload dates on snapshots of 1,000 and
// 10,000 to-dos, built in code from a fixed seed. Google Benchmark fits the growth and reports it
// (expected: no faster than n log n).
#include <cstdint>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "ledger/Agenda.h"
#include "ledger/Timeline.h"
#include "ledger/TimelineReloadDates.h"
#include "model/OrvelWidgetSnapshot.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/Date.h"
#include "platform/foundation/Uuid.h"

namespace {

using orvel::OrvelWidgetSnapshot;
using platform::foundation::Calendar;
using platform::foundation::Date;
using platform::foundation::DateInterval;
using platform::foundation::Uuid;

// Thursday 5 March 2026, 10:03:20 in New York.
constexpr Date kNow{794415800.0};
constexpr double kMinute = 60.0;
// A host app publishes about two weeks of its ledger around today.
constexpr std::int64_t kSpanMinutes = 14 * 24 * 60;

Uuid numberedID(std::uint64_t n, std::uint8_t kind) {
  Uuid::Bytes bytes{};
  bytes[0] = kind;
  for (int i = 0; i < 8; ++i) bytes[15 - i] = static_cast<std::uint8_t>(n >> (8 * i));
  return Uuid(bytes);
}

// `count` to-dos within a week either side of now, on the minute: timed ones of many lengths,
// moments, all-day and day-long items, done, just ticked, on a few pages, some repeating, some ids
// twice.
OrvelWidgetSnapshot agendaSnapshot(std::int64_t count) {
  std::mt19937_64 random(20260305);
  OrvelWidgetSnapshot snapshot = OrvelWidgetSnapshot::empty();
  snapshot.ledgerDayStartHour = 4;
  snapshot.agenda.reserve(static_cast<std::size_t>(count));
  for (std::int64_t n = 0; n < count; ++n) {
    const std::uint64_t draw = random();
    OrvelWidgetSnapshot::AgendaItem item;
    item.id = numberedID(
        draw % 50 == 0 && n > 0 ? static_cast<std::uint64_t>(n - 1) : static_cast<std::uint64_t>(n),
        1);
    item.title = "To-do " + std::to_string(n);
    item.scheduledAt =
        kNow +
        static_cast<double>(static_cast<std::int64_t>(random() % kSpanMinutes) - kSpanMinutes / 2) *
            kMinute;
    switch (draw % 8) {
      case 0:
        break;  // a moment
      case 1:
        item.isAllDay = true;
        break;
      case 2:
        item.durationMinutes = 1500;
        break;
      default:
        item.durationMinutes = static_cast<std::int64_t>(5 + (draw >> 8) % 180);
        break;
    }
    item.colorRole = "blue";
    item.isDone = (draw >> 16) % 5 == 0;
    if (item.isDone && (draw >> 20) % 4 == 0) item.widgetCompletedAt = kNow - 1.0;
    if ((draw >> 24) % 3 == 0) {
      item.pageIDs = std::vector<Uuid>{numberedID((draw >> 28) % 4, 2)};
    }
    if ((draw >> 32) % 10 == 0) {
      item.repeats = true;
      item.occurrence = OrvelWidgetSnapshot::RecurringOccurrence{
          numberedID((draw >> 36) % 40, 3), item.scheduledAt, {}};
    }
    snapshot.agenda.push_back(std::move(item));
  }
  return snapshot;
}

const Calendar& newYork() {
  static const Calendar calendar("America/New_York", "en_US");
  return calendar;
}

void BM_AgendaDaySummary(benchmark::State& state) {
  const OrvelWidgetSnapshot snapshot = agendaSnapshot(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        orvel::agendaDaySummary(snapshot, kNow, std::nullopt, newYork(), state.range(0) % 2 == 0));
  }
  state.SetComplexityN(state.range(0));
}

void BM_TimelineLayout(benchmark::State& state) {
  const OrvelWidgetSnapshot snapshot = agendaSnapshot(state.range(0));
  const DateInterval window =
      orvel::timelineWindow(snapshot, 8, kNow, std::nullopt, std::nullopt, newYork());
  const orvel::TimelineExtent extent = [&](const OrvelWidgetSnapshot::AgendaItem& item) {
    return orvel::isMoment(item) ? 20 * kMinute : 3 * kMinute;
  };
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        orvel::timelineLayout(snapshot, window, std::nullopt, 3, extent, newYork()));
  }
  state.SetComplexityN(state.range(0));
}

void BM_TimelineReloadDates(benchmark::State& state) {
  const OrvelWidgetSnapshot snapshot = agendaSnapshot(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(orvel::timelineReloadDates(snapshot, kNow, std::nullopt,
                                                        kNow + 30 * kMinute, 5, newYork()));
  }
  state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_AgendaDaySummary)->Arg(1000)->Arg(10000)->Complexity(benchmark::oNLogN);
BENCHMARK(BM_TimelineLayout)->Arg(1000)->Arg(10000)->Complexity(benchmark::oNLogN);
BENCHMARK(BM_TimelineReloadDates)->Arg(1000)->Arg(10000)->Complexity(benchmark::oNLogN);

}  // namespace

BENCHMARK_MAIN();
