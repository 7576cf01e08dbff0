#include "platform/foundation/LocalizedSearch.h"

#include <memory>
#include <string>
#include <string_view>

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stsearch.h>
#include <unicode/tblcoll.h>

#include "platform/foundation/IcuText.h"

namespace platform::foundation {

namespace {

// The collation locale of `localeId`. The POSIX variant ("en_US_POSIX", what the C and POSIX
// settings and no setting give) orders by code point, which makes case a primary difference:
// a search there uses the root rules, as every locale without rules of its own does.
icu::Locale collationLocale(std::string_view localeId) {
  const icu::Locale locale(std::string(localeId).c_str());
  if (std::string_view(locale.getVariant()) == "POSIX") return icu::Locale::getRoot();
  return locale;
}

}  // namespace

bool localizedStandardContains(std::string_view text, std::string_view search,
                               std::string_view localeId) {
  if (search.empty()) return true;
  if (text.empty()) return false;
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Collator> collator(
      icu::Collator::createInstance(collationLocale(localeId), status));
  if (U_FAILURE(status) || !collator) return false;
  auto* rules = dynamic_cast<icu::RuleBasedCollator*>(collator.get());
  if (rules == nullptr) return false;
  // Primary strength tells base letters apart and nothing else: no accents, no case.
  rules->setStrength(icu::Collator::PRIMARY);
  const icu::UnicodeString pattern = fromUtf8(search);
  const icu::UnicodeString target = fromUtf8(text);
  icu::StringSearch searcher(pattern, target, rules, nullptr, status);
  if (U_FAILURE(status)) return false;
  const int32_t found = searcher.first(status);
  return U_SUCCESS(status) && found != USEARCH_DONE;
}

}  // namespace platform::foundation
