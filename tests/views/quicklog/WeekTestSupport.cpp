/*
 * Builds quick-log templates and records for tests by layering: the number template starts from
 * the general template, and the timer and number records start from the plain counting record and
 * fill in a few more fields. Template and records derive their UUID from the digit in the same
 * way, so passing the same digit to both is what joins them.
 */
#include "WeekTestSupport.h"

#include <utility>

namespace orvel::test_support {

OrvelWidgetSnapshot::QuickTemplate weekTemplate(char digit, std::string inputMode) {
  // The fields are initialised in the order written, so the title copies the mode before the last
  // field moves it away. Digit '3' with mode "timer" gives the title "timer 3".
  return OrvelWidgetSnapshot::QuickTemplate{.id = uuidOfDigit(digit),
                                            .title = inputMode + " " + std::string(1, digit),
                                            .symbol = "star",
                                            .colorRole = "accent",
                                            .kind = "custom",
                                            .inputMode = std::move(inputMode)};
}

OrvelWidgetSnapshot::QuickTemplate numberTemplate(char digit, std::optional<std::string> meaning,
                                                  std::optional<std::string> unit) {
  OrvelWidgetSnapshot::QuickTemplate quickTemplate = weekTemplate(digit, "number");
  quickTemplate.numberMeaning = std::move(meaning);
  quickTemplate.numberUnit = std::move(unit);
  return quickTemplate;
}

OrvelWidgetSnapshot::QuickRecord countRecord(char digit, platform::foundation::Date at) {
  return OrvelWidgetSnapshot::QuickRecord{
      .templateID = uuidOfDigit(digit), .kind = "custom", .occurredAt = at};
}

OrvelWidgetSnapshot::QuickRecord timerRecord(char digit, platform::foundation::Date at,
                                             std::int64_t seconds) {
  // The base record leaves the input mode unset, so it must be set here along with the duration.
  OrvelWidgetSnapshot::QuickRecord record = countRecord(digit, at);
  record.inputMode = "timer";
  record.durationSeconds = seconds;
  return record;
}

OrvelWidgetSnapshot::QuickRecord numberRecord(char digit, platform::foundation::Date at,
                                              double value, std::optional<std::string> meaning,
                                              std::optional<std::string> unit) {
  OrvelWidgetSnapshot::QuickRecord record = countRecord(digit, at);
  record.inputMode = "number";
  record.numberValue = value;
  record.numberMeaning = std::move(meaning);
  record.numberUnit = std::move(unit);
  return record;
}

}  // namespace orvel::test_support
