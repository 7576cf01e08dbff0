#include "widgets/EntityResolution.h"

#include "intents/StickerCalendarRecordQuery.h"
#include "intents/WidgetLegacyWeekPageQuery.h"
#include "intents/WidgetRecordPageQuery.h"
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
OrError<std::vector<Entity>> inRequestOrder(const std::vector<Entity>& found,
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

WidgetRecordPageQuery recordPageQuery(const platform::appintents::ParameterQuery& query) {
  WidgetRecordPageQuery out;
  if (query.capacity) out.capacity = *query.capacity;
  return out;
}

}  // namespace

OrError<std::vector<WidgetPageEntity>> resolveEntities(
    const platform::appintents::ParameterQuery& query, const std::vector<Uuid>& ids,
    const Services& services, const QueryDependencies&, const WidgetPageEntity*) {
  if (query.name == "WidgetPageQuery") {
    return inRequestOrder(WidgetPageQuery{}.entitiesFor(ids, services), ids);
  }
  if (query.name == "WidgetLegacyWeekPageQuery") {
    return inRequestOrder(WidgetLegacyWeekPageQuery{}.entitiesFor(ids, services), ids);
  }
  if (query.name == "WidgetRecordPageQuery") {
    return inRequestOrder(recordPageQuery(query).entitiesFor(ids, services), ids);
  }
  return unknownQuery(query.name);
}

OrError<std::vector<WidgetChecklistEntity>> resolveEntities(
    const platform::appintents::ParameterQuery& query, const std::vector<std::string>& ids,
    const Services& services, const QueryDependencies& dependencies, const WidgetChecklistEntity*) {
  if (query.name == "WidgetChecklistQuery") {
    return inRequestOrder(
        WidgetChecklistQuery{}.entitiesFor(ids, services, pageDependency(dependencies)), ids);
  }
  return unknownQuery(query.name);
}

OrError<std::vector<WidgetRecordEntity>> resolveEntities(
    const platform::appintents::ParameterQuery& query, const std::vector<Uuid>& ids,
    const Services& services, const QueryDependencies&, const WidgetRecordEntity*) {
  if (query.name == "WidgetRecordQuery") {
    return inRequestOrder(WidgetRecordQuery{}.entitiesFor(ids, services), ids);
  }
  if (query.name == "StickerCalendarRecordQuery") {
    return inRequestOrder(StickerCalendarRecordQuery{}.entitiesFor(ids, services), ids);
  }
  return unknownQuery(query.name);
}

OrError<std::vector<WidgetPageEntity>> suggestedEntities(
    const platform::appintents::ParameterQuery& query, const std::optional<std::string>& search,
    const Services& services, const QueryDependencies&, const WidgetPageEntity*) {
  if (query.name != "WidgetPageQuery" && query.name != "WidgetLegacyWeekPageQuery" &&
      query.name != "WidgetRecordPageQuery") {
    return unknownQuery(query.name);
  }
  if (search) return noSearch(query.name);
  if (query.name == "WidgetPageQuery") return WidgetPageQuery{}.suggestedEntities(services);
  if (query.name == "WidgetRecordPageQuery")
    return recordPageQuery(query).suggestedEntities(services);
  return WidgetLegacyWeekPageQuery{}.suggestedEntities(services);
}

OrError<std::vector<WidgetChecklistEntity>> suggestedEntities(
    const platform::appintents::ParameterQuery& query, const std::optional<std::string>& search,
    const Services& services, const QueryDependencies& dependencies, const WidgetChecklistEntity*) {
  if (query.name != "WidgetChecklistQuery") return unknownQuery(query.name);
  if (search) return noSearch(query.name);
  return WidgetChecklistQuery{}.suggestedEntities(services, pageDependency(dependencies));
}

OrError<std::vector<WidgetRecordEntity>> suggestedEntities(
    const platform::appintents::ParameterQuery& query, const std::optional<std::string>& search,
    const Services& services, const QueryDependencies&, const WidgetRecordEntity*) {
  if (query.name == "StickerCalendarRecordQuery") {
    if (search) return StickerCalendarRecordQuery{}.entitiesMatching(*search, services);
    return StickerCalendarRecordQuery{}.suggestedEntities(services);
  }
  if (query.name != "WidgetRecordQuery") return unknownQuery(query.name);
  if (search) return WidgetRecordQuery{}.entitiesMatching(*search, services);
  return WidgetRecordQuery{}.suggestedEntities(services);
}

}  // namespace orvel
