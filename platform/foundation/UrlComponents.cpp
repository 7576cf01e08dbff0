/*
 * Writes a URL from its parts, percent-encoding query names and values byte by byte. Scheme and
 * host are copied as they stand.
 */
#include "platform/foundation/UrlComponents.h"

#include <string_view>

namespace platform::foundation {

namespace {

// Left out, and so escaped, are "&", "=", "+", "#", "%", the space and every byte above 0x7F.
bool allowedInQueryComponent(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  // Unreserved and sub-delimiter characters that do not separate items.
  return std::string_view("-._~!$'()*,;:@/?").find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

std::string percentEncodeQueryComponent(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    if (allowedInQueryComponent(c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // The high half comes first: a space, 0x20, becomes "%20".
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

std::string UrlComponents::string() const {
  std::string out = scheme + "://" + host;
  for (std::size_t i = 0; i < queryItems.size(); ++i) {
    out += i == 0 ? '?' : '&';
    out += percentEncodeQueryComponent(queryItems[i].name);
    // An empty value still writes "name="; an absent one writes "name".
    if (queryItems[i].value) {
      out += '=';
      out += percentEncodeQueryComponent(*queryItems[i].value);
    }
  }
  return out;
}

}  // namespace platform::foundation
