#pragma once

// The small values that view modifiers take.

#include <functional>
#include <optional>

#include "platform/ui/Alignment.h"

namespace platform::ui {

class View;

// A flexible frame: each dimension bounded by a minimum and a maximum (kInfinity to take all
// that is offered), with an ideal size used when the parent leaves that dimension open.
struct FlexibleFrame {
  std::optional<double> minWidth = std::nullopt;
  std::optional<double> idealWidth = std::nullopt;
  std::optional<double> maxWidth = std::nullopt;
  std::optional<double> minHeight = std::nullopt;
  std::optional<double> idealHeight = std::nullopt;
  std::optional<double> maxHeight = std::nullopt;
  Alignment alignment = Alignment::center;
  bool operator==(const FlexibleFrame&) const = default;
};

// Whether an image keeps its own size or stretches to the frame it is given.
enum class ImageResizing { Original, Resizable };

// An image drawn in its own colours, or as a template: its alpha filled with the foreground
// style it inherits.
enum class ImageRenderingMode { Original, Template };

// How smoothly a scaled image is resampled.
enum class ImageInterpolation { None, Low, Medium, High };

// How a picture of the accented rendering mode is drawn: tinted like the rest of the content,
// or left in its own colours.
enum class WidgetAccentedRenderingMode { Accented, FullColor };

// How a view is drawn onto what lies below it: over it (Normal), or erasing it wherever the
// view is opaque (DestinationOut: the view's own colours never show).
enum class BlendMode { Normal, DestinationOut };

// How content with an aspect ratio meets a size: fitting inside it or filling it.
enum class ContentMode { Fit, Fill };

// The axes along which ViewThatFits measures its candidates.
enum class FitAxes { Horizontal, Vertical, Both };

// A column of a grid: a fixed width, and the spacing after it (none: the default spacing).
struct GridItem {
  double size = 0;
  std::optional<double> spacing = std::nullopt;
  bool operator==(const GridItem&) const = default;
};
[[nodiscard]] inline GridItem fixedGridItem(double size,
                                            std::optional<double> spacing = std::nullopt) {
  return GridItem{size, spacing};
}

// How an accessibility element treats the elements inside it.
enum class AccessibilityChildBehavior { Ignore, Combine, Contain };

enum class Transition { Identity, Opacity, Scale, Move };
enum class ContentTransition { Identity, NumericText, Opacity, Interpolate };

// An animation as recorded on the tree: its curve and duration.
struct Animation {
  enum class Curve { Linear, EaseIn, EaseOut, EaseInOut, Spring };
  Curve curve = Curve::EaseInOut;
  double duration = 0.35;
  bool operator==(const Animation&) const = default;
};

// What a toggle style is given: the toggle's current on state.
struct ToggleConfiguration {
  bool isOn = false;
};

// A toggle style turns the toggle's configuration into the view drawn for it.
using ToggleStyle = std::function<View(const ToggleConfiguration&)>;

}  // namespace platform::ui
