#pragma once

namespace platform::ui {

enum class LineCap { Butt, Round, Square };
enum class LineJoin { Miter, Round, Bevel };

// How a line is stroked: its width, the shape of its ends and of its corners (miter limit 10).
struct StrokeStyle {
  double lineWidth = 1;
  LineCap lineCap = LineCap::Butt;
  LineJoin lineJoin = LineJoin::Miter;
  bool operator==(const StrokeStyle&) const = default;
};

}  // namespace platform::ui
