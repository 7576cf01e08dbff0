/*
 * Runs ICU's StringSearch over the text with the locale's collator; a failure in ICU gives the
 * same false as finding no match.
 */
#include "platform/foundation/LocalizedSearch.h"

#include <memory>
#include <string>

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stsearch.h>
#include <unicode/tblcoll.h>

#include "platform/foundation/IcuText.h"

namespace platform::foundation {

bool localizedStandardContains(std::string_view text, std::string_view search,
                               std::string_view localeId) {
  // Tested before `text`, so an empty search is found even in an empty text.
  if (search.empty()) return true;
  if (text.empty()) return false;
  UErrorCode status = U_ZERO_ERROR;
  // The view need not end in a null character, so it is copied into a string for the C-style
  // constructor.
  const icu::Locale locale(std::string(localeId).c_str());
  std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(locale, status));
  if (U_FAILURE(status) || !collator) return false;
  // StringSearch needs a rule-based collator; `rules` only borrows it, and `collator` keeps
  // ownership until the search is over.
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
