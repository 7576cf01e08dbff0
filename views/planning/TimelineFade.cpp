/*
 * Puts a stretching opaque rectangle before a gradient of fixed width, so the fade stays equally
 * wide however wide the title's frame is.
 */
#include "views/planning/TimelineFade.h"

namespace orvel {

using namespace platform::ui;

View TimelineFade::body() const {
  return HStack(VerticalAlignment::Center, 0,
                {Fill(Rectangle(), Color::black()),
                 View(LinearGradient({Color::black(), Color::clear()}, UnitPoint::leading,
                                     UnitPoint::trailing))
                     .frame(kFadeWidth, std::nullopt)});
}

}  // namespace orvel
