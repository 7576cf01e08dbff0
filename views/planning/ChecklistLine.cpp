/*
 * Builds the two kinds of checklist line and answers for either kind which to-do it belongs to and
 * what its identity is.
 */
#include "views/planning/ChecklistLine.h"

#include <utility>

namespace orvel {

ChecklistLine ChecklistLine::task(OrvelWidgetSnapshot::ChecklistItem item) {
  return ChecklistLine{Task{std::move(item)}};
}

ChecklistLine ChecklistLine::step(OrvelWidgetSnapshot::ChecklistItem item,
                                  OrvelWidgetSnapshot::ChecklistStep step, std::int64_t openTotal) {
  return ChecklistLine{Step{std::move(item), std::move(step), openTotal}};
}

const OrvelWidgetSnapshot::ChecklistItem& ChecklistLine::item() const {
  if (const Step* line = asStep()) return line->item;
  // The variant has just two alternatives, so a line that is no step holds a Task.
  return std::get<Task>(value).item;
}

std::string ChecklistLine::id() const {
  std::string text = item().id.uuidString();
  // The to-do's id stays in front, so a step line never shares its to-do line's identity.
  if (const Step* line = asStep()) text += "|" + line->step.id.uuidString();
  return text;
}

}  // namespace orvel
