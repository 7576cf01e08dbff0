/*
 * Forms the URLs that widget taps open, all through one helper that checks the host and leaves the
 * encoding to `UrlComponents`. The general link falls back to the today link when no URL can be
 * formed, whereas the fixed links use literal hosts and dereference the result directly.
 */
#include "widgets/DeepLink.h"

#include <algorithm>
#include <vector>

#include "ledger/CalendarDays.h"
#include "model/AllPagesID.h"
#include "platform/foundation/UrlComponents.h"

namespace orvel {

using platform::foundation::UrlComponents;
using platform::foundation::UrlQueryItem;
using platform::foundation::Uuid;

namespace {

constexpr std::string_view kScheme = "orvel";

// Only a plain host name can stand between "://" and the query; anything else would change
// what the URL means, so it forms no URL.
bool isPlainHost(std::string_view host) {
  // `all_of` is true for an empty range, so an empty host has to be refused separately.
  if (host.empty()) return false;
  return std::all_of(host.begin(), host.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.';
  });
}

std::optional<std::string> url(std::string_view host, std::vector<UrlQueryItem> items) {
  if (!isPlainHost(host)) return std::nullopt;
  return UrlComponents{
      .scheme = std::string(kScheme), .host = std::string(host), .queryItems = std::move(items)}
      .string();
}

}  // namespace

std::string deepLink(std::string_view host, const std::optional<Uuid>& id,
                     const std::optional<Uuid>& plan, const std::optional<Uuid>& page) {
  std::vector<UrlQueryItem> items;
  if (id) items.push_back({"id", id->uuidString()});
  if (plan) items.push_back({"plan", plan->uuidString()});
  // The all-pages identifier is dropped, so a link for all pages reads the same as one without a
  // page.
  if (page && *page != allPagesID()) items.push_back({"page", page->uuidString()});
  if (auto formed = url(host, std::move(items))) return *std::move(formed);
  return todayLink();
}

std::string recordHistoryURL(const Uuid& templateID, platform::foundation::Date day,
                             const platform::foundation::Calendar& current) {
  // The literal host passes `isPlainHost`. A host supplied by a caller would need the fallback
  // that `deepLink` has.
  return *url("record-history",
              {{"id", templateID.uuidString()}, {"day", makeDayFormatter(current).string(day)}});
}

const std::string& todayLink() {
  // Initialised on the first call, which the language makes safe across threads; the returned
  // reference stays valid until static objects are destroyed at exit.
  static const std::string kLink = *url("today", {});
  return kLink;
}

const std::string& ledgerLink() {
  static const std::string kLink = *url("ledger", {});
  return kLink;
}

}  // namespace orvel
