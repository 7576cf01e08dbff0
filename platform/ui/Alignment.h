/*
 * Pairs a horizontal and a vertical choice into one value that says where one box sits against
 * another, and names the nine pairs made of an edge or the centre on each axis. A name that
 * mentions a single edge centres the other axis, so top means Center across and Top down. The
 * baseline cases have no ready-made name; a caller builds such a pair itself.
 */
#pragma once

namespace platform::ui {

enum class HorizontalAlignment { Leading, Center, Trailing };

// Vertical alignments; the baselines line texts up on their first or last line.
enum class VerticalAlignment { Top, Center, Bottom, FirstTextBaseline, LastTextBaseline };

// A two-dimensional alignment for frames, overlays, backgrounds and z-stacks.
struct Alignment {
  // Left at its defaults, an Alignment equals Alignment::center.
  HorizontalAlignment horizontal = HorizontalAlignment::Center;
  VerticalAlignment vertical = VerticalAlignment::Center;

  // Only declared here, because Alignment is still incomplete inside its own body and cannot yet
  // be constructed.
  static const Alignment center, leading, trailing, top, bottom, topLeading, topTrailing,
      bottomLeading, bottomTrailing;
  bool operator==(const Alignment&) const = default;
};

// Being inline, these definitions can sit in a header that many sources include and still name one
// object each.
inline constexpr Alignment Alignment::center{HorizontalAlignment::Center,
                                             VerticalAlignment::Center};
inline constexpr Alignment Alignment::leading{HorizontalAlignment::Leading,
                                              VerticalAlignment::Center};
inline constexpr Alignment Alignment::trailing{HorizontalAlignment::Trailing,
                                               VerticalAlignment::Center};
inline constexpr Alignment Alignment::top{HorizontalAlignment::Center, VerticalAlignment::Top};
inline constexpr Alignment Alignment::bottom{HorizontalAlignment::Center,
                                             VerticalAlignment::Bottom};
inline constexpr Alignment Alignment::topLeading{HorizontalAlignment::Leading,
                                                 VerticalAlignment::Top};
inline constexpr Alignment Alignment::topTrailing{HorizontalAlignment::Trailing,
                                                  VerticalAlignment::Top};
inline constexpr Alignment Alignment::bottomLeading{HorizontalAlignment::Leading,
                                                    VerticalAlignment::Bottom};
inline constexpr Alignment Alignment::bottomTrailing{HorizontalAlignment::Trailing,
                                                     VerticalAlignment::Bottom};

// How the lines of a wrapped text line up with each other.
enum class TextAlignment { Leading, Center, Trailing };

}  // namespace platform::ui
