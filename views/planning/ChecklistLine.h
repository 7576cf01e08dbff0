#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "model/OrvelWidgetSnapshot.h"

namespace orvel {

// The to-do of a checklist line.
struct ChecklistTaskLine {
  OrvelWidgetSnapshot::ChecklistItem item{};
  bool operator==(const ChecklistTaskLine&) const = default;
};

// One small step shown under its to-do, with the number of the to-do's open steps that the
// widget knows of (shown or not), from which the list works out the "more steps" count of its
// last step line.
struct ChecklistStepLine {
  OrvelWidgetSnapshot::ChecklistItem item{};
  OrvelWidgetSnapshot::ChecklistStep step{};
  std::int64_t openTotal = 0;
  bool operator==(const ChecklistStepLine&) const = default;
};

// One line of the checklist widget's list: a to-do, or one small step shown under its to-do.
struct ChecklistLine {
  using Task = ChecklistTaskLine;
  using Step = ChecklistStepLine;

  std::variant<Task, Step> value{};

  [[nodiscard]] static ChecklistLine task(OrvelWidgetSnapshot::ChecklistItem item);
  [[nodiscard]] static ChecklistLine step(OrvelWidgetSnapshot::ChecklistItem item,
                                          OrvelWidgetSnapshot::ChecklistStep step,
                                          std::int64_t openTotal);

  [[nodiscard]] bool isTask() const { return std::holds_alternative<Task>(value); }
  // The step line's payload; null for a to-do line.
  [[nodiscard]] const Step* asStep() const { return std::get_if<Step>(&value); }
  // The to-do of either kind of line.
  [[nodiscard]] const OrvelWidgetSnapshot::ChecklistItem& item() const;

  // The line's identity across entries: the to-do's upper-case UUID text, followed for a step
  // line by "|" and the step's.
  [[nodiscard]] std::string id() const;

  bool operator==(const ChecklistLine&) const = default;
};

}  // namespace orvel
