/*
 * Draws one small-step line: a mark, then a link holding the title, the progress label and the
 * count of further steps. The body reads the palette and type size once and hands them to three
 * helpers, one for the mark, one for the title and one for the two labels. The helpers divide the
 * row's width between them: the title gets a measured minimum, the progress label a higher layout
 * priority and the further-steps text a fixed size. Changing one of these three settings changes
 * which text is cut first.
 */
#include "views/planning/ChecklistStepRow.h"

#include <string>

#include <unicode/utf8.h>

#include "intents/ToggleWidgetStepIntent.h"
#include "platform/ui/EnvironmentKeys.h"
#include "platform/ui/ProposedSize.h"
#include "platform/ui/TextBlock.h"
#include "views/planning/ChecklistBox.h"
#include "views/planning/ChecklistRow.h"
#include "views/planning/LayoutMeasurer.h"
#include "views/planning/WidgetCheckToggleStyle.h"
#include "widgets/WidgetPalette.h"

namespace orvel {

using namespace platform::ui;

double stepTitleMinimumWidth(std::string_view title, const Font& font,
                             const TextMeasurer& measurer) {
  // The empty title has to be ruled out first, because U8_FWD_1 reads the byte at `end` without
  // comparing it with the length.
  if (title.empty()) return 0;
  std::size_t end = 0;
  // Moves `end` past one whole UTF-8 code point, so the cut cannot split a multi-byte character.
  // For a title starting with a two-byte "É", `end` becomes 2 and the text measured is "É…".
  U8_FWD_1(title.data(), end, title.size());
  return measurer.width(std::string(title.substr(0, end)) + std::string(kEllipsis), font);
}

namespace {

// The step's check box when it ticks in place, else a bullet that nothing can tick.
View stepMark(const ChecklistStepRow& row, const WidgetPalette& palette) {
  const OrvelWidgetSnapshot::ChecklistStep& step = row.step;
  return IfElse(
      step.ticksInPlace,
      [&] {
        const WidgetCheckToggleStyle style([palette, height = row.rowHeight](bool on) {
          return ChecklistBox{.isDone = on, .size = ChecklistStepRow::kBoxSize, .palette = palette}
              .body()
              .frame(ChecklistStepRow::kHitWidth, height);
        });
        // The 24-point hit frame is wider than the 11-point mark column. Padding of -(24 - 11) / 2
        // = -6.5 points on each side brings its layout width back to 11, so a box and a bullet
        // leave the title at the same place.
        return Toggle(step.isDone, ToggleWidgetStepIntent(row.item.id, step.id, !step.isDone),
                      EmptyView())
            .toggleStyle(style.toggleStyle())
            .padding(Edges::Horizontal,
                     -(ChecklistStepRow::kHitWidth - ChecklistStepRow::kMarkColumnWidth) / 2)
            .accessibilityLabel(completionToggleLabel(step.isDone, step.title));
      },
      [&] {
        // The 4-point dot sits in a frame as wide as the check box's column and as high as the
        // row. It carries no information of its own, so it is hidden from accessibility.
        return Fill(Circle(), palette.mutedTextColor())
            .frame(ChecklistStepRow::kBulletSize, ChecklistStepRow::kBulletSize)
            .frame(ChecklistStepRow::kMarkColumnWidth, row.rowHeight)
            .accessibilityHidden();
      });
}

// The step's title on one line, never narrower than its first character and "…".
View stepTitle(const ChecklistStepRow& row, const WidgetPalette& palette,
               const EnvironmentValues& env) {
  const OrvelWidgetSnapshot::ChecklistStep& step = row.step;
  const DynamicTypeSize typeSize = env.get<DynamicTypeSizeKey>();
  // An open step is written lighter than its to-do.
  const Color doneAware = palette.titleColor(step.isDone);
  const Color titleColor =
      step.isDone ? doneAware : doneAware.opacity(ChecklistStepRow::kOpenTitleOpacity);
  const Font titleFont = Font::system(row.titleSize.value(typeSize));
  // Measured with the same font the title is drawn in, resolved for the current type size; a
  // different font here would make the minimum too wide or too narrow.
  const double titleMinimum =
      stepTitleMinimumWidth(step.title, titleFont.resolved(typeSize), layoutMeasurer(env));
  return Text(step.title)
      .font(titleFont)
      .foregroundStyle(titleColor)
      .lineLimit(1)
      .frame(FlexibleFrame{
          .minWidth = titleMinimum, .maxWidth = kInfinity, .alignment = Alignment::leading});
}

// The progress label and the more-steps text that follow the title.
struct StepLabels {
  View progress;
  View more;
};

StepLabels stepLabels(const ChecklistStepRow& row, const WidgetPalette& palette,
                      DynamicTypeSize typeSize) {
  const double labelSize = row.labelSize.value(typeSize);
  const Color muted = palette.mutedTextColor();
  // Served before the title, so the label keeps its whole width while the title's first
  // character and the more-steps text leave room for it, and is cut where they do not.
  const View progress = If(row.step.progressLabel.has_value(), [&] {
    return Text(*row.step.progressLabel)
        .font(Font::system(labelSize).withMonospacedDigits())
        .foregroundStyle(muted)
        .lineLimit(1)
        .fixedSize(false, true)
        .layoutPriority(1);
  });
  const View more = If(row.moreCount >= 1, [&] {
    // Fixed in size, so this text keeps its width and the progress label or the title gives way
    // instead. `moreCount` comes from moreStepCount, which is above 0 only on the last step line
    // kept for a to-do.
    return LocalizedText("%lld more steps", {row.moreCount})
        .font(Font::system(labelSize))
        .foregroundStyle(muted)
        .lineLimit(1)
        .fixedSize();
  });
  return {progress, more};
}

}  // namespace

View ChecklistStepRow::body() const {
  // Copied so that the closure owns the row's values and does not refer back to this object.
  const ChecklistStepRow row = *this;
  return EnvironmentReader([row](const EnvironmentValues& env) {
    const WidgetPalette palette = WidgetPalette::fromEnvironment(env);
    const View mark = stepMark(row, palette);
    const View title = stepTitle(row, palette, env);
    const StepLabels labels = stepLabels(row, palette, env.get<DynamicTypeSizeKey>());
    const View link = checklistLineLink(row.item, {title, labels.progress, labels.more},
                                        kTextSpacing, row.rowHeight);
    return HStack(VerticalAlignment::Center, kMarkSpacing, {mark, link})
        .padding(Edges::Leading, kIndent)
        .frame(FlexibleFrame{.maxWidth = kInfinity, .alignment = Alignment::leading})
        .frame(std::nullopt, row.rowHeight);
  });
}

}  // namespace orvel
