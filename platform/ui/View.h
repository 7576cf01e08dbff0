#pragma once

// This layer mirrors the declarative UI framework the widgets were designed against, so its view
// functions (`Text`, `VStack`, `Spacer`) and enum cases (`TextAlignment::Leading`) keep that
// framework's PascalCase where the rest of the code is camelCase: a widget's view reads like the
// design it follows.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/appintents/AnyIntent.h"
#include "platform/foundation/Date.h"
#include "platform/foundation/LocalizedString.h"
#include "platform/ui/Alignment.h"
#include "platform/ui/Angle.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/EdgeInsets.h"
#include "platform/ui/EnvironmentKeys.h"
#include "platform/ui/EnvironmentValues.h"
#include "platform/ui/Font.h"
#include "platform/ui/Shape.h"
#include "platform/ui/ShapeStyle.h"
#include "platform/ui/Size.h"
#include "platform/ui/StrokeStyle.h"
#include "platform/ui/TextRun.h"
#include "platform/ui/ViewTraits.h"

namespace platform::ui {

struct Node;

inline constexpr double kDefaultPadding = 16;

// A view: an immutable tree of nodes behind a shared pointer, so copies are cheap. Modifiers
// return a new view that wraps this one; nothing is ever changed in place.
class View {
 public:
  // An empty view: it takes no space and no spacing in a stack.
  View();
  explicit View(std::shared_ptr<const Node> node) : node_(std::move(node)) {}
  View(Color color);              // NOLINT: a colour is a view that fills what it is offered
  View(LinearGradient gradient);  // NOLINT: so is a gradient

  [[nodiscard]] const Node& node() const { return *node_; }
  [[nodiscard]] const std::shared_ptr<const Node>& nodePointer() const { return node_; }
  [[nodiscard]] bool isEmpty() const;

  // Layout. Frames never clip what they hold. Padding without a length is kDefaultPadding.
  [[nodiscard]] View frame(std::optional<double> width, std::optional<double> height,
                           Alignment alignment = Alignment::center) const;
  [[nodiscard]] View frame(const FlexibleFrame& flexible) const;
  [[nodiscard]] View padding(double length = kDefaultPadding) const {
    return padding(Edges::All, length);
  }
  [[nodiscard]] View padding(Edges edges, double length = kDefaultPadding) const;
  [[nodiscard]] View padding(EdgeInsets insets) const;
  [[nodiscard]] View offset(double x, double y) const;
  [[nodiscard]] View fixedSize(bool horizontal = true, bool vertical = true) const;
  [[nodiscard]] View layoutPriority(double priority) const;
  [[nodiscard]] View background(View decoration, Alignment alignment = Alignment::center) const;
  [[nodiscard]] View overlay(View decoration, Alignment alignment = Alignment::center) const;
  [[nodiscard]] View background(ShapeStyle style, Shape shape) const;
  [[nodiscard]] View overlay(ShapeStyle style, Shape shape) const;

  // Text and symbols below.
  [[nodiscard]] View font(Font font) const;
  [[nodiscard]] View lineLimit(std::optional<std::int64_t> lines) const;
  [[nodiscard]] View minimumScaleFactor(double factor) const;
  [[nodiscard]] View multilineTextAlignment(TextAlignment alignment) const;
  [[nodiscard]] View foregroundStyle(ShapeStyle style) const;
  [[nodiscard]] View symbolVariant(std::string variant) const;
  [[nodiscard]] View symbolRenderingMode(SymbolRenderingMode mode) const;

  // Images. On a view that is not an image these change nothing.
  [[nodiscard]] View resizable() const;
  [[nodiscard]] View renderingMode(ImageRenderingMode mode) const;
  [[nodiscard]] View interpolation(ImageInterpolation interpolation) const;
  // A picture marked FullColor keeps its colours in the accented rendering mode.
  [[nodiscard]] View widgetAccentedRenderingMode(WidgetAccentedRenderingMode mode) const;
  // Offers the view the largest size of `ratio` (width / height; none: the ratio of the view's
  // ideal size) that fits inside the offer (Fit) or covers it (Fill).
  [[nodiscard]] View aspectRatio(std::optional<double> ratio, ContentMode mode) const;
  [[nodiscard]] View aspectRatio(ContentMode mode) const { return aspectRatio(std::nullopt, mode); }

  // Effects. Each draws the view as one layer and changes nothing in layout.
  // Clipped to its frame, or to `shape` in its frame.
  [[nodiscard]] View clipped() const { return clipShape(Rectangle()); }
  [[nodiscard]] View clipShape(Shape shape) const;
  // Shown through the alpha of `mask`, which is laid out in the view's frame.
  [[nodiscard]] View mask(View mask, Alignment alignment = Alignment::center) const;
  // A Gaussian blur whose standard deviation is half the radius; an opaque blur keeps the
  // layer's edges opaque instead of fading them.
  [[nodiscard]] View blur(double radius, bool opaque = false) const;
  // A copy of the view's alpha in `color`, blurred by `radius` like blur() and moved by (x, y),
  // drawn behind the view.
  [[nodiscard]] View shadow(Color color, double radius, double x = 0, double y = 0) const;
  // Turned by `angle` about the centre of its frame.
  [[nodiscard]] View rotationEffect(Angle angle) const;
  // Drawn onto what lies below it with `mode`: with DestinationOut the view cuts its shape out
  // of what was drawn before it, up to the nearest compositing group (else the whole picture).
  [[nodiscard]] View blendMode(BlendMode mode) const;
  // Drawn into a layer of its own that is then drawn as one picture: blend modes inside it act
  // only on what the layer holds.
  [[nodiscard]] View compositingGroup() const;

  // Drawing.
  [[nodiscard]] View opacity(double opacity) const;
  [[nodiscard]] View widgetAccentable(bool accentable = true) const;
  // The widget's container background: drawn behind everything, as a layer of its own that the
  // host may leave out or tint.
  [[nodiscard]] View containerBackground(View background,
                                         Alignment alignment = Alignment::center) const;

  // Environment.
  template <EnvironmentKey K>
  [[nodiscard]] View environment(typename K::Value value) const {
    return transformEnvironment(
        [value = std::move(value)](EnvironmentValues& env) { env.set<K>(value); });
  }
  [[nodiscard]] View transformEnvironment(std::function<void(EnvironmentValues&)> transform) const;

  // Interaction.
  [[nodiscard]] View widgetURL(std::string url) const;
  [[nodiscard]] View contentShape(Shape shape) const;
  [[nodiscard]] View allowsHitTesting(bool enabled) const;
  [[nodiscard]] View toggleStyle(ToggleStyle style) const;
  [[nodiscard]] View buttonStyle(ButtonStyle style) const;

  // Accessibility.
  [[nodiscard]] View accessibilityLabel(std::string label) const;
  [[nodiscard]] View accessibilityValue(std::string value) const;
  [[nodiscard]] View accessibilityHidden(bool hidden = true) const;
  [[nodiscard]] View accessibilityElement(AccessibilityChildBehavior children) const;
  [[nodiscard]] View accessibilitySelected(bool selected = true) const;

  // Motion, recorded on the tree for tests of reduce motion; a still picture draws none of it.
  [[nodiscard]] View transition(Transition transition) const;
  [[nodiscard]] View contentTransition(ContentTransition transition) const;
  [[nodiscard]] View animation(std::optional<Animation> animation, std::int64_t valueHash) const;

 private:
  std::shared_ptr<const Node> node_;
};

// Primitive views.
[[nodiscard]] View EmptyView();
// A text shown exactly as given (snapshot texts, never read as markup or a format).
[[nodiscard]] View Text(std::string verbatim);
// A text looked up as a localization key, with "%lld" and "%@" arguments.
[[nodiscard]] View LocalizedText(std::string_view key,
                                 const std::vector<foundation::FormatArgument>& arguments = {});
// A text made of runs, each with its own colour and weight, set on one line: it shrinks towards
// the minimum scale factor, then is cut with "…". Line breaks inside runs read as spaces.
[[nodiscard]] View Text(std::vector<TextRun> runs);
// A live timer: the time between the environment's clock (ClockKey) and `date`, as M:SS under
// an hour and H:MM:SS from an hour, read when the tree is laid out. Without a clock it reads 0:00.
enum class TextDateStyle { Timer };
[[nodiscard]] View Text(foundation::Date date, TextDateStyle style);
// The text a timer shows for `seconds` between now and its date (either way round): whole
// seconds, cut towards zero; a distance that is not a number reads 0:00 and absurd ones
// saturate at kMaximumTimerSeconds before any integer conversion.
inline constexpr double kMaximumTimerSeconds = 3600.0 * 1e9;
[[nodiscard]] std::string timerText(double seconds);
[[nodiscard]] View Spacer(std::optional<double> minLength = std::nullopt);
[[nodiscard]] View Fill(Shape shape, std::optional<ShapeStyle> style = std::nullopt);
[[nodiscard]] View Stroke(Shape shape, double lineWidth,
                          std::optional<ShapeStyle> style = std::nullopt);
// A stroke drawn inside the shape's edge, so the line never reaches outside the frame.
[[nodiscard]] View StrokeBorder(Shape shape, double lineWidth,
                                std::optional<ShapeStyle> style = std::nullopt);
// A stroke with its own line ends and corners (round caps for a path's open ends).
[[nodiscard]] View Stroke(Shape shape, StrokeStyle stroke,
                          std::optional<ShapeStyle> style = std::nullopt);
[[nodiscard]] View Image(std::shared_ptr<const Bitmap> bitmap,
                         ImageResizing resizing = ImageResizing::Original);
// A system symbol by name; its size follows the font around it.
[[nodiscard]] View SystemImage(std::string name);
// A view that is present only when `condition` holds (else empty: no space, no spacing).
[[nodiscard]] View If(bool condition, const std::function<View()>& content);
[[nodiscard]] View IfElse(bool condition, const std::function<View()>& then,
                          const std::function<View()>& otherwise);

// Containers. A stack without spacing uses kDefaultStackSpacing between its children.
inline constexpr double kDefaultStackSpacing = 8;
inline constexpr double kDefaultSpacerMinLength = 8;
[[nodiscard]] View VStack(HorizontalAlignment alignment, std::optional<double> spacing,
                          std::vector<View> children);
[[nodiscard]] View VStack(std::vector<View> children);
[[nodiscard]] View HStack(VerticalAlignment alignment, std::optional<double> spacing,
                          std::vector<View> children);
[[nodiscard]] View HStack(std::vector<View> children);
[[nodiscard]] View ZStack(Alignment alignment, std::vector<View> children);
[[nodiscard]] View ZStack(std::vector<View> children);
// Children that join the enclosing stack as if written there one by one.
[[nodiscard]] View Group(std::vector<View> children);
template <class Range, class Make>
[[nodiscard]] View ForEach(const Range& items, Make make) {
  std::vector<View> children;
  for (const auto& item : items) children.push_back(make(item));
  return Group(std::move(children));
}
// A vertical grid of fixed columns: cells in reading order, each offered its column's width and
// centred in its cell; rows `spacing` apart (none: kDefaultStackSpacing) and as high as their
// highest cell. The grid takes the width it is offered (the columns' width when that is open)
// and lines its columns up in it by `alignment`.
[[nodiscard]] View LazyVGrid(std::vector<GridItem> columns, HorizontalAlignment alignment,
                             std::optional<double> spacing, std::vector<View> children);
// The first candidate whose ideal size along `axes` fits the offer; the last when none does.
[[nodiscard]] View ViewThatFits(FitAxes axes, std::vector<View> candidates);
[[nodiscard]] View ViewThatFits(std::vector<View> candidates);
// Content built from the size it is offered; it fills that offer.
[[nodiscard]] View GeometryReader(std::function<View(Size)> content);
// Content rebuilt from the environment at layout time.
[[nodiscard]] View EnvironmentReader(std::function<View(const EnvironmentValues&)> content);

// Controls.
[[nodiscard]] View Link(std::string destination, View label);
// A button whose tap runs `intent` inside the extension.
[[nodiscard]] View Button(appintents::AnyIntent intent, View label);
// A toggle drawn in its on state `isOn`, whose tap runs `intent` (which asks for the change).
[[nodiscard]] View Toggle(bool isOn, appintents::AnyIntent intent, View label);

}  // namespace platform::ui
