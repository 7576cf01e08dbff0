/*
 * Draws the overdue strip in two steps: the height comes from the font alone, the content from the
 * width found at layout. `body` reads text size and motion settings, fixes the height with
 * `overdueLineHeight`, then passes the measured width to `content`. There `overdueChipWidth`
 * decides: a width means chips of that width, no value means bars.
 */
#include "views/planning/AgendaOverdueLine.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "platform/foundation/LocalizedString.h"
#include "platform/ui/EnvironmentKeys.h"
#include "platform/ui/ProposedSize.h"
#include "views/planning/AgendaTaskLink.h"
#include "views/planning/LayoutMeasurer.h"
#include "views/planning/RepeatMark.h"
#include "widgets/DeepLink.h"
#include "widgets/WidgetPalette.h"

namespace orvel {

using namespace platform::ui;
using platform::foundation::localizedFormat;
using Item = OrvelWidgetSnapshot::AgendaItem;

namespace {

constexpr double kMinimumHeight = 22;
constexpr double kRepeatMarkSize = 8;
constexpr Animation kLineAnimation{.curve = Animation::Curve::EaseOut, .duration = 0.24};

View colorBar(const Item& item, const WidgetPalette& palette) {
  return Fill(RoundedRectangle(1, RoundedCornerStyle::Continuous),
              palette.markColor(item.color, item.isDone))
      .frame(3, 12)
      .widgetAccentable()
      .accessibilityHidden();
}

View chip(const Item& item, const WidgetPalette& palette, double fontSize, double width,
          double height) {
  // A missing `repeats` counts as not repeating.
  const View repeatMark =
      If(item.repeats.value_or(false), [] { return RepeatMark{.size = kRepeatMarkSize}.body(); });
  // The content shape covers the full frame, so the empty space beside a short title also opens
  // the to-do.
  return HStack(VerticalAlignment::Center, 4,
                {colorBar(item, palette),
                 Text(item.title).font(Font::system(fontSize)).lineLimit(1), repeatMark})
      .foregroundStyle(palette.mutedTextColor())
      .frame(width, height, Alignment::leading)
      .contentShape(Rectangle());
}

}  // namespace

double overdueLineHeight(double fontSize, const TextMeasurer& measurer) {
  // A text line of 12.3 gives 13 + 2 = 15, raised to 22; one of 21.2 gives 24.
  const double line = std::ceil(measurer.metrics(Font::system(fontSize)).lineHeight()) + 2;
  return std::max(line, kMinimumHeight);
}

std::optional<double> overdueChipWidth(std::size_t count, double width) {
  if (count != 1 && count != 2) return std::nullopt;
  const double n = static_cast<double>(count);
  // Two items in 60 points get (60 - 5) / 2 = 27.5 each and show as chips; in 52 points they would
  // get 23.5, so bars are drawn.
  const double share = (width - AgendaOverdueLine::kChipSpacing * (n - 1)) / n;
  // Negated so that a width that is no number also falls back to bars.
  if (!(share >= AgendaOverdueLine::kMinimumChipWidth)) return std::nullopt;
  return share;
}

View AgendaOverdueLine::body() const {
  const AgendaOverdueLine line = *this;
  return EnvironmentReader([line](const EnvironmentValues& env) {
    const double fontSize = line.fontSize.value(env.get<DynamicTypeSizeKey>());
    const bool reduceMotion = env.get<ReduceMotionKey>();
    // Worked out before the geometry reader, whose outer frame needs it to hold the strip to one
    // line.
    const double height = overdueLineHeight(fontSize, layoutMeasurer(env));
    return GeometryReader([line, fontSize, height, reduceMotion](Size size) {
             return Group({line.content(size.width, fontSize, height, reduceMotion)})
                 .frame(FlexibleFrame{.maxWidth = kInfinity, .alignment = Alignment::leading})
                 .animation(reduceMotion ? std::nullopt : std::optional<Animation>(kLineAnimation),
                            agendaItemsIdentity(line.items));
           })
        .frame(std::nullopt, height);
  });
}

View AgendaOverdueLine::content(double width, double fontSize, double height,
                                bool reduceMotion) const {
  if (const auto chipWidth = overdueChipWidth(items.size(), width)) {
    std::vector<View> chips;
    for (const Item& item : items) {
      chips.push_back(Link(agendaTaskLink(item), chip(item, palette, fontSize, *chipWidth, height))
                          .transition(reduceMotion ? Transition::Identity : Transition::Opacity));
    }
    return HStack(VerticalAlignment::Center, kChipSpacing, std::move(chips));
  }
  std::vector<View> bars;
  // Counts past the bar limit: seven items with one done draw five bars but are announced as 6
  // overdue. The bars themselves are hidden from accessibility, so this label is all that is read
  // out.
  std::int64_t open = 0;
  for (const Item& item : items) {
    if (!item.isDone) ++open;
    if (bars.size() < kMaximumBars) bars.push_back(colorBar(item, palette));
  }
  const View label =
      HStack(VerticalAlignment::Center, kChipSpacing, std::move(bars))
          .frame(FlexibleFrame{.maxWidth = kInfinity, .alignment = Alignment::leading})
          .frame(std::nullopt, height)
          .contentShape(Rectangle());
  return Link(ledgerLink(), label).accessibilityLabel(localizedFormat("Overdue %lld", {open}));
}

}  // namespace orvel
