/*
 * Folds the fields that equality compares into one seed, so equal occurrences hash alike.
 */
#include "model/snapshot/RecurringOccurrence.h"

#include "model/snapshot/HashCombine.h"

std::size_t std::hash<orvel::snapshot::RecurringOccurrence>::operator()(
    const orvel::snapshot::RecurringOccurrence& occurrence) const noexcept {
  using platform::foundation::Uuid;
  std::size_t seed = 0;
  orvel::snapshot::hashCombine(seed, std::hash<Uuid>{}(occurrence.seriesID));
  orvel::snapshot::hashCombine(seed, std::hash<platform::foundation::Date>{}(occurrence.date));
  // An absent ID folds in 0 and ends at three folds; a present one folds in 1, then itself, making
  // four.
  orvel::snapshot::hashCombine(seed, occurrence.sourceTaskID ? 1 : 0);
  if (occurrence.sourceTaskID) {
    orvel::snapshot::hashCombine(seed, std::hash<Uuid>{}(*occurrence.sourceTaskID));
  }
  return seed;
}
