#pragma once

// The entity queries by the names that the intents' parameters give them (each query's
// `kTypeName`): resolving stored identifiers to entities (as the platform does before a provider
// runs) and listing the choices the widget editor offers.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "intents/Services.h"
#include "intents/WidgetPageEntity.h"
#include "platform/appintents/ParameterDescription.h"
#include "widgets/WidgetRequestError.h"

namespace orvel {

// What a query may learn of the intent being configured: its `page` parameter.
struct QueryDependencies {
  std::optional<WidgetPageEntity> page;
};

// The entities of `ids` through the query `query` (made with its capacity)'s `entitiesFor`, in
// request order. An identifier that the query does not resolve (an error naming it and the
// parameter `parameter`), or an unknown query, is an error. For the entities of the widgets'
// queries: pages, checklists and records.
template <class Entity>
[[nodiscard]] OrError<std::vector<Entity>> resolveEntities(
    std::string_view parameter, const platform::appintents::ParameterQuery& query,
    const std::vector<typename Entity::ID>& ids, const Services& services,
    const QueryDependencies& dependencies);

// The choices of the query `query`: its suggestions, or, with `search`, what its text search
// finds (an error for a query without one).
template <class Entity>
[[nodiscard]] OrError<std::vector<Entity>> suggestedEntities(
    const platform::appintents::ParameterQuery& query, const std::optional<std::string>& search,
    const Services& services, const QueryDependencies& dependencies);

}  // namespace orvel
