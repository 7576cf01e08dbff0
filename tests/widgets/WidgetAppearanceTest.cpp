/*
 * Pins how WidgetAppearance::fromConfiguration condenses a widget configuration into an appearance
 * value, and which types the WidgetBackgroundConfiguration concept admits. The concept is checked
 * at compile time, so a regression there stops the build before a test runs; the conversion is
 * checked by a table of input and expected pairs.
 */
#include <gtest/gtest.h>

#include "model/WidgetBackgroundConfiguration.h"
#include "widgets/WidgetAppearance.h"

namespace orvel {
namespace {

using Transparency = WidgetBackgroundTransparency;

// A configuration as the intents declare it, with the parameter defaults.
struct AppearanceConfiguration {
  WidgetBackgroundStyle backgroundStyle = WidgetBackgroundStyle::standard;
  WidgetBackgroundTransparency backgroundTransparency = Transparency::full;
  WidgetTextColor textColor = WidgetTextColor::white;
  // Not an appearance parameter; its presence shows that the concept tolerates further members.
  bool showCompleted = false;
};

struct MissingTextColor {
  WidgetBackgroundStyle backgroundStyle = WidgetBackgroundStyle::standard;
  WidgetBackgroundTransparency backgroundTransparency = Transparency::full;
};

static_assert(WidgetBackgroundConfiguration<AppearanceConfiguration>);
// A type with a style and a transparency but no text colour is refused, so it cannot reach code
// constrained by the concept.
static_assert(!WidgetBackgroundConfiguration<MissingTextColor>);

struct AppearanceRow {
  const char* name;
  AppearanceConfiguration configuration;
  WidgetAppearance expected;
};

TEST(WidgetAppearance, PacksTheThreeAppearanceParameters) {
  // The third row guards against dropped values: a standard background yields isTransparent false
  // yet still carries zero and dark through unchanged.
  const AppearanceRow rows[] = {
      {"parameter defaults give the default appearance", {}, WidgetAppearance{}},
      {"transparent, zero, dark",
       {.backgroundStyle = WidgetBackgroundStyle::transparent,
        .backgroundTransparency = Transparency::zero,
        .textColor = WidgetTextColor::dark},
       {.isTransparent = true,
        .transparency = Transparency::zero,
        .textColor = WidgetTextColor::dark}},
      {"standard keeps the other two",
       {.backgroundStyle = WidgetBackgroundStyle::standard,
        .backgroundTransparency = Transparency::zero,
        .textColor = WidgetTextColor::dark},
       {.isTransparent = false,
        .transparency = Transparency::zero,
        .textColor = WidgetTextColor::dark}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(WidgetAppearance::fromConfiguration(row.configuration), row.expected);
  }
  // Spells out the defaults, since the first row compares against WidgetAppearance{} and would
  // still pass if both sides drifted together.
  EXPECT_EQ(WidgetAppearance{}, (WidgetAppearance{.isTransparent = false,
                                                  .transparency = Transparency::full,
                                                  .textColor = WidgetTextColor::white}));
}

}  // namespace
}  // namespace orvel
