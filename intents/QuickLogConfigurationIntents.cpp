/*
 * Resolves which page a quick-log widget shows for its size, and lists the parameters for the
 * quick-log and week intents. The small and large sizes prefer a page of their own and fall back
 * to the shared one, and the summary follows the same split by family. The week summary varies
 * with the cell shape instead.
 */
#include "intents/QuickLogConfigurationIntents.h"

#include "platform/appintents/ParameterSummary.h"

namespace orvel {

using platform::appintents::ParameterSummary;
using platform::foundation::Uuid;
using platform::widgetkit::WidgetFamily;

namespace {

// An unset page gives no identifier, so callers need not test for it first.
std::optional<Uuid> idOf(const std::optional<WidgetPageEntity>& page) {
  if (!page) return std::nullopt;
  return page->id;
}

}  // namespace

std::optional<Uuid> QuickRecordWidgetIntent::pageID(WidgetFamily family) const {
  switch (family) {
    case WidgetFamily::systemSmall:
      // What counts is whether a small page is chosen at all, so choosing all pages there also
      // wins over `page`.
      return smallPage ? idOf(smallPage) : idOf(page);
    case WidgetFamily::systemLarge:
      return largePage ? idOf(largePage) : idOf(page);
    case WidgetFamily::systemMedium:
      // Leaves the switch for the shared return, which also serves any family not named above.
      break;
  }
  return idOf(page);
}

std::vector<std::string> QuickRecordWidgetIntent::parameterSummary(
    std::optional<WidgetFamily> family) const {
  using I = QuickRecordWidgetIntent;
  using Summary = ParameterSummary<I>;
  static const Summary summary = Summary::switchOnFamily(
      {{WidgetFamily::systemSmall, appearanceSummary(Summary::of(&I::smallPage))},
       {WidgetFamily::systemLarge, appearanceSummary(Summary::of(&I::largePage))}},
      appearanceSummary(Summary::of(&I::page)));
  return summary.parameterNames(*this, family);
}

std::vector<std::string> QuickRecordWeekWidgetIntent::parameterSummary(
    std::optional<WidgetFamily> family) const {
  using I = QuickRecordWeekWidgetIntent;
  using Summary = ParameterSummary<I>;
  // Two choices are nested: the cell shape outside, the background style inside. With the
  // defaults, plus and standard, the list is records, cellShape, backgroundStyle.
  static const Summary summary =
      Summary::when(&I::cellShape, WidgetHeatCellShape::plus,
                    appearanceSummary(Summary::of(&I::records, &I::cellShape)),
                    appearanceSummary(Summary::of(&I::records, &I::cellShape, &I::showValues)));
  return summary.parameterNames(*this, family);
}

}  // namespace orvel
