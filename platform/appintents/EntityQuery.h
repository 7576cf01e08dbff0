#pragma once

#include <concepts>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/appintents/AppEntity.h"

namespace platform::appintents {

// What offers and resolves the entities of a parameter. A query names its `Entity` and answers,
// each given whatever `Context` the caller passes on (the services it loads data with; a
// dependency on another parameter of the configuring intent, see IntentParameterDependency):
//
//   std::vector<Entity> suggestedEntities(Context...) const;          // the choices offered
//   std::vector<Entity> entitiesFor(const std::vector<Entity::ID>&, Context...) const;
//                                                                     // stored choices, again
// and optionally `std::optional<Entity> defaultResult(Context...) const` and
// `std::vector<Entity> results(Context...) const`; see the free functions below.
template <class Q, class... Context>
concept EntityQuery = AppEntity<typename Q::Entity> &&
    requires(const Q& query, const std::vector<typename Q::Entity::ID>& ids, Context... context) {
  { query.suggestedEntities(context...) } -> std::same_as<std::vector<typename Q::Entity>>;
  { query.entitiesFor(ids, context...) } -> std::same_as<std::vector<typename Q::Entity>>;
};

// A query that also searches by text:
//   std::vector<Entity> entitiesMatching(std::string_view text, Context...) const;
template <class Q, class... Context>
concept EntityStringQuery = EntityQuery<Q, Context...> &&
    requires(const Q& query, std::string_view text, Context... context) {
  { query.entitiesMatching(text, context...) } -> std::same_as<std::vector<typename Q::Entity>>;
};

// The query's default choice for a new widget: its own `defaultResult` when it has one, else
// none.
template <class Q, class... Context>
requires EntityQuery<Q, Context...>
[[nodiscard]] std::optional<typename Q::Entity> defaultResult(const Q& query, Context... context) {
  if constexpr (requires { query.defaultResult(context...); }) {
    return query.defaultResult(context...);
  } else {
    return std::nullopt;
  }
}

// Every choice of the query: its own `results` when it has one, else its suggestions.
template <class Q, class... Context>
requires EntityQuery<Q, Context...>
[[nodiscard]] std::vector<typename Q::Entity> results(const Q& query, Context... context) {
  if constexpr (requires { query.results(context...); }) {
    return query.results(context...);
  } else {
    return query.suggestedEntities(context...);
  }
}

}  // namespace platform::appintents
