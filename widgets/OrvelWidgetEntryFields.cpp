/*
 * Converts widget entries to JSON for display. Both `entryFields` overloads build an ordered
 * object key by key, so the order of the assignments is the order of the output. They share the
 * helpers for optionals, dates and appearance, which keeps the null rules the same for both kinds
 * of entry.
 */
#include "widgets/OrvelWidgetEntryFields.h"

#include <map>
#include <string>

#include "platform/foundation/Iso8601.h"
#include "platform/foundation/RawEnum.h"

namespace orvel {

using Json = nlohmann::ordered_json;
using platform::foundation::rawValue;

namespace {

// `convert` runs only on a present value, so it need not handle absence.
template <class T, class Convert>
Json optionalJson(const std::optional<T>& value, Convert convert) {
  return value ? Json(convert(*value)) : Json(nullptr);
}

Json appearanceJson(const WidgetAppearance& appearance) {
  return Json{{"isTransparent", appearance.isTransparent},
              {"transparency", rawValue(appearance.transparency)},
              {"textColor", std::string(rawValue(appearance.textColor))}};
}

}  // namespace

Json dateJson(platform::foundation::Date date) {
  std::string text = platform::foundation::iso8601UtcText(date);
  // An empty text marks a date that has no ISO form. For an optional date, null in the output can
  // therefore mean either absent or not expressible.
  if (text.empty()) return nullptr;
  return text;
}

Json entryFields(const OrvelWidgetEntry& entry) {
  Json out = Json::object();
  out["pageID"] = optionalJson(entry.pageID, [](const auto& id) { return id.uuidString(); });
  out["checklistID"] = optionalJson(entry.checklistID, [](const auto& id) { return id; });
  out["checklistTimeRange"] = std::string(rawValue(entry.checklistTimeRange));
  out["showCompleted"] = entry.showCompleted;
  out["showSteps"] = entry.showSteps;
  // Starting from an explicit array makes an entry without templates show [] instead of null.
  Json templates = Json::array();
  for (const auto& id : entry.weekTemplateIDs) templates.push_back(id.uuidString());
  out["weekTemplateIDs"] = std::move(templates);
  out["weekCellShape"] = std::string(rawValue(entry.weekCellShape));
  out["weekShowsValues"] = entry.weekShowsValues;
  out["appearance"] = appearanceJson(entry.appearance);
  out["timelineHours"] = entry.timelineHours;
  out["timelineShowsList"] = entry.timelineShowsList;
  out["timelineSelectedDay"] = optionalJson(entry.timelineSelectedDay, dateJson);
  return out;
}

Json entryFields(const StickerCalendarEntry& entry) {
  Json out = Json::object();
  out["template"] = optionalJson(entry.quickTemplate, [](const auto& t) {
    return Json{{"id", t.id.uuidString()}, {"title", t.title}};
  });
  out["displayedMonth"] = dateJson(entry.displayedMonth);
  out["selectionExpiry"] = optionalJson(entry.selectionExpiry, dateJson);
  Json days = Json::array();
  for (const auto& day : entry.days) {
    Json stickers = Json::array();
    for (const auto& id : day.stickerIDs) stickers.push_back(id.uuidString());
    // Every inner pair starts with a string, so the JSON library reads the list as an object with
    // four keys.
    days.push_back({{"date", dateJson(day.date)},
                    {"recordCount", day.recordCount},
                    {"stickerCount", day.stickerCount},
                    {"stickerIDs", std::move(stickers)}});
  }
  out["days"] = std::move(days);
  // The ordered JSON type keeps insertion order, so the sizes pass through a sorted map first. The
  // output then follows the UUID texts, whatever order `entry.images` iterates in.
  std::map<std::string, Json> images;
  for (const auto& [id, bitmap] : entry.images) {
    // The bitmap is dereferenced unchecked, so each entry of `images` must hold one.
    images[id.uuidString()] = Json{{"width", bitmap->width}, {"height", bitmap->height}};
  }
  // Set even when there are no thumbnails, so the key is present as an empty object.
  out["images"] = Json::object();
  for (auto& [id, size] : images) out["images"][id] = std::move(size);
  out["appearance"] = appearanceJson(entry.appearance);
  return out;
}

}  // namespace orvel
