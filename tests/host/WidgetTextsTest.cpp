// Every widget of the bundle drawn on the example container, whose titles are written in many
// scripts and with emoji, in its largest family and in every look: each text it draws has a
// glyph for every character. So do the weekday letters and the month title in Arabic.

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/CommandContext.h"
#include "host/WidgetEntries.h"
#include "platform/foundation/Iso8601.h"
#include "platform/foundation/RawEnum.h"
#include "platform/ui/Painter.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/RenderingMode.h"
#include "tests/intents/IntentsTestSupport.h"
#include "tests/support/PinnedTextService.h"

namespace orvel::host {
namespace {

using platform::foundation::Calendar;
using platform::ui::DrawOp;
using platform::ui::TextLineOp;
using platform::widgetkit::ColorScheme;
using platform::widgetkit::WidgetRenderingMode;

// The example container copied into a temporary folder, at the example's moment, in Shanghai and
// in the locale `locale`; the widgets draw with the pinned fonts.
class ExampleWidgets {
 public:
  explicit ExampleWidgets(const char* locale)
      : world_(*platform::foundation::parseIso8601("2026-12-21T09:30:00+08:00"),
               Calendar("Asia/Shanghai", locale)) {
    std::filesystem::copy(std::filesystem::path(ORVEL_SOURCE_DIR) / "examples/app-group",
                          world_.container(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
  }

  // The texts the widget draws in `look`, each line once, and whether its picture was drawn.
  struct Drawn {
    std::vector<TextLineOp> lines;
    bool pictured = false;
  };
  Drawn drawn(const char* kind, const char* family, const DrawingEnvironment& look) {
    services_.emplace(world_.services());
    const CommandContext context{
        .services = *services_,
        .reloads = world_.center,
        .waitForDelayedWork = [] {},
        .textService = [] { return &orvel::test_support::pinnedTextService(); },
        .sizes = {},
        .out = out_,
        .err = err_};
    const auto laidOut = laidOutEntry({.kind = kind, .family = family}, look, context);
    EXPECT_TRUE(laidOut) << (laidOut ? "" : laidOut.error().message);
    if (!laidOut) return {};
    const auto list = platform::ui::renderedForMode(platform::ui::paint(laidOut->root), look.mode);
    Drawn out;
    collectLines(list.background, out.lines);
    collectLines(list.content, out.lines);
    const platform::ui::Renderer renderer(orvel::test_support::pinnedTextService(), laidOut->size,
                                          2);
    out.pictured = !renderer.png(list, platform::ui::layersForRenderingMode(look.mode)).empty();
    return out;
  }

 private:
  static void collectLines(const std::vector<DrawOp>& ops, std::vector<TextLineOp>& into) {
    for (const DrawOp& op : ops) {
      if (const auto* line = std::get_if<TextLineOp>(&op.op)) into.push_back(*line);
      if (const auto* layer = std::get_if<platform::ui::LayerOp>(&op.op)) {
        collectLines(layer->content, into);
        collectLines(layer->mask, into);
      }
    }
  }

  test_support::IntentWorld world_;
  std::optional<Services> services_;
  std::ostringstream out_;
  std::ostringstream err_;
};

// Each line's characters that no face has, with the line, for a failure to name.
void expectEveryCharacterDrawn(const std::vector<TextLineOp>& lines) {
  const auto& text = orvel::test_support::pinnedTextService();
  for (const TextLineOp& line : lines) {
    EXPECT_EQ(text.glyphCount(line.text, line.font).missing, 0) << "\"" << line.text << "\"";
  }
}

bool drawsText(const std::vector<TextLineOp>& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(), [&](const TextLineOp& line) {
    return line.text.find(part) != std::string::npos;
  });
}

TEST(WidgetTexts, EveryWidgetDrawsEveryCharacterOfTheExamplesTitlesInEveryLook) {
  struct Row {
    const char* kind;
    const char* family;
    std::string title;  // a title of the example in another script or with emoji, or part of it
  } rows[] = {
      {"orvel.quickRecordEntry", "large",
       "\u092f\u094b\u0917 \u0905\u092d\u094d\u092f\u093e\u0938"},
      {"orvel.quickRecordWeek", "medium", "\U0001F4DA"},
      {"orvel.stickerCalendar", "large", "\u270D\uFE0F"},
      {"orvel.agenda", "large", "\U0001F1E9\U0001F1EA"},
      {"orvel.timeline", "large", "\u0645\u0631\u0627\u062c\u0639\u0629"},
      {"orvel.checklist", "large", "\U0001F3C3\u200D\u2640\uFE0F"},
  };
  const DrawingEnvironment looks[] = {
      {.scheme = ColorScheme::light, .mode = WidgetRenderingMode::fullColor},
      {.scheme = ColorScheme::dark, .mode = WidgetRenderingMode::fullColor},
      {.scheme = ColorScheme::light, .mode = WidgetRenderingMode::accented},
  };
  ExampleWidgets example("en_US");
  for (const Row& row : rows) {
    for (const DrawingEnvironment& look : looks) {
      SCOPED_TRACE(testing::Message()
                   << row.kind << " " << platform::foundation::rawValue(look.scheme) << " "
                   << platform::foundation::rawValue(look.mode));
      const auto drawn = example.drawn(row.kind, row.family, look);
      EXPECT_TRUE(drawn.pictured);
      EXPECT_TRUE(drawsText(drawn.lines, row.title));
      expectEveryCharacterDrawn(drawn.lines);
    }
  }
}

TEST(WidgetTexts, WeekdayLettersAndTheMonthTitleDrawInArabic) {
  ExampleWidgets example("ar_EG");
  const DrawingEnvironment light{};
  for (const auto& [kind, family] : {std::pair{"orvel.quickRecordWeek", "medium"},
                                     std::pair{"orvel.stickerCalendar", "large"}}) {
    SCOPED_TRACE(kind);
    const auto drawn = example.drawn(kind, family, light);
    // The weekday letters, Saturday's first: "س".
    EXPECT_TRUE(drawsText(drawn.lines, "\u0633"));
    expectEveryCharacterDrawn(drawn.lines);
  }
  // The sticker calendar's month: "ديسمبر ٢٠٢٦".
  const auto sticker = example.drawn("orvel.stickerCalendar", "large", light);
  EXPECT_TRUE(drawsText(sticker.lines, "\u062f\u064a\u0633\u0645\u0628\u0631"));
}

}  // namespace
}  // namespace orvel::host
