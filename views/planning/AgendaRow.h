#pragma once

#include "model/OrvelWidgetSnapshot.h"
#include "platform/ui/View.h"
#include "widgets/WidgetPalette.h"

namespace orvel {

// One to-do of the agenda list, exactly `height` high: the check control, then a link to the
// to-do holding its title (one line), a repeat mark for a repeating to-do and, for a timed
// to-do, its time text, which may wrap. Formats the time in the environment's calendar.
struct AgendaRow {
  static constexpr double kRepeatMarkSize = 10;

  OrvelWidgetSnapshot::AgendaItem item{};
  double height = 44;
  double titleSize = 14;
  double timeTextSize = 11;
  WidgetPalette palette{};

  [[nodiscard]] platform::ui::View body() const;
};

}  // namespace orvel
