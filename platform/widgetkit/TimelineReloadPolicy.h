#pragma once

#include <optional>

#include "platform/foundation/Date.h"

namespace platform::widgetkit {

// When the host asks a provider for the next timeline.
class TimelineReloadPolicy {
 public:
  enum class Kind {
    atEnd,  // after the last entry's date
    after,  // at a given moment
    never,  // only when someone asks for a reload
  };

  [[nodiscard]] static constexpr TimelineReloadPolicy atEnd() { return {Kind::atEnd, {}}; }
  [[nodiscard]] static constexpr TimelineReloadPolicy after(foundation::Date date) {
    return {Kind::after, date};
  }
  [[nodiscard]] static constexpr TimelineReloadPolicy never() { return {Kind::never, {}}; }

  [[nodiscard]] constexpr Kind kind() const { return kind_; }
  // The moment of an `after` policy; nothing for the others.
  [[nodiscard]] constexpr std::optional<foundation::Date> date() const {
    return kind_ == Kind::after ? std::optional(date_) : std::nullopt;
  }

  friend constexpr bool operator==(const TimelineReloadPolicy&,
                                   const TimelineReloadPolicy&) = default;

 private:
  constexpr TimelineReloadPolicy(Kind kind, foundation::Date date) : kind_(kind), date_(date) {}
  Kind kind_ = Kind::atEnd;
  foundation::Date date_;
};

}  // namespace platform::widgetkit
