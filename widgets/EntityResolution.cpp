#include "widgets/EntityResolution.h"


#include "intents/WidgetLegacyWeekPageQuery.h"
#include "platform/appintents/AppEntity.h"

namespace orvel {

using platform::foundation::Uuid;

namespace {

WidgetRequestError unknownQuery(std::string_view name) {
  return {"the query " + std::string(name) + " is not available"};
}

// The found entity of each requested identifier, in request order; the first identifier that
// nothing was found for is an error.
template <class Entity>
EntitiesOrError<Entity> inRequestOrder(const std::vector<Entity>& found,
                                       const std::vector<typename Entity::ID>& ids) {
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
      return WidgetRequestError{"\"" + platform::appintents::identifierText(id) +
                                "\" does not resolve to a " + Entity::typeDisplayRepresentation()};
    }
    out.push_back(*match);
  }
  return out;
}

WidgetRequestError noSearch(std::string_view name) {
  return {"the query " + std::string(name) + " has no text search"};
}

WidgetChecklistQuery::PageDependency pageDependency(const QueryDependencies& dependencies) {
  return WidgetChecklistQuery::PageDependency(dependencies.page);
}

}  // namespace

EntitiesOrError<WidgetPageEntity> resolveEntities(std::string_view queryName,
                                                  const std::vector<Uuid>& ids,
                                                  const Services& services,
                                                  const QueryDependencies&,
                                                  const WidgetPageEntity*) {
  if (queryName == "WidgetPageQuery") {
    return inRequestOrder(WidgetPageQuery{}.entitiesFor(ids, services), ids);
  }
  if (queryName == "WidgetLegacyWeekPageQuery") {
    return inRequestOrder(WidgetLegacyWeekPageQuery{}.entitiesFor(ids, services), ids);
  }
  return unknownQuery(queryName);
}

EntitiesOrError<WidgetChecklistEntity> resolveEntities(std::string_view queryName,
                                                       const std::vector<std::string>& ids,
                                                       const Services& services,
                                                       const QueryDependencies& dependencies,
                                                       const WidgetChecklistEntity*) {
  if (queryName == "WidgetChecklistQuery") {
    return inRequestOrder(
        WidgetChecklistQuery{}.entitiesFor(ids, services, pageDependency(dependencies)), ids);
  }
  return unknownQuery(queryName);
}

EntitiesOrError<WidgetRecordEntity> resolveEntities(std::string_view queryName,
                                                    const std::vector<Uuid>& ids,
                                                    const Services& services,
                                                    const QueryDependencies&,
                                                    const WidgetRecordEntity*) {
  if (queryName == "WidgetRecordQuery") {
    return inRequestOrder(WidgetRecordQuery{}.entitiesFor(ids, services), ids);
  }
  return unknownQuery(queryName);
}

EntitiesOrError<WidgetPageEntity> suggestedEntities(std::string_view queryName,
                                                    const std::optional<std::string>& search,
                                                    const Services& services,
                                                    const QueryDependencies&,
                                                    const WidgetPageEntity*) {
  if (queryName != "WidgetPageQuery" && queryName != "WidgetLegacyWeekPageQuery") {
    return unknownQuery(queryName);
  }
  if (search) return noSearch(queryName);
  if (queryName == "WidgetPageQuery") return WidgetPageQuery{}.suggestedEntities(services);
  return WidgetLegacyWeekPageQuery{}.suggestedEntities(services);
}

EntitiesOrError<WidgetChecklistEntity> suggestedEntities(std::string_view queryName,
                                                         const std::optional<std::string>& search,
                                                         const Services& services,
                                                         const QueryDependencies& dependencies,
                                                         const WidgetChecklistEntity*) {
  if (queryName != "WidgetChecklistQuery") return unknownQuery(queryName);
  if (search) return noSearch(queryName);
  return WidgetChecklistQuery{}.suggestedEntities(services, pageDependency(dependencies));
}

EntitiesOrError<WidgetRecordEntity> suggestedEntities(std::string_view queryName,
                                                      const std::optional<std::string>& search,
                                                      const Services& services,
                                                      const QueryDependencies&,
                                                      const WidgetRecordEntity*) {
  if (queryName != "WidgetRecordQuery") return unknownQuery(queryName);
  if (search) return WidgetRecordQuery{}.entitiesMatching(*search, services);
  return WidgetRecordQuery{}.suggestedEntities(services);
}

}  // namespace orvel
