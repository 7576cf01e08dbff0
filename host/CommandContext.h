#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <span>

#include "extension/OrvelWidgetBundle.h"
#include "intents/Services.h"
#include "ledger/LanguagePreferences.h"
#include "platform/ui/TextService.h"
#include "platform/widgetkit/WidgetCenter.h"
#include "platform/widgetkit/WidgetSizes.h"
#include "widgets/MingcuteCatalog.h"

namespace orvel::host {

// Exit statuses of the commands.
inline constexpr int kExitDone = 0;
inline constexpr int kExitIntentFailed = 1;
inline constexpr int kExitCannotAnswer = 2;

// What every command works with: the services, the widget center they reload through (which
// remembers the kinds), a way to wait for the delayed work of a tap, the text service (loaded
// when first asked for, unless the command lays out an entry and it was started ahead; null when
// the fonts cannot be loaded), the families' sizes, the user's languages, where the answer and
// the error line go, and the widgets it answers for (the bundle's).
struct CommandContext {
  const Services& services;
  const platform::widgetkit::RecordingWidgetCenter& reloads;
  std::function<void()> waitForDelayedWork;
  std::function<const platform::ui::TextService*()> textService;
  // Hands the text service over, for a command done with text that lets it go on a thread of its
  // own; the context then has none. Optional: without it the service goes with the context.
  std::function<std::unique_ptr<platform::ui::TextService>()> takeTextService{};
  // The icon catalog of the host's bundle, built when first asked for; without one the views
  // draw with the catalog of the process's own bundle.
  std::function<std::shared_ptr<const MingcuteCatalog>()> iconCatalog{};
  platform::widgetkit::WidgetSizes sizes{};
  // The user's languages, for settings whose default follows the language.
  LanguagePreferences languages{};
  std::ostream& out;
  std::ostream& err;
  std::span<const AnyWidget> widgets = OrvelWidgetBundle::widgets();
};

}  // namespace orvel::host
