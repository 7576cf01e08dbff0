#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform::foundation {

// One query item of a URL; an item without a value is written as its name alone.
struct UrlQueryItem {
  std::string name;
  std::optional<std::string> value;
  bool operator==(const UrlQueryItem&) const = default;
};

// The parts of a URL of the form scheme://host?name=value&..., written with names and values
// percent-encoded and without "?" when there are no items.
struct UrlComponents {
  std::string scheme;
  std::string host;
  std::vector<UrlQueryItem> queryItems;

  [[nodiscard]] std::string string() const;
  bool operator==(const UrlComponents&) const = default;
};

// Percent-encodes every byte that may not stand as it is in a query name or value.
[[nodiscard]] std::string percentEncodeQueryComponent(const std::string& text);

}  // namespace platform::foundation
