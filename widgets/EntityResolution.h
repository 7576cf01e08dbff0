#pragma once

// The entity queries by the names that the intents' parameters give them: resolving stored
// identifiers to entities (as the platform does before a provider runs) and listing the choices
// the widget editor offers.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "intents/Services.h"
#include "intents/WidgetChecklistEntity.h"
#include "intents/WidgetPageEntity.h"
#include "intents/WidgetRecordEntity.h"
#include "platform/appintents/ParameterDescription.h"
#include "platform/foundation/Uuid.h"
#include "widgets/WidgetRequestError.h"

namespace orvel {

// What a query may learn of the intent being configured: its `page` parameter.
struct QueryDependencies {
  std::optional<WidgetPageEntity> page;
};

// The entities of `ids` through the query `query` (made with its capacity)'s `entitiesFor`, in
// request order. An identifier that the query does not resolve, or an unknown query, is an error.
[[nodiscard]] OrError<std::vector<WidgetPageEntity>> resolveEntities(
    const platform::appintents::ParameterQuery& query,
    const std::vector<platform::foundation::Uuid>& ids, const Services& services,
    const QueryDependencies& dependencies, const WidgetPageEntity*);
[[nodiscard]] OrError<std::vector<WidgetChecklistEntity>> resolveEntities(
    const platform::appintents::ParameterQuery& query, const std::vector<std::string>& ids,
    const Services& services, const QueryDependencies& dependencies, const WidgetChecklistEntity*);
[[nodiscard]] OrError<std::vector<WidgetRecordEntity>> resolveEntities(
    const platform::appintents::ParameterQuery& query,
    const std::vector<platform::foundation::Uuid>& ids, const Services& services,
    const QueryDependencies& dependencies, const WidgetRecordEntity*);

// The choices of the query `query`: its suggestions, or, with `search`, what its text search
// finds (an error for a query without one).
[[nodiscard]] OrError<std::vector<WidgetPageEntity>> suggestedEntities(
    const platform::appintents::ParameterQuery& query, const std::optional<std::string>& search,
    const Services& services, const QueryDependencies& dependencies, const WidgetPageEntity*);
[[nodiscard]] OrError<std::vector<WidgetChecklistEntity>> suggestedEntities(
    const platform::appintents::ParameterQuery& query, const std::optional<std::string>& search,
    const Services& services, const QueryDependencies& dependencies, const WidgetChecklistEntity*);
[[nodiscard]] OrError<std::vector<WidgetRecordEntity>> suggestedEntities(
    const platform::appintents::ParameterQuery& query, const std::optional<std::string>& search,
    const Services& services, const QueryDependencies& dependencies, const WidgetRecordEntity*);

}  // namespace orvel
