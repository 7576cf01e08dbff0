#pragma once

#include <optional>

#include "model/OrvelWidgetSnapshot.h"
#include "platform/ui/Color.h"
#include "platform/ui/Path.h"
#include "platform/ui/Rect.h"
#include "platform/ui/View.h"
#include "widgets/WidgetPalette.h"

namespace orvel {

// The rounded triangle of the play glyph, pointing to the trailing side, with corners
// (minX, minY), (maxX, midY) and (minX, maxY), each rounded by 0.12 of the shorter side.
struct PlayTriangle {
  [[nodiscard]] static platform::ui::Path path(const platform::ui::Rect& rect);
};

// The glyph inside a record symbol's badge, `size` being the badge's diameter.
struct WidgetBadgeGlyph {
  enum class Kind { play, stop, undo };

  Kind kind = Kind::play;
  double size = 12;

  // Size of the play triangle's frame and its shift to the trailing side, of the stop square,
  // and of the undo arrow's font, as parts of `size`.
  static constexpr double kPlayWidth = 0.36;
  static constexpr double kPlayHeight = 0.40;
  static constexpr double kPlayShift = 0.04;
  static constexpr double kStopSide = 0.34;
  static constexpr double kStopCorner = 0.07;
  static constexpr double kUndoFontSize = 0.46;

  [[nodiscard]] platform::ui::View body() const;
};

// How a record symbol's badge looks: its glyph, the glyph's colour, the disc behind it and,
// themed, the ring around the disc.
struct WidgetBadgeLook {
  WidgetBadgeGlyph::Kind kind = WidgetBadgeGlyph::Kind::play;
  platform::ui::Color glyph{};
  platform::ui::Color disc{};
  std::optional<platform::ui::Color> ring{};

  bool operator==(const WidgetBadgeLook&) const = default;
};

// The picture of one quick-log template in both quick-log widgets: its symbol in its colour, in
// a square of `size + 6`, with a badge at the lower trailing corner that tells what a tap does:
// start or stop the timer of a timer template, or undo the last tap. Hidden from accessibility:
// the controls around it carry the labels.
struct WidgetRecordSymbol {
  OrvelWidgetSnapshot::QuickTemplate quickTemplate{};
  double size = 20;
  double badgeSize = 12;
  bool isRunning = false;
  bool canUndo = false;
  WidgetPalette palette{};

  static constexpr double kFramePadding = 6;
  static constexpr double kBadgeOffset = 3;
  static constexpr double kRingWidth = 1.5;

  // The badge, shown for a template whose input mode is exactly "timer" and for any template
  // while it can be undone: undo before stop before play. None: no badge.
  [[nodiscard]] std::optional<WidgetBadgeLook> badge() const;

  [[nodiscard]] platform::ui::View body() const;
};

}  // namespace orvel
