#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform::foundation {

// A 128-bit identifier. Parsed from the 36-character 8-4-4-4-12 form in either case and nothing
// else; written in upper case.
class Uuid {
 public:
  using Bytes = std::array<std::uint8_t, 16>;

  // The all-zero identifier.
  constexpr Uuid() = default;
  constexpr explicit Uuid(const Bytes& bytes) : bytes_(bytes) {}

  [[nodiscard]] static std::optional<Uuid> parse(std::string_view text);
  // A random (version 4) identifier.
  [[nodiscard]] static Uuid random();

  [[nodiscard]] std::string uuidString() const;
  [[nodiscard]] const Bytes& bytes() const { return bytes_; }
  [[nodiscard]] bool isZero() const { return *this == Uuid(); }

  friend constexpr bool operator==(const Uuid&, const Uuid&) = default;
  friend constexpr auto operator<=>(const Uuid&, const Uuid&) = default;

 private:
  Bytes bytes_{};
};

}  // namespace platform::foundation

template <>
struct std::hash<platform::foundation::Uuid> {
  std::size_t operator()(const platform::foundation::Uuid& u) const noexcept {
    std::size_t h = 1469598103934665603ull;
    for (auto b : u.bytes()) h = (h ^ b) * 1099511628211ull;
    return h;
  }
};
