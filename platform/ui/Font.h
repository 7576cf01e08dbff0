#pragma once

#include <optional>
#include <string>

#include "platform/ui/TextStyle.h"

namespace platform::ui {

enum class FontWeight { Light, Regular, Medium, Semibold, Bold };

// The system font's designs: the default face and the rounded one.
enum class FontDesign { Default, Rounded };

// A font as views ask for it. The system font has a size (or a text style whose size follows
// the text size), a weight and a design; a custom font is a family name at a fixed size.
struct Font {
  double size = 13;
  FontWeight weight = FontWeight::Regular;
  FontDesign design = FontDesign::Default;
  bool monospacedDigits = false;
  // Present for a custom font: the family to ask the font configuration for.
  std::optional<std::string> customFamily = std::nullopt;
  // Present for a font made from a text style: `size` is then its base size.
  std::optional<TextStyle> textStyle = std::nullopt;

  [[nodiscard]] static Font system(double size, FontWeight weight = FontWeight::Regular,
                                   FontDesign design = FontDesign::Default);
  [[nodiscard]] static Font system(TextStyle style, FontWeight weight = FontWeight::Regular,
                                   FontDesign design = FontDesign::Default);
  [[nodiscard]] static Font custom(std::string family, double size);
  [[nodiscard]] static Font body() { return system(TextStyle::Body); }

  [[nodiscard]] Font weighted(FontWeight w) const;
  [[nodiscard]] Font withMonospacedDigits() const;
  // The font at `factor` times its size (what a minimum scale factor shrinks to).
  [[nodiscard]] Font scaledBy(double factor) const;
  // The point size drawn at the text size `dynamicSize`: text-style fonts follow it, fonts of a
  // fixed size do not.
  [[nodiscard]] double pointSize(DynamicTypeSize dynamicSize) const;
  // The font with a text-style size turned into a fixed size for `dynamicSize`.
  [[nodiscard]] Font resolved(DynamicTypeSize dynamicSize) const;
  bool operator==(const Font&) const = default;
};

}  // namespace platform::ui
