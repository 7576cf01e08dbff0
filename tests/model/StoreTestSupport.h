#pragma once

// Small builders shared by the store's tests: a container in a temporary folder, templates,
// and the fixed identifiers the cases name.

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "model/OrvelWidgetSnapshot.h"
#include "platform/foundation/AppGroup.h"
#include "platform/foundation/Date.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/Uuid.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestUuid.h"

namespace orvel::test_support {

// Seconds since 2001-01-01 UTC.
inline platform::foundation::Date at(double seconds) { return platform::foundation::Date(seconds); }

inline snapshot::QuickTemplate quickTemplate(int n, std::string inputMode = "oneTap",
                                             std::optional<std::int64_t> countdownSeconds = {}) {
  snapshot::QuickTemplate t;
  t.id = testUuid(n);
  t.title = "Template " + std::to_string(n);
  t.symbol = "drop";
  t.colorRole = "blue";
  t.kind = "kind" + std::to_string(n);
  t.inputMode = std::move(inputMode);
  t.countdownSeconds = countdownSeconds;
  return t;
}

template <class T>
std::string encoded(const T& value) {
  return *platform::foundation::json::encodeDocument(value);
}

// An app group whose container is a fresh temporary folder.
struct StoreFolder {
  TemporaryFolder tmp;
  platform::foundation::AppGroup group{tmp.path()};

  [[nodiscard]] platform::foundation::SharedDefaults defaults() const {
    return *group.sharedDefaults();
  }
  void publish(const OrvelWidgetSnapshot& snapshot) const {
    ASSERT_TRUE(defaults().setData("orvel.widgets.snapshot.v1", encoded(snapshot)));
  }
  void writeFile(const std::filesystem::path& relative, std::string_view bytes) const {
    tmp.writeFile(relative, bytes);
  }
};

}  // namespace orvel::test_support
