#include "widgets/OrvelWidgetEntryFields.h"

#include "platform/foundation/Iso8601.h"
#include "platform/foundation/RawEnum.h"

namespace orvel {

using Json = nlohmann::ordered_json;
using platform::foundation::rawValue;

namespace {

template <class T, class Convert>
Json optionalJson(const std::optional<T>& value, Convert convert) {
  return value ? Json(convert(*value)) : Json(nullptr);
}

}  // namespace

Json entryFields(const OrvelWidgetEntry& entry) {
  Json out = Json::object();
  out["pageID"] = optionalJson(entry.pageID, [](const auto& id) { return id.uuidString(); });
  out["checklistID"] = optionalJson(entry.checklistID, [](const auto& id) { return id; });
  out["checklistTimeRange"] = std::string(rawValue(entry.checklistTimeRange));
  out["showCompleted"] = entry.showCompleted;
  out["showSteps"] = entry.showSteps;
  Json templates = Json::array();
  for (const auto& id : entry.weekTemplateIDs) templates.push_back(id.uuidString());
  out["weekTemplateIDs"] = std::move(templates);
  out["weekCellShape"] = std::string(rawValue(entry.weekCellShape));
  out["weekShowsValues"] = entry.weekShowsValues;
  out["appearance"] = Json{{"isTransparent", entry.appearance.isTransparent},
                           {"transparency", rawValue(entry.appearance.transparency)},
                           {"textColor", std::string(rawValue(entry.appearance.textColor))}};
  out["timelineHours"] = entry.timelineHours;
  out["timelineShowsList"] = entry.timelineShowsList;
  out["timelineSelectedDay"] = optionalJson(entry.timelineSelectedDay, [](auto day) {
    return platform::foundation::iso8601UtcText(day);
  });
  return out;
}

}  // namespace orvel
