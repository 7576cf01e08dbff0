#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/Calendar.h"
#include "platform/foundation/Clock.h"
#include "platform/ui/Alignment.h"
#include "platform/ui/Font.h"
#include "platform/ui/ShapeStyle.h"
#include "platform/ui/TextMeasurer.h"
#include "platform/ui/TextStyle.h"
#include "platform/ui/ViewTraits.h"
#include "platform/widgetkit/ColorScheme.h"
#include "platform/widgetkit/WidgetFamily.h"
#include "platform/widgetkit/WidgetRenderingMode.h"

namespace platform::ui {

// The environment keys of the view layer itself. Widgets define keys of their own the same way.

// The font of texts and symbols below; none means the body text style.
struct FontKey {
  using Value = std::optional<Font>;
  static Value defaultValue() { return std::nullopt; }
};

// The style of texts, symbols and shapes filled without a style of their own; none means the
// primary colour of the colour scheme.
struct ForegroundStyleKey {
  using Value = std::optional<ShapeStyle>;
  static Value defaultValue() { return std::nullopt; }
};

struct LineLimitKey {
  using Value = std::optional<std::int64_t>;
  static Value defaultValue() { return std::nullopt; }
};

struct MinimumScaleFactorKey {
  using Value = double;
  static Value defaultValue() { return 1.0; }
};

struct MultilineTextAlignmentKey {
  using Value = TextAlignment;
  static Value defaultValue() { return TextAlignment::Leading; }
};

// What the host tells the widget: its family, the desktop's colour scheme and how the widget
// is rendered.
struct WidgetFamilyKey {
  using Value = widgetkit::WidgetFamily;
  static Value defaultValue() { return widgetkit::WidgetFamily::systemSmall; }
};

struct ColorSchemeKey {
  using Value = widgetkit::ColorScheme;
  static Value defaultValue() { return widgetkit::ColorScheme::light; }
};

struct WidgetRenderingModeKey {
  using Value = widgetkit::WidgetRenderingMode;
  static Value defaultValue() { return widgetkit::WidgetRenderingMode::fullColor; }
};

// The user's text size, which text-style fonts and scaled metrics follow.
struct DynamicTypeSizeKey {
  using Value = DynamicTypeSize;
  static Value defaultValue() { return DynamicTypeSize::Large; }
};

// The accessibility setting that asks for no motion.
struct ReduceMotionKey {
  using Value = bool;
  static Value defaultValue() { return false; }
};

// The symbol variant ("fill", "circle", ...) and rendering mode asked for the symbols below.
// Accepted and kept; the symbol table decides what they change.
struct SymbolVariantKey {
  using Value = std::optional<std::string>;
  static Value defaultValue() { return std::nullopt; }
};

enum class SymbolRenderingMode { Monochrome, Hierarchical, Palette, Multicolor };

struct SymbolRenderingModeKey {
  using Value = std::optional<SymbolRenderingMode>;
  static Value defaultValue() { return std::nullopt; }
};

enum class ButtonStyle { Automatic, Plain };

struct ButtonStyleKey {
  using Value = ButtonStyle;
  static Value defaultValue() { return ButtonStyle::Automatic; }
};

// The style that toggles below draw with; none draws a toggle as its label.
struct ToggleStyleKey {
  using Value = ToggleStyle;
  static Value defaultValue() { return nullptr; }
};

// The clock of live texts (timers). Views never read the system clock themselves.
struct ClockKey {
  using Value = std::shared_ptr<const foundation::Clock>;
  static Value defaultValue() { return nullptr; }
};

// The measurer that lays the tree out, set by layout() for the whole tree, so that views which
// fit rows by font metrics (in a geometry or environment reader) measure exactly as layout and
// drawing do. Borrowed for the duration of one layout; none outside it.
struct TextMeasurerKey {
  using Value = const TextMeasurer*;
  static Value defaultValue() { return nullptr; }
};

// The current calendar, with its time zone and locale, that views format and count days with.
// Hosts and tests set it; the default is the Gregorian calendar of UTC in "en_US".
struct CalendarKey {
  using Value = foundation::Calendar;
  static Value defaultValue() { return foundation::Calendar("UTC", "en_US"); }
};

}  // namespace platform::ui
