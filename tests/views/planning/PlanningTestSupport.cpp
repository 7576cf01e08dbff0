#include "PlanningTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "platform/foundation/FileSystem.h"
#include "platform/foundation/Json.h"
#include "tests/support/PinnedTextService.h"
#include "tests/support/SnapshotFixtures.h"

namespace orvel::test_support {

const platform::ui::TextService& pinnedTextService() {
  return pinnedTextServiceOf(ORVEL_SOURCE_DIR);
}

std::shared_ptr<const OrvelWidgetSnapshot> exampleSnapshot() {
  return exampleSnapshotOf(ORVEL_SOURCE_DIR);
}

platform::foundation::Uuid uuidOf(char digit) { return uuidOfDigit(digit); }

}  // namespace orvel::test_support
