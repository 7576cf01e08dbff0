/*
 * Decides from input mode and flags whether a widget tap acts directly.
 */
#include "model/snapshot/QuickTemplate.h"

namespace orvel::snapshot {

bool QuickTemplate::actsFromWidget() const {
  // An absent flag counts as false.
  if (inputMode == "oneTap") return !needsEntry.value_or(false);
  if (inputMode == "timer") return !tapLogsDuration.value_or(false);
  return false;
}

}  // namespace orvel::snapshot
