#pragma once

#include <functional>

#include "platform/ui/View.h"
#include "platform/widgetkit/TimelineProvider.h"
#include "platform/widgetkit/WidgetDescription.h"

namespace orvel {

// One widget of the bundle: its gallery description (kind, configuration intent, texts,
// families, margins), a provider of entries configured by `Provider::Intent`, and the content
// function that builds the view of one entry. A widget whose view has not been written yet has
// no content function.
template <class Provider>
struct WidgetDeclaration {
  using Entry = typename Provider::Entry;
  using Intent = typename Provider::Intent;

  platform::widgetkit::WidgetDescription description;
  Provider provider{};
  std::function<platform::ui::View(const Entry&)> content{};
};

}  // namespace orvel
