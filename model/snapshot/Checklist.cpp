/*
 * Builds the "|"-joined texts that identify a checklist or a page's all-checklists choice, and
 * reads the latter back.
 */
#include "model/snapshot/Checklist.h"

namespace orvel::snapshot {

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
    // Dropping empty pieces means "X||all" still yields X and "all", while "|all" yields one piece
    // and is rejected below.
    if (!piece.empty()) pieces.push_back(piece);
    // The last piece is already stored, since substr with npos takes the whole rest.
    if (bar == std::string_view::npos) break;
    rest.remove_prefix(bar + 1);
  }
  if (pieces.size() != 2 || pieces[1] != "all") return std::nullopt;
  return Uuid::parse(pieces[0]);
}

}  // namespace orvel::snapshot
