#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <vector>

#include "model/OrvelWidgetSnapshot.h"
#include "platform/foundation/Uuid.h"

// Record pages and their templates. Wherever template IDs become templates, the first template
// with an `id` wins and IDs without a template are skipped. An absent `recordPages` means the
// host app publishes no pages (the plain template list stands in for one); an empty list means
// there are none.
namespace orvel {

// The limit that lets every template through.
inline constexpr std::size_t kNoTemplateLimit = std::numeric_limits<std::size_t>::max();

// The record page to use: the given one when it exists, else the default when it exists, else
// the first. Absent without `recordPages` or with an empty list. The all-pages identifier names
// no page, so it resolves like no page.
[[nodiscard]] std::optional<platform::foundation::Uuid> resolvedRecordPage(
    const OrvelWidgetSnapshot& snapshot, const std::optional<platform::foundation::Uuid>& page);

// At most `limit` templates of the page in display order. Without `recordPages`: the first
// templates of the snapshot. For the all-pages identifier: every page's templates, each once.
// Otherwise the templates of `resolvedRecordPage`, repeats kept. The limit counts found
// templates only.
[[nodiscard]] std::vector<OrvelWidgetSnapshot::QuickTemplate> recordPageTemplates(
    const OrvelWidgetSnapshot& snapshot, const std::optional<platform::foundation::Uuid>& page,
    std::size_t limit);

// The week widget's templates: the given IDs' templates, each ID once, at most 4.
[[nodiscard]] std::vector<OrvelWidgetSnapshot::QuickTemplate> weekTemplates(
    const OrvelWidgetSnapshot& snapshot, const std::vector<platform::foundation::Uuid>& ids);

// The stored old week selection; absent when `weekSelectionVersion` says it no longer applies;
// else one built from the first four templates of every record page and of the default page.
[[nodiscard]] std::optional<OrvelWidgetSnapshot::LegacyWeekSelection> effectiveLegacyWeekSelection(
    const OrvelWidgetSnapshot& snapshot);

// The record page to open for a template: the default page when it lists the template, else the
// first page that does, else the page `resolvedRecordPage` gives for no page.
[[nodiscard]] std::optional<platform::foundation::Uuid> recordPageIDOfTemplate(
    const OrvelWidgetSnapshot& snapshot, const platform::foundation::Uuid& templateID);

}  // namespace orvel
