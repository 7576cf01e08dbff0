#pragma once

// The example container's widgets drawn as the host draws them, for tests that look at every
// widget, family and look at once.

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "host/CommandContext.h"
#include "host/Commands.h"
#include "host/WidgetEntries.h"
#include "platform/ui/DrawOp.h"
#include "platform/ui/LayoutNode.h"
#include "platform/ui/Renderer.h"
#include "tests/intents/IntentsTestSupport.h"

namespace orvel::host::test_support {

// The example container copied into a temporary folder, at the example's moment, in Shanghai and
// in the locale `locale`; the widgets draw with the pinned fonts.
class ExampleWidgets {
 public:
  explicit ExampleWidgets(const char* locale);

  // An entry of the example laid out and painted in one look, as the render command draws it
  // (recoloured for the rendering mode, without the host's backdrop).
  struct Drawn {
    platform::ui::LayoutNode root;
    platform::ui::Size size;
    platform::ui::DrawList list;
    platform::ui::Layers layers = platform::ui::Layers::BackgroundAndContent;
    // Every line of text the list draws, in drawing order.
    std::vector<platform::ui::TextLineOp> lines;
  };
  // The first entry of the request's timeline; none, after a failure that names the error,
  // when it cannot be laid out.
  std::optional<Drawn> drawn(const WidgetRequest& request, const DrawingEnvironment& look);

 private:
  orvel::test_support::IntentWorld world_;
  std::optional<Services> services_;
  std::ostringstream out_;
  std::ostringstream err_;
};

// Whether a line of `lines` holds `part`.
[[nodiscard]] bool drawsText(const std::vector<platform::ui::TextLineOp>& lines,
                             const std::string& part);

// Fails the test for each line that holds a character no face of the pinned fonts has, naming
// the line.
void expectEveryCharacterDrawn(const std::vector<platform::ui::TextLineOp>& lines);

}  // namespace orvel::host::test_support
