/*
 * Converts the sticker calendar summary and its days between structs and JSON. The summary carries
 * its days as a nested list, whose entries have their own pair of conversions. Each pair must use
 * the same member names, or written data could not be read back.
 */
#include "model/OrvelStickerCalendarSummary.h"

#include "platform/foundation/Json.h"

namespace orvel {

using namespace platform::foundation::json;

void from_json(const Json& j, OrvelStickerCalendarSummary::Day& out) {
  required(j, "templateID", out.templateID);
  required(j, "date", out.date);
  required(j, "recordCount", out.recordCount);
  required(j, "stickerCount", out.stickerCount);
  required(j, "stickerIDs", out.stickerIDs);
}

void to_json(Json& j, const OrvelStickerCalendarSummary::Day& value) {
  put(j, "templateID", value.templateID);
  put(j, "date", value.date);
  put(j, "recordCount", value.recordCount);
  put(j, "stickerCount", value.stickerCount);
  put(j, "stickerIDs", value.stickerIDs);
}

void from_json(const Json& j, OrvelStickerCalendarSummary& out) {
  // Members are read in the order that jsonFields lists them.
  required(j, "month", out.month);
  required(j, "days", out.days);
}

void to_json(Json& j, const OrvelStickerCalendarSummary& value) {
  put(j, "month", value.month);
  put(j, "days", value.days);
}

}  // namespace orvel
