/*
 * Draws a to-do's check mark inside a toggle, whose style calls `mark` for the state to show, so
 * one function draws both looks.
 */
#include "views/planning/AgendaCompletionControl.h"

#include "intents/ToggleWidgetTaskIntent.h"
#include "views/planning/WidgetCheckToggleStyle.h"
#include "widgets/WidgetPalette.h"

namespace orvel {

using namespace platform::ui;

View AgendaCompletionControl::mark(bool isOn) const {
  const Color color = isOn ? palette.accentColor() : palette.itemColor(item.color);
  return SystemImage(isOn ? "checkmark.circle.fill" : "circle")
      .font(Font::system(kMarkSize))
      .foregroundStyle(color)
      .widgetAccentable()
      .padding(Edges::Trailing, kTrailingInset)
      .frame(kWidth, height, Alignment::trailing);
}

View AgendaCompletionControl::body() const {
  // The style's closure keeps its own copy, because callers such as `AgendaRow` build the control
  // as a short-lived local.
  const AgendaCompletionControl control = *this;
  const WidgetCheckToggleStyle style([control](bool isOn) { return control.mark(isOn); });
  return Toggle(item.isDone, ToggleWidgetTaskIntent(item.id, !item.isDone), EmptyView())
      .toggleStyle(style.toggleStyle())
      .accessibilityLabel(completionToggleLabel(item.isDone, item.title));
}

}  // namespace orvel
