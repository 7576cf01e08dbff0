#pragma once

// What the providers of `OrvelWidgetEntry` share: one snapshot load per request, the tap-reload
// step of the planning timelines, and turning a list of moments into entries.

#include <memory>
#include <vector>

#include "intents/Services.h"
#include "model/OrvelWidgetSnapshot.h"
#include "platform/foundation/Date.h"

namespace orvel {

// `loadSnapshot` once, as the immutable value every entry of the request shares.
[[nodiscard]] std::shared_ptr<const OrvelWidgetSnapshot> loadSharedSnapshot(
    const Services& services);

// Lets a due tap-reload marker fire (reloading the kinds it names, in stored order), then reads
// the clock again: the moment the timeline is built for.
[[nodiscard]] platform::foundation::Date fireDueTapReload(const Services& services);

// One entry per moment, in order, each from `build(moment)`.
template <class Build>
[[nodiscard]] auto entriesAt(const std::vector<platform::foundation::Date>& moments,
                             Build&& build) {
  std::vector<decltype(build(moments.front()))> entries;
  entries.reserve(moments.size());
  for (const platform::foundation::Date moment : moments) entries.push_back(build(moment));
  return entries;
}

}  // namespace orvel
