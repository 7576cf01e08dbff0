/*
 * Supplies the planning tests with their example snapshot by passing ORVEL_SOURCE_DIR to
 * exampleSnapshotOf, so a test needs no path of its own.
 */
#include "PlanningTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "platform/foundation/FileSystem.h"
#include "platform/foundation/Json.h"
#include "tests/support/SnapshotFixtures.h"

namespace orvel::test_support {

std::shared_ptr<const OrvelWidgetSnapshot> exampleSnapshot() {
  return exampleSnapshotOf(ORVEL_SOURCE_DIR);
}

}  // namespace orvel::test_support
