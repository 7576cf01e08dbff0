#include "model/snapshot/Checklist.h"

#include "platform/foundation/Json.h"

namespace orvel::snapshot {

using namespace platform::foundation::json;
using platform::foundation::Uuid;

std::string Checklist::id() const { return pageID.uuidString() + "|" + planID.uuidString(); }

std::string allChecklistsSelection(const Uuid& pageID) { return pageID.uuidString() + "|all"; }

std::optional<Uuid> allChecklistsSelectionPageID(const std::optional<std::string_view>& selection) {
  if (!selection) return std::nullopt;
  std::vector<std::string_view> pieces;
  std::string_view rest = *selection;
  while (true) {
    const auto bar = rest.find('|');
    const auto piece = rest.substr(0, bar);
    if (!piece.empty()) pieces.push_back(piece);
    if (bar == std::string_view::npos) break;
    rest.remove_prefix(bar + 1);
  }
  if (pieces.size() != 2 || pieces[1] != "all") return std::nullopt;
  return Uuid::parse(pieces[0]);
}

void from_json(const Json& j, Checklist& out) {
  required(j, "pageID", out.pageID);
  required(j, "planID", out.planID);
  required(j, "title", out.title);
  required(j, "items", out.items);
}

void to_json(Json& j, const Checklist& value) {
  put(j, "pageID", value.pageID);
  put(j, "planID", value.planID);
  put(j, "title", value.title);
  put(j, "items", value.items);
}

}  // namespace orvel::snapshot
