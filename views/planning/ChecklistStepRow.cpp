#include "views/planning/ChecklistStepRow.h"

#include "intents/ToggleWidgetStepIntent.h"
#include "platform/ui/EnvironmentKeys.h"
#include "platform/ui/ProposedSize.h"
#include "views/planning/ChecklistBox.h"
#include "views/planning/ChecklistRow.h"
#include "views/planning/WidgetCheckToggleStyle.h"
#include "widgets/WidgetPalette.h"

namespace orvel {

using namespace platform::ui;

View ChecklistStepRow::body() const {
  const ChecklistStepRow row = *this;
  return EnvironmentReader([row](const EnvironmentValues& env) {
    const WidgetPalette palette = WidgetPalette::fromEnvironment(env);
    const DynamicTypeSize typeSize = env.get<DynamicTypeSizeKey>();
    const double labelSize = row.labelSize.value(typeSize);
    const Color muted = palette.mutedTextColor();
    const OrvelWidgetSnapshot::ChecklistStep& step = row.step;

    const View mark = IfElse(
        step.ticksInPlace,
        [&] {
          const WidgetCheckToggleStyle style([palette, height = row.rowHeight](bool on) {
            return ChecklistBox{.isDone = on, .size = kBoxSize, .palette = palette}.body().frame(
                kHitWidth, height);
          });
          return Toggle(step.isDone, ToggleWidgetStepIntent(row.item.id, step.id, !step.isDone),
                        EmptyView())
              .toggleStyle(style.toggleStyle())
              .padding(Edges::Horizontal, -(kHitWidth - kMarkColumnWidth) / 2)
              .accessibilityLabel(completionToggleLabel(step.isDone, step.title));
        },
        [&] {
          return Fill(Circle(), muted)
              .frame(kBulletSize, kBulletSize)
              .frame(kMarkColumnWidth, row.rowHeight)
              .accessibilityHidden();
        });

    // An open step is written lighter than its to-do.
    const Color doneAware = palette.titleColor(step.isDone);
    const Color titleColor = step.isDone ? doneAware : doneAware.opacity(kOpenTitleOpacity);
    const View title =
        Text(step.title)
            .font(Font::system(row.titleSize.value(typeSize)))
            .foregroundStyle(titleColor)
            .lineLimit(1)
            .frame(FlexibleFrame{.maxWidth = kInfinity, .alignment = Alignment::leading});
    const View progress = If(step.progressLabel.has_value(), [&] {
      return Text(*step.progressLabel)
          .font(Font::system(labelSize).withMonospacedDigits())
          .foregroundStyle(muted)
          .lineLimit(1)
          .fixedSize();
    });
    const View more = If(row.moreCount >= 1, [&] {
      return LocalizedText("%lld more steps", {row.moreCount})
          .font(Font::system(labelSize))
          .foregroundStyle(muted)
          .lineLimit(1)
          .fixedSize();
    });
    const View link =
        checklistLineLink(row.item, {title, progress, more}, kTextSpacing, row.rowHeight);

    return HStack(VerticalAlignment::Center, kMarkSpacing, {mark, link})
        .padding(Edges::Leading, kIndent)
        .frame(FlexibleFrame{.maxWidth = kInfinity, .alignment = Alignment::leading})
        .frame(std::nullopt, row.rowHeight);
  });
}

}  // namespace orvel
