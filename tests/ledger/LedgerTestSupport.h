#pragma once

// Builders shared by the ledger query tests: agenda items named by small numbers, and the
// numbers of a result list, so that a case reads as "items 1 and 3, in that order".

#include <cstdint>
#include <iomanip>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "model/OrvelWidgetSnapshot.h"
#include "platform/foundation/Uuid.h"
#include "tests/support/TestUuid.h"
#include "tests/support/UtcDate.h"

namespace platform::foundation {

// Failures show moments as seconds since the reference date.
inline void PrintTo(const Date& date, std::ostream* out) {
  *out << std::fixed << std::setprecision(3) << date.timeIntervalSinceReferenceDate() << " s";
}

}  // namespace platform::foundation

namespace orvel::test_support {

// An open agenda item on every page; `start` is a UTC moment ("2026-03-05T14:00:00Z").
inline snapshot::AgendaItem agendaItem(int n, const char* start,
                                       std::optional<std::int64_t> minutes = std::nullopt,
                                       bool allDay = false) {
  snapshot::AgendaItem item;
  item.id = testUuid(n);
  item.title = "Item " + std::to_string(n);
  item.scheduledAt = utcDate(start);
  item.durationMinutes = minutes;
  item.colorRole = "blue";
  item.isAllDay = allDay;
  return item;
}

// A UTC moment, or none.
inline std::optional<platform::foundation::Date> optionalDate(std::optional<const char*> text) {
  if (!text) return std::nullopt;
  return utcDate(*text);
}

inline OrvelWidgetSnapshot snapshotWith(std::vector<snapshot::AgendaItem> agenda,
                                        std::optional<std::int64_t> startHour = std::nullopt) {
  OrvelWidgetSnapshot snapshot = OrvelWidgetSnapshot::empty();
  snapshot.agenda = std::move(agenda);
  snapshot.ledgerDayStartHour = startHour;
  return snapshot;
}

// The numbers of the items, in order; items that share a number are told apart by title.
inline std::vector<int> numbers(const std::vector<snapshot::AgendaItem>& items) {
  std::vector<int> out;
  for (const auto& item : items) out.push_back(item.id.bytes()[15] | (item.id.bytes()[14] << 8));
  return out;
}

inline std::vector<std::string> titles(const std::vector<snapshot::AgendaItem>& items) {
  std::vector<std::string> out;
  for (const auto& item : items) out.push_back(item.title);
  return out;
}

}  // namespace orvel::test_support
