#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/Calendar.h"
#include "platform/foundation/Date.h"
#include "platform/foundation/Uuid.h"

namespace orvel {

// The URLs through which a tap in a widget opens the host app at a place. Hosts in use:
// "today", "task", "new-task", "record", "record-history", "new-record" (and "ledger" through
// `ledgerLink`).

// "orvel://<host>" with the query items "id", "plan" and "page", in this order, each only when
// given (upper-case UUID texts); a page equal to the all-pages identifier is left out. Without
// items there is no "?". A host that cannot stand in a URL (empty, or anything but ASCII
// letters, digits, "-" and ".") gives `todayLink()`.
[[nodiscard]] std::string deepLink(
    std::string_view host, const std::optional<platform::foundation::Uuid>& id = std::nullopt,
    const std::optional<platform::foundation::Uuid>& plan = std::nullopt,
    const std::optional<platform::foundation::Uuid>& page = std::nullopt);

// "orvel://record-history?id=<template>&day=yyyy-MM-dd", the day written by `makeDayFormatter`
// in the time zone of `current` (the current calendar).
[[nodiscard]] std::string recordHistoryURL(const platform::foundation::Uuid& templateID,
                                           platform::foundation::Date day,
                                           const platform::foundation::Calendar& current);

// "orvel://today", built once.
[[nodiscard]] const std::string& todayLink();

// "orvel://ledger", built once.
[[nodiscard]] const std::string& ledgerLink();

}  // namespace orvel
