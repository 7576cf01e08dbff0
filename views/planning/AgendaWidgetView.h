#pragma once

#include "ledger/AgendaState.h"
#include "platform/ui/TextStyle.h"
#include "platform/ui/View.h"
#include "widgets/OrvelWidgetEntry.h"
#include "widgets/WidgetPalette.h"

namespace orvel {

// The "Ledger agenda" widget: the entry's day as a header that opens the ledger, the lunar and
// holiday line, the overdue line, the overdue and completed counts, and the list of the day's
// to-dos. Small widgets stack all of it; medium and large ones put a date column (with the plus
// button at its foot in large) beside the list. Works out the day once per drawing from the
// entry alone, at the entry's date, in the environment's calendar.
struct AgendaWidgetView {
  OrvelWidgetEntry entry{};
  platform::ui::ScaledMetric countSize{11, platform::ui::TextStyle::Caption};

  [[nodiscard]] platform::ui::View body() const;
};

// The content function of the agenda widget's declaration.
[[nodiscard]] platform::ui::View agendaWidgetView(const OrvelWidgetEntry& entry);

// The width of the wide layout's date column for a content width: 0.3 of it, kept within 96
// and 120 points.
[[nodiscard]] double agendaDateColumnWidth(double contentWidth);

// "Overdue 2 · Completed 1", one accessibility element.
[[nodiscard]] platform::ui::View agendaCountsLine(const AgendaState& state,
                                                  const WidgetPalette& palette, double fontSize,
                                                  bool reduceMotion);

}  // namespace orvel
