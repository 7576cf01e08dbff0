/*
 * Answers two requests about a parameter's entity choices, resolving stored identifiers and
 * listing or searching what can be chosen, by turning the query name known at run time into a C++
 * query type. Both public templates go through `askQuery`, which walks a fixed type list, builds
 * the matching query and hands it to a callback; the callback asks it through `withContext`, which
 * adds the services and, where needed, the configured page. Resolution then passes the answer
 * through `inRequestOrder`, so a missing identifier becomes an error. A query object lives for one
 * request only.
 */
#include "widgets/EntityResolution.h"

#include <string_view>
#include <tuple>
#include <type_traits>

#include "intents/StickerCalendarRecordQuery.h"
#include "intents/WidgetChecklistEntity.h"
#include "intents/WidgetLegacyWeekPageQuery.h"
#include "intents/WidgetPageEntity.h"
#include "intents/WidgetRecordEntity.h"
#include "intents/WidgetRecordPageQuery.h"
#include "platform/appintents/AppEntity.h"
#include "platform/appintents/EntityQuery.h"

namespace orvel {

using platform::appintents::ParameterQuery;

namespace {

// Every query that the parameters of the bundle's intents name.
using WidgetQueries =
    std::tuple<WidgetPageQuery, WidgetLegacyWeekPageQuery, WidgetRecordPageQuery,
               WidgetChecklistQuery, WidgetRecordQuery, StickerCalendarRecordQuery>;

WidgetRequestError unknownQuery(std::string_view name) {
  return {"the query " + std::string(name) + " is not available"};
}

WidgetRequestError noSearch(std::string_view name) {
  return {"the query " + std::string(name) + " has no text search"};
}

// The query of type `Q`, made with the capacity the parameter names when `Q` takes one.
template <class Q>
Q madeQuery(const ParameterQuery& named) {
  Q query{};
  // A query without a `capacity` member ignores the one named; a query that has it keeps its own
  // default when the parameter names none.
  if constexpr (requires { query.capacity; }) {
    if (named.capacity) query.capacity = *named.capacity;
  }
  return query;
}

// `answer(query)` for the query of `Entity`s that `named` names; an unknown name is an error.
template <class Entity, class Answer>
OrError<std::vector<Entity>> askQuery(const ParameterQuery& named, const Answer& answer) {
  // Empty means that no query has matched yet, which differs from a matched query whose answer is
  // an error: that error is returned as it is.
  std::optional<OrError<std::vector<Entity>>> out;
  const auto ask = [&]<class Q>(std::type_identity<Q>) {
    // The test must be made at compile time, since `answer` would not compile for a query of
    // another entity type. A listed query of another entity type therefore also ends as an unknown
    // name.
    if constexpr (std::is_same_v<typename Q::Entity, Entity>) {
      // `!out` lets the first match in tuple order win, so `answer` runs at most once.
      if (!out && named.name == Q::kTypeName) out = answer(madeQuery<Q>(named));
    }
  };
  [&]<class... Q>(std::type_identity<std::tuple<Q...>>) {
    (ask(std::type_identity<Q>{}), ...);
  }(std::type_identity<WidgetQueries>{});
  if (!out) return unknownQuery(named.name);
  return *std::move(out);
}

// `call(context...)` with what `query` is asked with besides its own arguments: the services, and
// for a query that depends on the configured page, that page.
template <class Q, class Call>
auto withContext(const Q&, const Services& services, const QueryDependencies& dependencies,
                 const Call& call) {
  // A query opts in by declaring a `PageDependency` type; the page passed to it may be absent.
  if constexpr (requires { typename Q::PageDependency; }) {
    return call(services, typename Q::PageDependency(dependencies.page));
  } else {
    return call(services);
  }
}

// The found entity of each requested identifier, in request order; the first identifier that
// nothing was found for is an error.
template <class Entity>
OrError<std::vector<Entity>> inRequestOrder(const std::vector<Entity>& found,
                                            const std::vector<typename Entity::ID>& ids,
                                            std::string_view parameter) {
  // For ids B, A, B and found entities A, B the result is B, A, B: repeated ids repeat their
  // entity, and found entities that nobody requested are dropped. No ids give an empty list.
  std::vector<Entity> out;
  out.reserve(ids.size());
  for (const auto& id : ids) {
    const Entity* match = nullptr;
    for (const Entity& entity : found) {
      if (entity.id == id) {
        match = &entity;
        break;
      }
    }
    if (match == nullptr) {
      return WidgetRequestError{"the value \"" + platform::appintents::identifierText(id) +
                                "\" of " + std::string(parameter) +
                                " does not resolve to any of its choices"};
    }
    out.push_back(*match);
  }
  return out;
}

}  // namespace

template <class Entity>
OrError<std::vector<Entity>> resolveEntities(std::string_view parameter,
                                             const ParameterQuery& query,
                                             const std::vector<typename Entity::ID>& ids,
                                             const Services& services,
                                             const QueryDependencies& dependencies) {
  return askQuery<Entity>(query, [&](const auto& q) {
    return inRequestOrder(
        withContext(q, services, dependencies,
                    [&](const auto&... context) { return q.entitiesFor(ids, context...); }),
        ids, parameter);
  });
}

template <class Entity>
OrError<std::vector<Entity>> suggestedEntities(const ParameterQuery& query,
                                               const std::optional<std::string>& search,
                                               const Services& services,
                                               const QueryDependencies& dependencies) {
  return askQuery<Entity>(query, [&](const auto& q) {
    using Q = std::remove_cvref_t<decltype(q)>;
    // The return type is spelled out because the branches return different types, an answer or a
    // `WidgetRequestError`.
    return withContext(
        q, services, dependencies, [&](const auto&... context) -> OrError<std::vector<Entity>> {
          // Only an absent `search` asks for suggestions; an empty text that is present still goes
          // to the text search.
          if (!search) return q.suggestedEntities(context...);
          // The check includes the context arguments, so a query counts as searchable only if its
          // search accepts the same context that is passed here.
          if constexpr (platform::appintents::EntityStringQuery<Q, decltype(context)...>) {
            return q.entitiesMatching(*search, context...);
          } else {
            return noSearch(query.name);
          }
        });
  });
}

// The template bodies are visible only in this file, so each entity type that callers use needs
// its instantiations here, or linking fails. A new entity type also needs its query in
// `WidgetQueries`; otherwise each name given for it is unknown.
template OrError<std::vector<WidgetPageEntity>> resolveEntities<WidgetPageEntity>(
    std::string_view, const ParameterQuery&, const std::vector<WidgetPageEntity::ID>&,
    const Services&, const QueryDependencies&);
template OrError<std::vector<WidgetChecklistEntity>> resolveEntities<WidgetChecklistEntity>(
    std::string_view, const ParameterQuery&, const std::vector<WidgetChecklistEntity::ID>&,
    const Services&, const QueryDependencies&);
template OrError<std::vector<WidgetRecordEntity>> resolveEntities<WidgetRecordEntity>(
    std::string_view, const ParameterQuery&, const std::vector<WidgetRecordEntity::ID>&,
    const Services&, const QueryDependencies&);
template OrError<std::vector<WidgetPageEntity>> suggestedEntities<WidgetPageEntity>(
    const ParameterQuery&, const std::optional<std::string>&, const Services&,
    const QueryDependencies&);
template OrError<std::vector<WidgetChecklistEntity>> suggestedEntities<WidgetChecklistEntity>(
    const ParameterQuery&, const std::optional<std::string>&, const Services&,
    const QueryDependencies&);
template OrError<std::vector<WidgetRecordEntity>> suggestedEntities<WidgetRecordEntity>(
    const ParameterQuery&, const std::optional<std::string>&, const Services&,
    const QueryDependencies&);

}  // namespace orvel
